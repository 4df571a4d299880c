#!/usr/bin/python3
"""The page in a browser from Debian, used as a person uses the window: the
controls found by their accessible names, typed into with real key events.
--engine=chromium (the default), webkit or firefox chooses the browser.

    page_e2e.py FOLDER teclado     on a desktop-sized window: results, keys,
                                   lengths, the report and the focus
    page_e2e.py FOLDER telefono    at 360 and 320 CSS pixels on a touch screen
    page_e2e.py FOLDER sin_red     offline after the first visit; a second
                                   version at the same address replaces it
    page_e2e.py FOLDER una_vez     a first visit fetches each file once
    page_e2e.py FOLDER redirige    the same from a host that redirects
                                   index.html to its folder
    page_e2e.py FOLDER desigual    a version whose files are not all the
                                   ones it was built with is not kept
    page_e2e.py FOLDER fallos      a request that fails in the page, and
                                   Salir in an installed app
    page_e2e.py FOLDER sin_webassembly
                                   a browser without WebAssembly, or without
                                   gzip in its streams, is told so
    page_e2e.py FOLDER instalable  Chromium finds it installable
    page_e2e.py FOLDER desde ADDRESS
                                   the download page at ADDRESS leads to
                                   the page, which calculates
    page_e2e.py FOLDER axe AXE_MIN_JS
                                   axe-core finds no violation at 1280 and
                                   360 pixels, nor with the report open
"""
import base64
import hashlib
import os
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from end_to_end import fail, wait_for  # noqa: E402
import web_page  # noqa: E402
from web_page import (Keys, Server, as_phone, before_page_scripts, browser, expect_quiet_console, has_focus,  # noqa: E402
                      is_named, keys, named, page_folder, require_browser, result_line)

DAY, MONTH, YEAR = "Ingrese el d\u00eca", "Ingrese el mes", "Ingrese el a\u00f1o"
REPORT = "Error de ejecuci\u00f3n 6:\n\nDesbordamiento"
CANNOT_RUN = ("Este navegador no puede ejecutar el programa. "
              "\u00c1bralo en una versi\u00f3n m\u00e1s reciente de Chrome, Edge, Firefox o Safari.")
# Each control's box at 1280 px, in CSS pixels from the day box's corner:
# the window's places in twips, at 15 to the pixel.
DESKTOP_PLACES = {
    "txtDia": (0, 0, 49, 19), "txtmes": (64, 0, 49, 19), "txtanio": (128, 0, 49, 19),
    "Label3": (0, -40, 49, 25), "Label1": (64, -40, 49, 33), "Label2": (128, -40, 49, 33),
    "CmdCalcular": (40, 24, 105, 33), "cmdsalir": (208, -32, 57, 49), "lblsalida": (40, 64, 105, 17),
}

# Day, month, year as typed, and what the result line then shows.
REQUESTS = [
    ("7", "5", "2003", "Mi\u00e9rcoles"),
    ("29", "2", "2000", "Martes"),
    ("29", "2", "1900", "Mal d\u00eca"),
    ("29", "2", "2004", "Domingo"),
    ("1", "1", "999", "Mal a\u00f1o"),
    ("1", "1", "1000", "Mi\u00e9rcoles"),
    ("31", "12", "9999", "Viernes"),
    ("1", "1", "1e4", "S\u00e1bado"),
    ("1", "0", "2003", "Mal mes"),
    ("1", "13", "2003", "Mal mes"),
    ("1", "99", "2003", "Mal mes"),
    ("0", "5", "2003", "Mal d\u00eca"),
    ("31", "4", "2003", "Mal d\u00eca"),
    ("30", "4", "2003", "Mi\u00e9rcoles"),
    ("1", "13", "500", "Mal a\u00f1o"),
    ("4.6", "5", "2003", "Lunes"),
    ("4.4", "5", "2003", "Domingo"),
    ("2.5", "5", "2003", "Viernes"),
    ("15", "10", "1582", "Viernes"),
    ("", "", "", "Mal a\u00f1o"),
    ("7a", "5", "2003", "Mi\u00e9rcoles"),
]


def in_new_page(driver, probe):
    """What probe gives, or nothing while the page before is still going:
    a page not waited for may still be the old one, being unloaded."""
    from selenium.common.exceptions import NoSuchFrameException
    try:
        return probe()
    except NoSuchFrameException:
        return None


def access_key(driver, letter):
    """The letter with the modifiers that press an access key on Linux:
    Alt, and in Firefox Alt and Shift."""
    keys(driver, letter, held=[Keys.ALT, Keys.SHIFT] if web_page.engine == "firefox" else [Keys.ALT])


def fill(driver, day, month, year):
    """Types into the three boxes; the focus is left in the year box."""
    for name, text in ((DAY, day), (MONTH, month), (YEAR, year)):
        box = named(driver, name)
        box.clear()
        if text:
            box.send_keys(text)
    named(driver, YEAR).click()
    if not has_focus(driver, YEAR):
        fail("clicking the year box did not put the focus there")


def expect_result(driver, text, what):
    wait_for(f"{text!r} in the result line ({what})", lambda: result_line(driver) == text, 10)


def calculate(driver, day, month, year, expected, what):
    """Types a date, clicks Calcular and expects that result."""
    fill(driver, day, month, year)
    named(driver, "Calcular").click()
    expect_result(driver, expected, what)


def open_page(driver, server):
    driver.get(server.address)
    wait_for("the page's form", lambda: driver.execute_script("return document.readyState") == "complete")


def report_dialog(driver):
    dialogs = [d for d in driver.find_elements("css selector", "[role=alertdialog]") if d.is_displayed()]
    return dialogs[0] if dialogs else None


def expect_report_closed_by(driver, close, focus_before, report=REPORT):
    """An overflow: the report opens modal over the form with its text and
    its one button, which has the focus; closing it leaves the result line
    as it was and gives the focus back."""
    dialog = wait_for("the error report", lambda: report_dialog(driver))
    if not is_named(driver, dialog, "Calculador de fechas"):
        fail("the report is not named Calculador de fechas")
    text = dialog.find_element("css selector", "p").text
    if text != report:
        fail(f"the report says {text!r}")
    if not has_focus(driver, "Aceptar"):
        fail("the focus is not on the report's button")
    if not driver.execute_script("return document.querySelector('dialog').matches(':modal')"):
        fail("the report is not modal")
    close()
    wait_for("the report to close", lambda: report_dialog(driver) is None)
    wait_for(f"the focus back on {focus_before!r}", lambda: has_focus(driver, focus_before))


def expect_desktop_places(driver):
    """Each control's box at its place in the window, to 2 pixels."""
    places = driver.execute_script("""
        const day = document.getElementById('txtDia').getBoundingClientRect();
        return Object.fromEntries([...document.querySelectorAll('#Form1 [id]')].map((control) => {
          const box = control.getBoundingClientRect();
          return [control.id, [box.left - day.left, box.top - day.top, box.width, box.height]];
        }));""")
    for name, place in DESKTOP_PLACES.items():
        if any(abs(found - due) > 2 for found, due in zip(places[name], place)):
            fail(f"{name} stands at {[round(x) for x in places[name]]}, not at {list(place)}")


def teclado(folder):
    server = Server(folder, held={"/": b'<script id="modulo"'})
    driver = browser(wait_for_pages=False)
    try:
        driver.get(server.address)
        if web_page.engine == "webkit":
            # WebKit puts the focus in the autofocus box once the page has
            # all come: until then a person taps it.
            named(driver, DAY).click()
        wait_for("the form, before the module", lambda: has_focus(driver, DAY))
        if driver.title != "Calculador de fechas" or driver.find_element("css selector", "html").get_attribute(
                "lang") != "es":
            fail(f"title {driver.title!r}, language not es")
        # The form takes typing while the module is still on its way, and a
        # request made then is answered as soon as it comes.
        keys(driver, "7", Keys.TAB, "5", Keys.TAB, "2003", Keys.ENTER)
        time.sleep(1)
        if result_line(driver) != "":
            fail("a result came before the module did")
        server.release()
        expect_result(driver, "Mi\u00e9rcoles", "asked for before the module came")
        wait_for("the page's end", lambda: driver.execute_script("return document.readyState") == "complete")

        # Tab goes day, month, year, Calcular, Salir; the captions name the boxes.
        named(driver, DAY).click()
        for before, after in zip([DAY, MONTH, YEAR, "Calcular"], [MONTH, YEAR, "Calcular", "Salir"]):
            if not has_focus(driver, before):
                fail(f"the focus is not on {before!r}")
            keys(driver, Keys.TAB)
            if not has_focus(driver, after):
                fail(f"Tab from {before!r} does not go to {after!r}")
        expect_desktop_places(driver)

        for day, month, year, expected in REQUESTS:
            fill(driver, day, month, year)
            keys(driver, Keys.ENTER)
            expect_result(driver, expected, f"{day}/{month}/{year} and Enter")

        # The same request again is written again, for the live region to speak.
        driver.execute_script("""
            new MutationObserver(() => window.escrito.push(document.querySelector('output').textContent))
              .observe(document.querySelector('output'), {childList: true, characterData: true, subtree: true});
            window.escrito = [];""")
        keys(driver, Keys.ENTER)
        wait_for("the same result written again",
                 lambda: driver.execute_script("return window.escrito").count("Mi\u00e9rcoles") == 1
                 and result_line(driver) == "Mi\u00e9rcoles")
        if driver.find_element("css selector", "output").get_attribute("aria-live") != "polite":
            fail("the result line is not a polite live region")

        # Alt+C asks too; typing alone changes nothing.
        fill(driver, "8", "5", "2003")
        if result_line(driver) != "Mi\u00e9rcoles":
            fail("typing changed the result line")
        access_key(driver, "c")
        expect_result(driver, "Jueves", "Alt+C")
        named(driver, "Calcular").click()
        expect_result(driver, "Jueves", "a click on Calcular")

        # The month box takes two characters, the year box four.
        fill(driver, "1", "123", "12345")
        if (named(driver, MONTH).get_attribute("value"), named(driver, YEAR).get_attribute("value")) != ("12", "1234"):
            fail("the month or year box took more than 2 or 4 characters")

        # Overflow: reported, closed by Enter, Esc or the button; the boxes keep
        # what was typed, and the page goes on.
        for close_with, month in (("Enter", "-1"), ("Escape", "-9"), ("click", "-5")):
            fill(driver, "8", month, "2003")
            keys(driver, Keys.ENTER)
            closer = {"Enter": lambda: keys(driver, Keys.ENTER), "Escape": lambda: keys(driver, Keys.ESCAPE),
                      "click": lambda: named(driver, "Aceptar").click()}[close_with]
            expect_report_closed_by(driver, closer, YEAR)
            if result_line(driver) != "Jueves":
                fail(f"the result line changed after the report (closed with {close_with})")
            if named(driver, MONTH).get_attribute("value") != month:
                fail("the month box lost what was typed")
        fill(driver, "300", "5", "abc")
        named(driver, "Calcular").click()
        expect_report_closed_by(driver, lambda: keys(driver, Keys.ENTER), "Calcular")
        fill(driver, "9", "5", "2003")
        keys(driver, Keys.ENTER)
        expect_result(driver, "Viernes", "after the reports")
        expect_quiet_console(driver)

        # Salir, in a tab the page did not open, cannot close it: the program
        # says it has ended, and how to open it again. (A tab with nothing
        # before the page is one a script may close.)
        driver.get(server.address + "?de-nuevo")
        wait_for("the page in a tab with history", lambda: in_new_page(
            driver, lambda: driver.execute_script("return history.length") > 1 and has_focus(driver, DAY)))
        access_key(driver, "s")
        heading = named(driver, "El programa ha terminado")
        if driver.switch_to.active_element != heading:
            fail("the focus is not on the ended program's heading")
        if driver.find_element("id", "Form1").is_displayed():
            fail("the form is still shown after Salir")
        named(driver, "Volver a abrir Calculador de fechas").click()
        wait_for("the page opened again", lambda: has_focus(driver, DAY))
        keys(driver, Keys.ESCAPE)
        named(driver, "El programa ha terminado")
        # It asks for its own files only, and keeps nothing but the worker's copy.
        strangers = [path for path in server.requests if path != "/" and not os.path.isfile(folder + path)]
        others = driver.execute_script(
            "return performance.getEntriesByType('resource').map((e) => e.name)"
            ".filter((name) => !name.startsWith(location.origin + '/'))")
        if strangers or others:
            fail(f"the page asked for {strangers + others}")
        if driver.execute_script("return document.cookie + localStorage.length + sessionStorage.length") != "00":
            fail("the page keeps cookies or storage")
    finally:
        driver.quit()
        server.stop()
    print(f"{len(REQUESTS) + 12} passed, 0 failed")


def telefono(folder):
    """On a touch screen 360 and 320 CSS pixels wide, and one 1280 wide, the
    form reflows: nothing scrolls sideways, every control shows, each caption
    above its box, the eye meets the controls in the order Tab does, every
    box and button is at least 24 pixels each way, text is at least 16
    pixels, and the boxes ask for a numeric keyboard. WebKitGTK, which has
    no touch screen, is looked at in its narrowest window instead."""
    server = Server(folder)
    driver = browser(400, 800, touch=True)
    widths = (447,) if web_page.engine == "webkit" else (360, 320, 1280)
    checks = 0
    try:
        for width in widths:
            as_phone(driver, width)
            open_page(driver, server)
            if driver.execute_script("return getComputedStyle(document.forms[0]).display") != "flex":
                fail(f"at {width} px on a touch screen the form is not the phone's")
            layout = driver.execute_script("""
                const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
                const controls = [...document.querySelectorAll('#Form1 input, #Form1 button')];
                return {
                  scroll: [document.documentElement.scrollWidth, document.documentElement.clientWidth],
                  controls: controls.map((e) => [e.id, box(e), parseFloat(getComputedStyle(e).fontSize),
                                                 e.getAttribute('inputmode')]),
                  captions: [...document.querySelectorAll('#Form1 label')].map((l) => [box(l), box(l.control)]),
                  result: parseFloat(getComputedStyle(document.querySelector('output')).fontSize),
                };""")
            scroll_width, client_width = layout["scroll"]
            if scroll_width > client_width:
                fail(f"at {width} px the page scrolls sideways ({scroll_width} > {client_width})")
            tops = []
            for name, (left, top, right, bottom), font, mode in layout["controls"]:
                if right - left < 24 or bottom - top < 24:
                    fail(f"at {width} px {name} is {right - left:.0f}x{bottom - top:.0f}, under 24x24")
                if left < 0 or right > client_width:
                    fail(f"at {width} px {name} lies outside the screen")
                if font < 16:
                    fail(f"at {width} px {name}'s text is {font} px")
                if name.startswith("txt") and mode != "numeric":
                    fail(f"{name} asks for no numeric keyboard")
                tops.append((round(top), round(left), name))
            if [name for *_, name in sorted(tops)] != [name for *_, name in tops]:
                fail(f"at {width} px the eye meets the controls in another order than Tab: {sorted(tops)}")
            for (left, top, right, bottom), (box_left, box_top, box_right, _) in layout["captions"]:
                if bottom > box_top + 1 or right < box_left or left > box_right:
                    fail(f"at {width} px a caption is not above its box")
            if layout["result"] < 16:
                fail(f"at {width} px the result line's text is {layout['result']} px")
            calculate(driver, "7", "5", "2003", "Mi\u00e9rcoles", f"at {width} px")
            checks += 8
        expect_quiet_console(driver)
    finally:
        driver.quit()
        server.stop()
    print(f"{checks} passed, 0 failed")


def digest(path):
    with open(path, "rb") as file:
        return "sha256-" + base64.b64encode(hashlib.sha256(file.read()).digest()).decode()


def serve_second_version(folder, as_built=True):
    """A copy of the page as a newer version would be published: another
    byte in the page, and so another worker, which names the new page's
    digest. Not as built, the worker comes with the older page, as from a
    cache on the way or an upload half done."""
    copy = tempfile.mkdtemp(prefix="pagina-2-")
    shutil.copytree(folder, copy, dirs_exist_ok=True)
    page, worker = os.path.join(copy, "index.html"), os.path.join(copy, "sw.js")
    old_digest = digest(page)
    for path, old, new in ((page, '<html lang="es">', '<html lang="es" data-prueba="2">'),
                           (worker, 'const VERSION = COPIA + "', 'const VERSION = COPIA + "2-')):
        with open(path, encoding="utf-8") as file:
            text = file.read()
        if old not in text:
            fail(f"{path} has no {old!r} to change")
        with open(path, "w", encoding="utf-8") as file:
            file.write(text.replace(old, new))
    with open(worker, encoding="utf-8") as file:
        text = file.read()
    if f'["./", "{old_digest}"]' not in text:
        fail("the worker does not name the page's digest")
    with open(worker, "w", encoding="utf-8") as file:
        file.write(text.replace(old_digest, digest(page)))
    if not as_built:
        shutil.copy(os.path.join(folder, "index.html"), page)
    return copy


def version(driver):
    return driver.execute_script("return document.documentElement.dataset.prueba || '1'")


def copies(driver):
    """The names of the offline copies the page's address keeps."""
    return driver.execute_async_script("caches.keys().then(arguments[arguments.length - 1])")


def first_visit(driver, server):
    """Opens the page and waits for its worker to take charge with its copy,
    and to be done activating, as it is long before a person's next visit."""
    open_page(driver, server)
    wait_for("the worker to take charge of the page",
             lambda: driver.execute_script("return !!navigator.serviceWorker.controller"), 20)
    wait_for("the offline copy", lambda: len(copies(driver)) == 1, 20)
    wait_for("the worker to be activated", lambda: driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.serviceWorker.getRegistration().then((r) => done(r.active.state === 'activated'"
        " && !r.installing && !r.waiting))"), 20)


def una_vez(folder):
    """A first visit, offline copy made, has fetched each file whole once at
    most: the page under either of its addresses counts as one."""
    server = Server(folder)
    driver = browser(profile=tempfile.mkdtemp(prefix="perfil-"))
    try:
        first_visit(driver, server)
        files = [path + "index.html" if path.endswith("/") else path for path in server.sent_whole]
        twice = sorted({path for path in files if files.count(path) > 1})
        if twice:
            fail(f"the first visit fetched {twice} more than once")
    finally:
        driver.quit()
        server.stop()
    print("every check passed")


def visit_until_installed(driver, server, kept):
    """A visit, after which the browser looks at the worker again; waits
    until it has installed the new one or given it up, and expects the copy
    named `kept` alone."""
    asked = len(server.requests)
    driver.refresh()
    wait_for("the page", lambda: has_focus(driver, DAY))
    wait_for("the browser to ask for the worker", lambda: "/sw.js" in server.requests[asked:], 30,
             lambda: f"it asked for {server.requests[asked:]} and keeps {copies(driver)}")
    wait_for("the new worker to be installed or given up", lambda: driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.serviceWorker.getRegistration().then((r) => done(!r.installing && !r.waiting))"), 30)
    wait_for(f"the offline copy {kept!r} alone", lambda: [name.split(" ")[-1] for name in copies(driver)] == [kept],
             10)


def opens_and_calculates(driver, address, expected_version, what):
    driver.get(address)
    wait_for(f"version {expected_version} ({what})",
             lambda: version(driver) == expected_version and has_focus(driver, DAY))
    calculate(driver, "7", "5", "2003", "Mi\u00e9rcoles", what)


def sin_red(folder):
    """The first visit keeps the version; with the server gone the page
    opens and calculates. A second version at the same address is used whole
    from the next visits on, and the first one's copy is dropped."""
    server = Server(folder)
    port = server.port
    driver = browser(profile=tempfile.mkdtemp(prefix="perfil-"))
    try:
        first_visit(driver, server)
        name = copies(driver)[0]
        server.stop()
        opens_and_calculates(driver, server.address, "1", "with no server")

        second = serve_second_version(folder)
        server = Server(second, port)
        visit_until_installed(driver, server, "2-" + name.split(" ")[-1])
        driver.refresh()
        wait_for("the second version", lambda: version(driver) == "2" and has_focus(driver, DAY))
        server.stop()
        opens_and_calculates(driver, server.address, "2", "the second version, with no server")
        expect_quiet_console(driver)

        # A copy the browser dropped, short of room, is not made again empty.
        server = Server(second, port)
        driver.execute_async_script("const done = arguments[arguments.length - 1];"
                                    "caches.keys().then((names) => Promise.all(names.map((n) => caches.delete(n))))"
                                    ".then(() => done())")
        opens_and_calculates(driver, server.address, "2", "online, its copy dropped")
        if copies(driver):
            fail(f"a visit made the dropped copy again: {copies(driver)}")
    finally:
        driver.quit()
        server.stop()
    print("every check passed")


def redirige(folder):
    """A host that answers index.html with a redirect to its folder: every
    later visit, to either address, online or not, opens and calculates."""
    server = Server(folder, pretty_urls=True)
    driver = browser(profile=tempfile.mkdtemp(prefix="perfil-"))
    checks = 0
    try:
        first_visit(driver, server)
        for online in (True, False):
            if not online:
                server.stop()
            for address in (server.address, server.address + "index.html"):
                opens_and_calculates(driver, address, "1", f"at {address}, {'online' if online else 'offline'}")
                checks += 1
        expect_quiet_console(driver, within=server.address + "index")
    finally:
        driver.quit()
        server.stop()
    print(f"{checks} passed, 0 failed")


def desigual(folder):
    """A new version whose worker comes with the older page: its copy is not
    kept, the first version goes on serving, online and off, and the next
    visit, once the server has the right page, takes the new version."""
    server = Server(folder)
    port = server.port
    driver = browser(profile=tempfile.mkdtemp(prefix="perfil-"))
    try:
        first_visit(driver, server)
        name = copies(driver)[0]
        server.stop()
        server = Server(serve_second_version(folder, as_built=False), port)
        visit_until_installed(driver, server, name.split(" ")[-1])
        opens_and_calculates(driver, server.address, "1", "online, the mismatched version refused")
        server.stop()
        opens_and_calculates(driver, server.address, "1", "offline, the mismatched version refused")

        server = Server(serve_second_version(folder), port)
        visit_until_installed(driver, server, "2-" + name.split(" ")[-1])
        opens_and_calculates(driver, server.address, "2", "the right second version")
    finally:
        driver.quit()
        server.stop()
    print("every check passed")


def fallos(folder):
    """A request whose answer fails in the page is reported, in Spanish,
    and the next one answered; Salir in an installed app says what fits
    there."""
    server = Server(folder)
    driver = browser()
    try:
        open_page(driver, server)
        # The report fails once, as an older engine's second showModal did.
        driver.execute_script("""
            const showModal = HTMLDialogElement.prototype.showModal;
            HTMLDialogElement.prototype.showModal = function () {
              HTMLDialogElement.prototype.showModal = showModal;
              throw new DOMException("prueba", "InvalidStateError");
            };""")
        fill(driver, "8", "-1", "2003")
        keys(driver, Keys.ENTER)
        expect_report_closed_by(driver, lambda: named(driver, "Aceptar").click(), YEAR,
                                "La p\u00e1gina no pudo responder (InvalidStateError: prueba). Puede volver a pedirlo.")
        fill(driver, "9", "5", "2003")
        keys(driver, Keys.ENTER)
        expect_result(driver, "Viernes", "the request after the failed one")

        # An installed app's window that cannot close says to go back home.
        # Chromium cannot emulate an app's window here: the page's own rule
        # for one is applied to this one.
        driver.get(server.address + "?instalada")
        wait_for("the page in a tab with history", lambda: has_focus(driver, DAY))
        driver.execute_script("""
            const sheet = document.styleSheets[0];
            const rule = [...sheet.cssRules].find((r) => r.conditionText === '(display-mode: standalone)');
            sheet.insertRule(rule.cssText.replace('(display-mode: standalone)', 'all'), sheet.cssRules.length);""")
        keys(driver, Keys.ESCAPE)
        named(driver, "El programa ha terminado")
        said = [p.text for p in driver.find_elements("css selector", "#terminado p") if p.is_displayed()]
        if said[0] != "Ya puede volver a la pantalla de inicio.":
            fail(f"an installed app that has ended says {said}")

        expect_quiet_console(driver)
    finally:
        driver.quit()
        server.stop()
    print("every check passed")


def sin_webassembly(folder):
    """A browser without WebAssembly, or without the gzip the module comes
    in (Firefox before 113, Safari before 16.4), is told at once, and at
    every request, that it cannot run the program, not to check its
    connection."""
    for missing in ("WebAssembly", "DecompressionStream"):
        server = Server(folder)
        driver = browser()
        try:
            before_page_scripts(driver, f"delete window.{missing};")
            open_page(driver, server)
            expect_result(driver, CANNOT_RUN, f"on opening without {missing}")
            fill(driver, "7", "5", "2003")
            keys(driver, Keys.ENTER)
            expect_report_closed_by(driver, lambda: named(driver, "Aceptar").click(), YEAR, CANNOT_RUN)
            fill(driver, "8", "5", "2003")
            keys(driver, Keys.ENTER)
            expect_report_closed_by(driver, lambda: keys(driver, Keys.ESCAPE), YEAR, CANNOT_RUN)
        finally:
            driver.quit()
            server.stop()
    print("every check passed")


def instalable(folder):
    """Chromium finds no reason not to install it, and reads the manifest
    as written."""
    server = Server(folder)
    driver = browser()
    try:
        open_page(driver, server)
        wait_for("the worker to take charge of the page",
                 lambda: driver.execute_script("return !!navigator.serviceWorker.controller"), 20)
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        if errors:
            fail(f"Chromium would not install it: {errors}")
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        if manifest.get("errors"):
            fail(f"the manifest has errors: {manifest['errors']}")
        import json
        data = json.loads(manifest["data"])
        expected = {"name": "Calculador de fechas", "lang": "es", "display": "standalone", "start_url": "./",
                    "scope": "./"}
        for key, value in expected.items():
            if data.get(key) != value:
                fail(f"the manifest's {key} is {data.get(key)!r}")
        purposes = sorted((icon["sizes"], icon.get("purpose", "any")) for icon in data["icons"])
        if purposes != [("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")]:
            fail(f"the manifest's icons are {purposes}")
        expect_quiet_console(driver)
    finally:
        driver.quit()
        server.stop()
    print("every check passed")


def axe(folder, axe_min_js):
    if not os.path.isfile(axe_min_js):
        print(f"COULD NOT RUN: no axe-core at {axe_min_js} (its fixture, web_axe_core, says why)")
        sys.exit(77)
    with open(axe_min_js, encoding="utf-8") as file:
        axe_source = file.read()
    server = Server(folder)
    driver = browser()
    checked = []

    def no_violations(where):
        # Injected as a test tool, past the page's own Content-Security-Policy.
        driver.execute_script(axe_source)
        violations = driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run().then((r) => done(r.violations.map((v) => [v.id, v.impact, v.nodes.map((n) => n.target)])));")
        if violations:
            fail(f"axe-core, {where}: {violations}")
        checked.append(where)

    try:
        open_page(driver, server)
        no_violations("at 1280 px")
        fill(driver, "1", "-1", "2003")
        keys(driver, Keys.ENTER)
        wait_for("the error report", lambda: report_dialog(driver))
        no_violations("with the report open")
        keys(driver, Keys.ESCAPE)
        fill(driver, "7", "5", "2003")
        keys(driver, Keys.ENTER)
        expect_result(driver, "Mi\u00e9rcoles", "before axe-core")
        no_violations("with a result")
        for width in (360, 320):
            as_phone(driver, width)
            open_page(driver, server)
            no_violations(f"at {width} px")
        keys(driver, Keys.ESCAPE)
        named(driver, "El programa ha terminado")
        no_violations("once ended")
    finally:
        driver.quit()
        server.stop()
    print(f"{len(checked)} passed, 0 failed")


def desde(folder, address):
    driver = browser()
    try:
        driver.get(address)
        named(driver, "Calculador de fechas en el navegador").click()
        wait_for("the page from the download page's link", lambda: has_focus(driver, DAY), 30)
        calculate(driver, "7", "5", "2003", "Mi\u00e9rcoles", "opened from the download page")
        expect_quiet_console(driver, within=address + "web/")  # the download page is checked on its own
    finally:
        driver.quit()
    print("every check passed")


def main():
    modes = {"teclado": 0, "telefono": 0, "fallos": 0, "sin_webassembly": 0, "sin_red": 0, "una_vez": 0, "redirige": 0,
             "desigual": 0, "instalable": 0, "axe": 1, "desde": 1}
    args = web_page.engine_from(sys.argv, __doc__)
    if len(args) < 3 or len(args) != 3 + modes.get(args[2], -9):
        sys.exit(__doc__)
    # Ended by ctest at its deadline, it closes the browser all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("FAIL: ended from outside"))
    require_browser()
    folder = page_folder(args)
    globals()[args[2]](folder, *args[3:])


if __name__ == "__main__":
    main()
