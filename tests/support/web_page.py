"""What the page's browser tests share: a web server of their own on
127.0.0.1; a browser of one of the three engines, from Debian: Chromium and
WebKitGTK driven through Selenium, Firefox ESR over WebDriver BiDi; and the
page's controls found by their accessible names, as a screen reader finds
them. The engine is chosen once, by use_engine()."""
import atexit
import functools
import inspect
import http.server
from gzip import compress
import os
import shutil
import socket
import sys
import tempfile
import threading

from end_to_end import fail, wait_for

COULD_NOT_RUN = 77  # ctest's SKIP_RETURN_CODE: said loudly, never counted as passed
LIFETIME = 600  # seconds: a server left behind by a crashed test stops by itself

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys  # noqa: F401 (for the tests' keys)
except ImportError:
    webdriver = None
try:
    import firefox_bidi
except ImportError:
    firefox_bidi = None

# Each engine, and the Debian packages it needs beside python3-selenium.
ENGINES = {"chromium": (("chromium", "chromium"), ("chromium-driver", "chromedriver")),
           "webkit": (("webkit2gtk-driver", "WebKitWebDriver"),),
           "firefox": (("firefox-esr", "firefox-esr"),)}
engine = "chromium"


def use_engine(name):
    global engine
    engine = name


def engine_from(argv, usage, engines=tuple(ENGINES)):
    """The arguments without their --engine=NAME, whose engine (Chromium
    where none is named) is the one used from then on; the usage, and an
    exit, where more than one or another is named."""
    args = [arg for arg in argv if not arg.startswith("--engine=")]
    named = [arg.split("=", 1)[1] for arg in argv if arg.startswith("--engine=")]
    if named[1:] or (named and named[0] not in engines):
        sys.exit(usage)
    use_engine(named[0] if named else "chromium")
    return args


def require_browser():
    """Ends the test as not run, saying why, where the engine, its driver or
    what drives it is missing."""
    needs = [("python3-selenium", webdriver is not None)]
    needs += [(package, shutil.which(program)) for package, program in ENGINES[engine]]
    if engine == "firefox":
        needs.append(("python3-websocket", firefox_bidi is not None))
    if engine == "webkit":
        needs.append(("xvfb", shutil.which("Xvfb")))
    missing = [what for what, present in needs if not present]
    if missing:
        print(f"COULD NOT RUN: {', '.join(missing)} missing for {engine} (scripts/install-deps.sh page)")
        sys.exit(COULD_NOT_RUN)


def browser(width=1280, height=800, profile=None, wait_for_pages=True, touch=False):
    """A browser of the engine in use, with a window of that size and a
    profile of its own (kept where one is given, so that a second visit
    finds what the first left). Without wait_for_pages, it is driven while
    a page is still coming. With touch, its only pointer is a touch screen,
    where the engine can have one."""
    if engine == "firefox":
        return firefox_bidi.Firefox(width, height, touch, profile, wait_for_pages)
    if engine == "webkit":
        return webkit(width, height, wait_for_pages)
    driver = chromium(width, height, profile, wait_for_pages)
    if touch:
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    return driver


def webkit(width, height, wait_for_pages):
    """WebKitGTK's own browser for automation, in a window on an X server of
    its own: it has no headless mode. Each session is a new, empty profile."""
    from selenium.webdriver.webkitgtk.options import Options
    from virtual_display import start_xvfb
    server, os.environ["DISPLAY"] = start_xvfb("1280x1024")
    atexit.register(server.kill)
    options = Options()
    if not wait_for_pages:
        options.page_load_strategy = "none"
    # Selenium 4.8 (Debian 12) is given the driver's path itself; later
    # ones (Debian 13) through a Service.
    driver_path = shutil.which("WebKitWebDriver")
    if "service" in inspect.signature(webdriver.WebKitGTK.__init__).parameters:
        from selenium.webdriver.webkitgtk.service import Service as WebKitService
        where = {"service": WebKitService(executable_path=driver_path)}
    else:
        where = {"executable_path": driver_path}
    driver = wait_within(60, "WebKitWebDriver to open a session", lambda: webdriver.WebKitGTK(options=options, **where))
    driver.set_window_rect(0, 0, width, height)
    driver.set_page_load_timeout(60)
    driver.set_script_timeout(60)
    return driver


def wait_within(seconds, what, start):
    """What start() gives, or a failure saying what did not come in time:
    a WebDriver session that cannot start may hang instead of failing."""
    found, failed = [], []

    def run():
        try:
            found.append(start())
        except Exception as error:  # noqa: BLE001 (said below, whatever it is)
            failed.append(error)
    thread = threading.Thread(target=run, daemon=True)
    thread.start()
    thread.join(seconds)
    if failed:
        fail(f"{what}: {failed[0]!r}")
    if not found:
        fail(f"timed out waiting {seconds} s for {what}")
    return found[0]


class Server:
    """Serves a folder on 127.0.0.1 at a port the system picks, from a thread,
    until stopped or for LIFETIME seconds. Records the paths asked for, and
    those it sent whole (status 200); a path in `held` is sent up to its
    marker, and the rest only once release() is called. With gzip, sends
    what the browser accepts compressed so, as most web servers do. With
    pretty_urls, answers a folder's index.html with a redirect to the
    folder, as some hosts do."""

    def __init__(self, folder, port=0, held=None, gzip=False, pretty_urls=False):
        self.requests = []
        self.sent_whole = []
        self.gate = threading.Event()
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                              ".js": "text/javascript"}

            def send_response(self, code, message=None):
                if code == 200:
                    server.sent_whole.append(self.path.split("?")[0])
                super().send_response(code, message)

            def do_GET(self):
                path = self.path.split("?")[0]
                server.requests.append(path)
                if pretty_urls and path.endswith("/index.html"):
                    self.send_response(301)
                    self.send_header("Location", path[:-len("index.html")])
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
                file = self.translate_path(path)
                if os.path.isdir(file):
                    file = os.path.join(file, "index.html")
                if held and path in held:
                    with open(file, "rb") as data:
                        body = data.read()
                    before = body.index(held[path])
                    self.send_response(200)
                    self.send_header("Content-Type", self.guess_type(file))
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    self.wfile.write(body[:before])
                    self.wfile.flush()
                    if server.gate.wait(LIFETIME):
                        self.wfile.write(body[before:])
                    return
                if gzip and "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(file):
                    with open(file, "rb") as data:
                        body = compress(data.read(), 9, mtime=0)
                    self.send_response(200)
                    self.send_header("Content-Type", self.guess_type(file))
                    self.send_header("Content-Encoding", "gzip")
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    self.wfile.write(body)
                    return
                super().do_GET()

            def log_message(self, *args):
                pass

        # Every connection it took, to end with it: a browser opens some
        # before it has a request to send, and one left open would still be
        # answered from this folder after the server was stopped.
        self.connections = []

        class Httpd(http.server.ThreadingHTTPServer):
            def process_request(self, request, client_address):
                server.connections.append(request)
                super().process_request(request, client_address)

        self.httpd = Httpd(("127.0.0.1", port), functools.partial(Handler, directory=folder))
        self.httpd.handle_error = lambda request, address: None  # a browser that hung up
        self.port = self.httpd.server_address[1]
        self.address = f"http://127.0.0.1:{self.port}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.timer = threading.Timer(LIFETIME, self.stop)
        self.timer.daemon = True
        self.timer.start()

    def release(self):
        self.gate.set()

    def stop(self):
        self.gate.set()
        self.httpd.shutdown()
        self.httpd.server_close()
        for connection in self.connections:
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:  # already closed
                pass
        self.timer.cancel()


def chromium(width=1280, height=800, profile=None, wait_for_pages=True):
    """Headless Chromium with a window of that size, its own profile (kept
    where one is given, so that a second visit finds what the first left),
    and nothing of its own sent anywhere. Without wait_for_pages, it is
    driven while a page is still coming."""
    options = webdriver.ChromeOptions()
    if not wait_for_pages:
        options.page_load_strategy = "none"
    options.binary_location = shutil.which("chromium")
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", "--disable-quic", f"--window-size={width},{height}",
                 f"--user-data-dir={profile or tempfile.mkdtemp(prefix='chromium-')}"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(options=options, service=Service(shutil.which("chromedriver")))
    driver.set_page_load_timeout(60)
    driver.set_script_timeout(60)
    return driver


def as_phone(driver, width, height=740):
    """A phone's screen, as near as the engine comes: that many CSS pixels
    wide, at two device pixels to one, with a touch screen (Firefox's is
    set when it opens). WebKitGTK has none, and its window is at least 447
    pixels wide."""
    if engine == "firefox":
        driver.command("browsingContext.setViewport", {"context": driver.context, "devicePixelRatio": 2,
                                                       "viewport": {"width": width, "height": height}})
    elif engine == "webkit":
        driver.set_window_rect(0, 0, width, height)
    else:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def keys(driver, *strokes, held=()):
    """Real key events, to whatever has the focus; the held keys (e.g.
    Keys.ALT) down around them."""
    if engine == "firefox":
        driver.send_keys(*strokes, held=held)
        return
    chain = ActionChains(driver)
    for key in held:
        chain.key_down(key)
    for stroke in strokes:
        chain.send_keys(stroke)
    for key in held:
        chain.key_up(key)
    chain.perform()


def before_page_scripts(driver, body):
    """Script that runs in every page before the page's own."""
    if engine == "firefox":
        driver.before_page_scripts(body)
    else:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": body})


def is_named(driver, element, name):
    """The element's accessible name, as the engine gives it, is name."""
    if engine == "firefox":
        return element in driver.by_accessible_name(name)
    from selenium.common.exceptions import StaleElementReferenceException
    try:
        return element.accessible_name == name
    except StaleElementReferenceException:  # the page went while it was asked
        return False


CONTROLS = "input, button, output, a, h1, h2, [role]"


def named(driver, name, seconds=10):
    """The one visible control whose accessible name is name."""
    def found():
        if engine == "firefox":
            matches = [element for element in driver.by_accessible_name(name) if element.is_displayed()
                       and driver.execute_script("return arguments[0].matches(arguments[1])", element, CONTROLS)]
        else:  # WebKitGTK names only what is shown
            matches = [element for element in driver.find_elements(By.CSS_SELECTOR, CONTROLS)
                       if element.is_displayed() and element.accessible_name == name]
        return matches[0] if len(matches) == 1 else None
    return wait_for(f"one control named {name!r}", found, seconds)


def has_focus(driver, name):
    if engine == "firefox":
        return is_named(driver, driver.switch_to.active_element, name)
    from selenium.common.exceptions import NoSuchFrameException
    try:
        return is_named(driver, driver.switch_to.active_element, name)
    except NoSuchFrameException:  # asked as a click replaced the page
        return False


def result_line(driver):
    return driver.find_element(By.CSS_SELECTOR, "output").text


def expect_quiet_console(driver, within=None):
    """Nothing the page did was refused or failed: no error in its console,
    a Content-Security-Policy refusal among them. Given an address, only
    what concerns the page under it counts. WebKitGTK's WebDriver does not
    give its console."""
    if engine == "webkit":
        return
    if engine == "firefox":
        errors = driver.errors
    else:
        errors = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
    errors = [error for error in errors
              if not (within and error.startswith("http") and not error.startswith(within))]
    if errors:
        fail("the page's console has errors:\n  " + "\n  ".join(errors))


def page_folder(argv):
    folder = os.path.abspath(argv[1])
    if not os.path.isfile(os.path.join(folder, "index.html")):
        fail(f"no page in {folder}")
    return folder
