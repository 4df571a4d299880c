"""Debian's Firefox ESR, driven over WebDriver BiDi, which Firefox itself
serves: no geckodriver. Offers the part of Selenium's driver and elements
that the page's tests use, so that the same cases drive it; controls are
found by the accessible names Firefox's own accessibility tree gives them."""
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading

import websocket

from end_to_end import fail

START_SECONDS = 60
# Prefs of a browser under test: nothing fetched of its own, no first-run
# pages, no offer to translate the page nor feature tips, which open panels
# that take the focus (seen in CI: "Try private translations in Firefox",
# under Orca); Firefox adds the rest it recommends for automation itself.
PREFS = {
    "browser.translations.enable": False, "browser.translations.automaticallyPopup": False,
    "browser.newtabpage.activity-stream.asrouter.userprefs.cfr.features": False,
    "browser.newtabpage.activity-stream.asrouter.userprefs.cfr.addons": False,
    "app.update.disabledForTesting": True, "browser.shell.checkDefaultBrowser": False,
    "datareporting.policy.dataSubmissionEnabled": False, "toolkit.telemetry.enabled": False,
    "app.normandy.enabled": False, "browser.safebrowsing.update.enabled": False,
    "services.settings.server": "http://127.0.0.1:9/", "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False, "extensions.update.enabled": False,
    "browser.startup.homepage_override.mstone": "ignore", "browser.aboutwelcome.enabled": False,
}
# A touch screen as the only pointer, as on a phone.
TOUCH_PREFS = {"ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1}


def css(by, selector):
    """Selenium's ways of finding elements that the tests use, as CSS."""
    return f"[id={json.dumps(selector)}]" if by == "id" else selector


class Element:
    def __init__(self, driver, shared_id):
        self.driver, self.shared_id = driver, shared_id

    def __eq__(self, other):
        return isinstance(other, Element) and other.shared_id == self.shared_id

    def _script(self, body, *args):
        return self.driver.execute_script(body, self, *args)

    @property
    def text(self):
        return self._script("return arguments[0].innerText")

    def is_displayed(self):
        return self._script("return arguments[0].checkVisibility()")

    def get_attribute(self, name):
        return self._script("const v = arguments[0][arguments[1]];"
                            "return typeof v === 'string' ? v : arguments[0].getAttribute(arguments[1])", name)

    def find_element(self, by, selector):
        return self._script("return arguments[0].querySelector(arguments[1])", css(by, selector))

    def click(self):
        origin = {"type": "element", "element": {"sharedId": self.shared_id}}
        self.driver.actions([{"type": "pointer", "id": "raton", "actions": [
            {"type": "pointerMove", "x": 0, "y": 0, "origin": origin},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])

    def clear(self):
        self._script("arguments[0].focus(); arguments[0].select();")
        self.driver.send_keys("\ue017")  # Delete

    def send_keys(self, text):
        self._script("arguments[0].focus()")
        self.driver.send_keys(*text)


def new_profile(profile=None, touch=False):
    """A profile folder, made if none is given, with the prefs of a browser under test."""
    profile = profile or tempfile.mkdtemp(prefix="firefox-")
    os.makedirs(profile, exist_ok=True)
    prefs = {**PREFS, **(TOUCH_PREFS if touch else {})}
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as user_js:
        user_js.writelines(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n" for k, v in prefs.items())
    return profile


class Firefox:
    """One headless Firefox, with a profile of its own, on a port it picks."""

    def __init__(self, width=1280, height=800, touch=False, profile=None, wait_for_pages=True):
        self.wait = "complete" if wait_for_pages else "none"
        self.profile = new_profile(profile, touch)
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.profile, "--remote-debugging-port", "0",
             f"--width={width}", f"--height={height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        address = self._listening_address()
        # No Origin: Firefox takes none from what could be a web page.
        self.socket = websocket.create_connection(address + "/session", timeout=START_SECONDS, suppress_origin=True)
        self.next_id, self.errors = 0, []
        self.command("session.new", {"capabilities": {}})
        self.context = self.command("browsingContext.getTree", {})["contexts"][0]["context"]
        self.command("session.subscribe", {"events": ["log.entryAdded"]})
        self.command("browsingContext.setViewport", {"context": self.context,
                                                     "viewport": {"width": width, "height": height}})

    def _listening_address(self):
        """The address Firefox says it listens on, within START_SECONDS."""
        found = []
        said = threading.Event()

        def read():
            for line in self.process.stderr:
                match = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
                if match and not found:
                    found.append(match[1])
                    said.set()
        threading.Thread(target=read, daemon=True).start()
        if not said.wait(START_SECONDS):
            self.process.kill()
            fail(f"Firefox did not say within {START_SECONDS} s where it listens for WebDriver BiDi")
        return found[0]

    def command(self, method, params, seconds=None):
        """Its result; with seconds, None where none came by then (an answer
        that comes later is passed over)."""
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        self.socket.settimeout(seconds or START_SECONDS)
        while True:
            try:
                message = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                if seconds:
                    return None
                raise
            if message.get("type") == "event":
                entry = message["params"]
                if message["method"] == "log.entryAdded" and entry.get("level") == "error":
                    self.errors.append(entry.get("text", ""))
            elif message.get("id") == self.next_id:
                if message["type"] == "error":
                    raise RuntimeError(f"{method}: {message['error']}: {message.get('message')}")
                return message["result"]

    # What Selenium's driver offers, as far as the tests use it.
    def get(self, url):
        self.command("browsingContext.navigate", {"context": self.context, "url": url, "wait": self.wait})

    def refresh(self):
        self.command("browsingContext.reload", {"context": self.context, "wait": self.wait})

    @property
    def title(self):
        return self.execute_script("return document.title")

    def execute_script(self, body, *args):
        return self._call(f"function() {{ {body} }}", args, False)

    def execute_async_script(self, body, *args):
        return self._call("function(...a) { return new Promise((done) => { a.push(done);"
                          f" (function() {{ {body} }}).apply(null, a); }}); }}", args, True)

    def find_elements(self, by, selector):
        return self.execute_script("return [...document.querySelectorAll(arguments[0])]", css(by, selector))

    def find_element(self, by, selector):
        return self.execute_script("return document.querySelector(arguments[0])", css(by, selector))

    @property
    def switch_to(self):
        driver = self

        class SwitchTo:
            active_element = property(lambda _: driver.execute_script("return document.activeElement"))
        return SwitchTo()

    def quit(self):
        try:
            self.command("session.end", {})
        except (RuntimeError, OSError, websocket.WebSocketException):
            pass
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    # What the tests ask of Firefox in its own words.
    def by_accessible_name(self, name):
        """The elements Firefox's accessibility tree names so. It answers
        only once the page has loaded: while the page is still coming, they
        are those whose caption or text is the name."""
        if self.execute_script("return document.readyState") != "complete":
            return self.execute_script("return [...document.querySelectorAll('*')].filter((e) =>"
                                       " [...(e.labels || [])].map((l) => l.textContent).concat(e.textContent)"
                                       ".includes(arguments[0]))", name)
        # Asked just as a click replaces the page, it is never answered, or
        # fails on the new page's document that has no root yet: then it
        # finds nothing, and the caller, which waits, asks again.
        try:
            found = self.command("browsingContext.locateNodes", {
                "context": self.context, "locator": {"type": "accessibility", "value": {"name": name}}}, seconds=5)
        except RuntimeError as error:
            if "contextNode is null" not in str(error):
                raise
            found = None
        return [Element(self, node["sharedId"]) for node in found["nodes"]] if found else []

    def actions(self, sources):
        self.command("input.performActions", {"context": self.context, "actions": sources})

    def send_keys(self, *keys, held=()):
        """Each key pressed and let go, with the held ones down around them."""
        steps = [{"type": "keyDown", "value": key} for key in held]
        for text in keys:
            for key in text:
                steps += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        steps += [{"type": "keyUp", "value": key} for key in held]
        self.actions([{"type": "key", "id": "teclado", "actions": steps}])

    def before_page_scripts(self, body):
        self.command("script.addPreloadScript", {"functionDeclaration": f"() => {{ {body} }}"})

    def _call(self, declaration, args, await_promise):
        result = self.command("script.callFunction", {
            "functionDeclaration": declaration, "target": {"context": self.context}, "awaitPromise": await_promise,
            "arguments": [self._remote(arg) for arg in args], "resultOwnership": "none"})
        if result["type"] == "exception":
            raise RuntimeError(f"script failed: {result['exceptionDetails'].get('text')}")
        return self._local(result["result"])

    def _remote(self, value):
        if isinstance(value, Element):
            return {"sharedId": value.shared_id}
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        return {"type": "string", "value": str(value)}

    def _local(self, value):
        kind = value["type"]
        if kind in ("undefined", "null"):
            return None
        if kind == "node":
            return Element(self, value["sharedId"])
        if kind in ("array", "nodelist", "htmlcollection", "set"):
            return [self._local(item) for item in value.get("value", [])]
        if kind == "object":
            return {key if isinstance(key, str) else self._local(key): self._local(item)
                    for key, item in value.get("value", [])}
        return value.get("value")
