#!/usr/bin/python3
"""Runs the web version in Debian's headless chromium, served from a local
web server, and drives it from outside as a student would, once under an
English and once under a Czech browser:

  - the start page loads the program and the main page draws (its teal face
    and yellow heading);
  - the selection page opens: under the English browser by the keyboard (Tab
    moves the focus on from "Konec", the space bar presses "Příklady k
    procvičení"), under the Czech one by a click on it;
  - under the English browser, Ctrl+C in a task box hands its text to the
    browser's clipboard, and Ctrl+V takes the browser's text into another;
  - exercise 1 is solved by clicks: every group reads SPRÁVNĚ (yellow), none
    ŠPATNĚ (red), the check button is gone, and the result line is the one
    of the browser's language, "0,0502 [1/hodina]" or "0.0502 [1/hodina]",
    compared pixel for pixel with tools/web/expected-result-LANGUAGE.png;
  - under the Czech browser, the browser's language then changes to English
    while the program runs: exercise 1, opened again and solved again,
    shows the English result line;
  - "Zpět na hlavní stránku", then "Konec" end the program: the canvas gives
    way to the start page's Czech end text and its "Spustit znovu" button.

Before that, the start page alone: its progress bar moves with the bytes
received (over a throttled connection), and a browser without WebGL or
without WebAssembly gets the Czech message that says so instead of the
program.

  browser_run.py SITE_FOLDER [--write-expected]

Screenshots of every step land in browser-run/ beside SITE_FOLDER.
"""
import base64
import functools
import http.server
import json
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import chromium  # noqa: E402
from page_places import (FORM1_END, FORM1_EXERCISES, FORM1_HEADING, FORM2_EXERCISE1, FORM2_HEADING,  # noqa: E402
                         FORM2_OPEN, FORM2_TASKS, FORM3_BACK_TO_MAIN, FORM3_BACK_TO_SELECTION, FORM3_CHECK, FORM3_HEADING, FORM3_RESULT_LINE, FORM3_RIGHT,
                         FORM3_RIGHT_BOXES, FORM3_WRONG, RED, TEAL, YELLOW, count)

HERE = os.path.dirname(os.path.abspath(__file__))
# (name, the browser's language, whether the main page is left by the keyboard)
# English first: the Czech run then also checks a change to English.
LANGUAGES = [("en", "en-US", True), ("cs", "cs", False)]

# In the browser every page fills the canvas from its top-left corner,
# without a frame: the places of page_places are taken from the canvas.
class Failure(Exception):
    pass


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def serve(folder):
    """A local web server for the folder, on a free port, in a thread."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Page:
    """The program's canvas in the browser, in the page's own coordinates."""

    def __init__(self, browser, shots, language):
        self.browser, self.shots, self.language = browser, shots, language
        self.origin = None

    def shot(self, name):
        self.browser.screenshot(os.path.join(self.shots, f"{self.language}-{name}.png"))

    def find_canvas(self, seconds):
        if not self.browser.wait_for("!!document.querySelector('#program canvas') && "
                                     "!document.getElementById('program').hidden", seconds):
            failure = self.browser.evaluate("document.getElementById('failure').hidden ? '' : "
                                            "document.getElementById('failure-text').textContent")
            raise Failure(f"the program's canvas did not show within {seconds} s {failure}".strip())
        rect = self.browser.evaluate("(function(){var r=document.querySelector('#program canvas')"
                                     ".getBoundingClientRect();return [r.left,r.top,r.width,r.height];})()")
        self.origin = (rect[0], rect[1])
        return rect

    def grab(self, rect):
        x, y, width, height = rect
        clip = {"x": self.origin[0] + x, "y": self.origin[1] + y, "width": width, "height": height, "scale": 1}
        png = base64.b64decode(self.browser.send("Page.captureScreenshot", format="png", clip=clip)["data"])
        return png, chromium.decode_png(png)[2]

    def canvas_stands(self):
        return self.browser.evaluate("!!document.querySelector('#program canvas') && "
                                     "!document.getElementById('program').hidden")

    def wait_colour(self, rect, colour, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            # The start page has the same teal and yellow: only what was seen
            # while the canvas stood, before the grab and after it, counts.
            before = self.canvas_stands()
            seen = count(self.grab(rect)[1], colour) >= 10
            if not (before and self.canvas_stands()):
                raise Failure(f"the program's canvas went away while waiting for {what}")
            if seen:
                return
            time.sleep(0.1)
        raise Failure(f"{what} did not show within {seconds} s")

    def click(self, rect):
        x, y, width, height = rect
        self.browser.click(self.origin[0] + x + width // 2, self.origin[1] + y + height // 2)

    def key(self, key, code, virtual_key, text="", modifiers=0):
        for kind in ("keyDown", "keyUp"):
            self.browser.send("Input.dispatchKeyEvent", type=kind, key=key, code=code, modifiers=modifiers,
                              windowsVirtualKeyCode=virtual_key, nativeVirtualKeyCode=virtual_key,
                              **({"text": text} if text and kind == "keyDown" else {}))

    def ctrl(self, letter):
        self.key(letter, "Key" + letter.upper(), ord(letter.upper()), modifiers=2)
        time.sleep(0.3)

    def clipboard(self):
        return self.browser.evaluate("navigator.clipboard.readText()", wait=True)

    def offer(self, text):
        self.browser.evaluate(f"navigator.clipboard.writeText({json.dumps(text)})", wait=True)


def check_clipboard(page, language):
    """Ctrl+C in a task box hands its text to the browser's clipboard, and
    Ctrl+V takes the browser's text in (the browser asks the student once;
    here the permission is granted ahead)."""
    page.browser.send("Browser.grantPermissions", permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    page.click(FORM2_TASKS[0])
    page.ctrl("a")
    page.ctrl("c")
    copied = page.clipboard()
    if not copied.startswith("Určete ukazatele opravitelnosti"):
        raise Failure(f"Ctrl+C in the first task box gave the browser {copied!r}")
    pasted = "Vloženo z prohlížeče: 0,25 h"
    page.offer(pasted)
    page.click(FORM2_TASKS[1])
    page.ctrl("a")
    page.ctrl("v")
    page.offer("something else")
    page.ctrl("a")
    page.ctrl("c")
    if page.clipboard() != pasted:
        raise Failure(f"Ctrl+V did not put the browser's text into the second task box: {page.clipboard()!r}")
    page.shot("2-selection-page-pasted")
    print(f"[{language}] the task boxes copy to and paste from the browser's clipboard")


def failure_text(browser, seconds):
    if not browser.wait_for("!document.getElementById('failure').hidden", seconds):
        return None
    return browser.evaluate("document.getElementById('failure-text').textContent")


def check_start_page(url, shots):
    browser = chromium.Browser("cs")
    try:
        # About 4 MB a second: the files take a few seconds to arrive.
        browser.send("Network.enable")
        browser.send("Network.emulateNetworkConditions", offline=False, latency=20,
                     downloadThroughput=4_000_000, uploadThroughput=1_000_000)
        browser.open(url)
        seen = []
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            value = browser.evaluate("document.getElementById('loading').hidden ? 100 : "
                                     "document.getElementById('progress').value")
            if not seen or value != seen[-1]:
                seen.append(value)
            if len(seen) == 4:
                browser.screenshot(os.path.join(shots, "0-loading.png"))
            if value == 100:
                break
            time.sleep(0.1)
        between = [value for value in seen if 0 < value < 100]
        if seen != sorted(seen) or seen[-1] != 100 or len(between) < 3:
            raise Failure(f"the progress bar did not move with the download: {seen}")
        print(f"start page: the progress bar moves with the bytes received ({len(between)} steps between)")
    finally:
        browser.close()

    # (what is missing, the browser's extra switches, a script run before the page's, the message's start)
    for missing, flags, script, expected in [
            ("WebGL", ["--disable-webgl", "--disable-3d-apis"], "", "Tento prohlížeč nemá zapnuté WebGL"),
            ("WebAssembly", [], "delete window.WebAssembly;", "Tento prohlížeč neumí spouštět WebAssembly")]:
        browser = chromium.Browser("cs", extra_flags=flags)
        try:
            if script:
                browser.send("Page.addScriptToEvaluateOnNewDocument", source=script)
            browser.open(url)
            text = failure_text(browser, 30)
            if not text or not text.startswith(expected) or browser.evaluate(
                    "!!document.querySelector('#program canvas')"):
                raise Failure(f"without {missing} the start page says {text!r}")
            browser.screenshot(os.path.join(shots, f"0-without-{missing.lower()}.png"))
            print(f"start page: without {missing} it says so in Czech")
        finally:
            browser.close()


def solve_exercise1(page, language, result_language, write_expected, shot):
    """From the selection page with RadioButton1 checked: opens exercise 1,
    checks its four right boxes and the solution, and compares the result
    line with the expected one of result_language."""
    page.click(FORM2_OPEN)
    page.wait_colour(FORM3_HEADING, YELLOW, 30, "the exercise 1 page")
    for box in FORM3_RIGHT_BOXES:
        page.click(box)
    page.click(FORM3_CHECK)
    for right in FORM3_RIGHT:
        page.wait_colour(right, YELLOW, 30, f"SPRÁVNĚ at {right}")
    for wrong in FORM3_WRONG:
        if count(page.grab(wrong)[1], RED) > 0:
            raise Failure(f"ŠPATNĚ at {wrong}")
    if count(page.grab(FORM3_CHECK)[1], TEAL) != FORM3_CHECK[2] * FORM3_CHECK[3]:
        raise Failure("the check button is still there")
    page.shot(shot)
    png, result = page.grab(FORM3_RESULT_LINE)
    with open(os.path.join(page.shots, f"{language}-{shot}-result-line.png"), "wb") as file:
        file.write(png)
    expected = os.path.join(HERE, f"expected-result-{result_language}.png")
    if write_expected:
        with open(expected, "wb") as file:
            file.write(png)
        print(f"wrote {expected}: look at it before committing")
    elif not os.path.exists(expected):
        raise Failure(f"{expected} is missing: run with --write-expected, look at the picture and commit it")
    else:
        with open(expected, "rb") as file:
            if chromium.decode_png(file.read())[2] != result:
                raise Failure(f"the result line differs from {expected} (see {language}-{shot}-result-line.png)")


def run_language(url, shots, language, browser_language, by_keyboard, write_expected):
    browser = chromium.Browser(browser_language)
    try:
        browser.send("Emulation.setDeviceMetricsOverride", width=1100, height=720, deviceScaleFactor=1, mobile=False)
        page = Page(browser, shots, language)
        browser.open(url)
        page.find_canvas(300)
        page.wait_colour(FORM1_HEADING, YELLOW, 120, "the main page's heading")
        main = page.grab((0, 0, 696, 480))[1]
        if count(main, TEAL) < 696 * 480 // 2:
            raise Failure("the main page does not show its teal face")
        page.shot("1-main-page")
        print(f"[{language}] main page draws")

        if by_keyboard:
            # "Konec" holds the focus at start: Tab moves it on, the space bar presses.
            page.key("Tab", "Tab", 9)
            page.key(" ", "Space", 32, " ")
            way = "Tab and the space bar"
        else:
            page.click(FORM1_EXERCISES)
            way = "a click"
        page.wait_colour(FORM2_HEADING, YELLOW, 30, f"the selection page (by {way})")
        page.shot("2-selection-page")
        print(f"[{language}] {way} opens the selection page")

        if by_keyboard:
            check_clipboard(page, language)

        page.click(FORM2_EXERCISE1)
        solve_exercise1(page, language, language, write_expected, "3-exercise1-solved")
        print(f"[{language}] exercise 1 solved by clicks; its result line is the expected one")

        if language == "cs":
            # The browser's languages change while the program runs.
            browser.evaluate("Object.defineProperty(navigator, 'languages', {get: () => ['en-US']});"
                             "Object.defineProperty(navigator, 'language', {get: () => 'en-US'});"
                             "window.dispatchEvent(new Event('languagechange'))")
            page.click(FORM3_BACK_TO_SELECTION)
            page.wait_colour(FORM2_HEADING, YELLOW, 30, "the selection page again")
            solve_exercise1(page, language, "en", False, "3-exercise1-solved-after-language-change")
            print(f"[{language}] after the browser's language changed to English, the next check reads 0.0502")

        page.click(FORM3_BACK_TO_MAIN)
        page.wait_colour(FORM1_HEADING, YELLOW, 30, "the main page again")
        page.click(FORM1_END)
        if not browser.wait_for("!document.getElementById('ended').hidden && "
                                "!document.querySelector('#program canvas') && "
                                "document.activeElement === document.getElementById('start-again')", 30):
            raise Failure("Konec did not end the program")
        page.shot("5-ended")
        # The browser's window changes size after the end: the end text stays.
        browser.send("Emulation.setDeviceMetricsOverride", width=800, height=600, deviceScaleFactor=1, mobile=False)
        time.sleep(1)
        if browser.evaluate("document.getElementById('ended').hidden"):
            raise Failure("after Konec, a change of the window's size took the end text away")
        print(f"[{language}] Konec ends the program")
        errors = [event for event in browser.events if event.get("method") == "Runtime.exceptionThrown"]
        if errors:
            raise Failure(f"the page threw: {errors[0]['params']['exceptionDetails'].get('text')}")
    finally:
        browser.close()


def main():
    arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    site = os.path.abspath(arguments[0])
    shots = os.path.join(os.path.dirname(site), "browser-run")
    os.makedirs(shots, exist_ok=True)
    server = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    try:
        check_start_page(url, shots)
        for language, browser_language, by_keyboard in LANGUAGES:
            run_language(url, shots, language, browser_language, by_keyboard, "--write-expected" in sys.argv)
    except Failure as failure:
        print(f"browser run FAILED: {failure} (screenshots in {shots})", file=sys.stderr)
        return 1
    finally:
        server.shutdown()
    print(f"browser run passed; screenshots in {shots}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
