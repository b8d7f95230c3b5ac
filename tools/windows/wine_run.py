#!/usr/bin/python3
"""Runs the Windows program under Wine on a private Xvfb with a window
manager (openbox, as every real desktop has one) and drives it from
outside, as a student would, through XTEST keys and clicks:

  - the main page shows (Form1, its teal face);
  - keys work from the start: Tab moves the focus from "Konec" to
    "Příklady k procvičení", Space opens the selection page;
  - exercise 1 is solved by clicks: every group reads SPRÁVNĚ (green) and
    none ŠPATNĚ (red), and the result line is the one expected under a Czech
    locale, "0,0502 [1/hodina]", compared pixel for pixel with
    tools/windows/expected-result-cs.png;
  - Return held 1.5 s on the solved exercise, while the X server repeats
    it, presses the focused "Zpět na zadání příkladů" once: the selection
    page comes up once;
  - Konec ends the program with exit status 0;
  - then, started again at 150 % on a 1366 x 768 screen, exercise 3 has no
    horizontal scroll bar over its row of buttons.

  wine_run.py PROGRAM.exe [--write-expected] [--no-window-manager]

Wine gets its own prefix in the cache folder and a Czech locale compiled
there (LOCPATH), so nothing of the machine's set-up changes. Screenshots of
every step land in build-windows/wine-run/.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from Xlib import X, XK, display as xdisplay
from Xlib.ext import xtest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from page_places import (FORM1_END, FORM1_EXERCISES, FORM2_EXERCISE1, FORM2_EXERCISE3, FORM2_OPEN,  # noqa: E402
                         FORM3_BACK_TO_MAIN,
                         FORM3_CHECK, FORM3_RESULT_LINE, FORM3_RIGHT, FORM3_RIGHT_BOXES, FORM3_WRONG, RED, TEAL,
                         YELLOW, count)

HERE = os.path.dirname(os.path.abspath(__file__))
EXPECTED = os.path.join(HERE, "expected-result-cs.png")
CACHE = os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "opravitelnost")
WINE = "/usr/lib/wine/wine64"


class Failure(Exception):
    pass


def write_png(path, width, height, rgb):
    rows = b"".join(b"\0" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def read_png(path):
    """Reads the 8-bit RGB PNG files write_png makes (filter 0 on every row)."""
    with open(path, "rb") as source:
        data = source.read()
    pos, width, height, idat = 8, 0, 0, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 3 + 1
    return width, height, b"".join(raw[y * stride + 1:(y + 1) * stride] for y in range(height))


class Screen:
    def __init__(self, name):
        self.d = xdisplay.Display(name)
        self.root = self.d.screen().root

    def window(self, title):
        """The viewable window of that title: a child of the root, or inside a
        window manager's frame."""
        def find(parent, depth):
            for child in parent.query_tree().children:
                try:
                    if child.get_wm_name() == title:
                        if child.get_attributes().map_state == X.IsViewable:
                            return child
                    elif depth < 2:
                        found = find(child, depth + 1)
                        if found:
                            return found
                except Exception:
                    continue
            return None
        return find(self.root, 0)

    def wait_window(self, title, timeout=60):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = self.window(title)
            if found:
                time.sleep(1.0)  # let the first paint land
                return found
            time.sleep(0.2)
        raise Failure(f"window {title} did not show within {timeout} s")

    def origin(self, window):
        """The screen position of the window's client area (Wine's X window
        is the client area itself)."""
        place = window.translate_coords(self.root, 0, 0)
        return -place.x, -place.y

    def grab(self, x, y, width, height):
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        bgrx = image.data
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
        return bytes(rgb)

    def click(self, window, rect):
        ox, oy = self.origin(window)
        x, y = ox + rect[0] + rect[2] // 2, oy + rect[1] + rect[3] // 2
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()
        time.sleep(0.1)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()
        time.sleep(0.4)

    def keys(self, *names):
        for name in names:
            code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
            xtest.fake_input(self.d, X.KeyPress, code)
            xtest.fake_input(self.d, X.KeyRelease, code)
            self.d.sync()
            time.sleep(0.2)

    def windows(self, titles):
        """The windows of those titles, shown or not, by title."""
        found = {}
        def find(parent, depth):
            for child in parent.query_tree().children:
                try:
                    title = child.get_wm_name()
                except Exception:
                    continue
                if title in titles:
                    found[title] = child
                elif depth < 2:
                    find(child, depth + 1)
        find(self.root, 0)
        return found

    def hold(self, name, seconds, titles):
        """Holds a key down that long, the server repeating it as a real
        keyboard's would; the windows of `titles` mapped meanwhile, in order,
        and how many presses of the key reached them."""
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        watched = {window.id: title for title, window in self.windows(titles).items()}
        for window_id in watched:
            self.d.create_resource_object("window", window_id).change_attributes(
                event_mask=X.StructureNotifyMask | X.KeyPressMask)
        self.d.change_keyboard_control(auto_repeat_mode=X.AutoRepeatModeOn)
        self.d.sync()
        while self.d.pending_events():
            self.d.next_event()
        xtest.fake_input(self.d, X.KeyPress, code)
        self.d.sync()
        time.sleep(seconds)
        xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()
        time.sleep(1.0)
        mapped, presses = [], 0
        while self.d.pending_events():
            event = self.d.next_event()
            if event.type == X.MapNotify and event.window.id in watched:
                mapped.append(watched[event.window.id])
            elif event.type == X.KeyPress and event.detail == code:
                presses += 1
        return mapped, presses

    def wait_window_manager(self, timeout=30):
        check = self.d.intern_atom("_NET_SUPPORTING_WM_CHECK")
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.root.get_full_property(check, X.AnyPropertyType):
                return
            time.sleep(0.1)
        raise Failure(f"the window manager did not come up within {timeout} s")


def czech_locale(folder):
    """A compiled cs_CZ.UTF-8 for Wine, which takes the user's locale from it."""
    target = os.path.join(folder, "cs_CZ.UTF-8")
    if not os.path.isdir(target):
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["localedef", "-i", "cs_CZ", "-f", "UTF-8", target], check=True, capture_output=True)
    return folder


def start_screen(size):
    """A private Xvfb of `size` ("1280x1024"), up: the server, its name and
    the environment of a Wine program on it."""
    number = 99
    while os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    display = f":{number}"
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    environment = dict(os.environ, DISPLAY=display, WINEPREFIX=os.path.join(CACHE, "wine"), WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=", LOCPATH=czech_locale(os.path.join(CACHE, "locale")),
                       LANG="cs_CZ.UTF-8", LC_ALL="cs_CZ.UTF-8")
    environment.pop("QT_QPA_PLATFORM", None)
    for _ in range(50):
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            break
        time.sleep(0.1)
    return server, display, environment


def end_run(wine, environment, manager, config, server):
    """Ends what a run started, by process: the program, Wine's server, the
    window manager, the display."""
    if wine and wine.poll() is None:
        wine.kill()
    subprocess.run(["/usr/lib/wine/wineserver64", "-k"], env=environment,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if manager:
        manager.terminate()
        manager.wait()
    shutil.rmtree(config, ignore_errors=True)
    server.terminate()
    server.wait()


def run(program, write_expected, window_manager):
    shots = os.path.join(os.path.dirname(os.path.abspath(program)), "wine-run")
    os.makedirs(shots, exist_ok=True)
    server, display, environment = start_screen("1280x1024")
    wine = manager = None
    config = tempfile.mkdtemp(prefix="wine-run-openbox-")
    try:
        subprocess.run([WINE, "wineboot", "-i"], env=environment, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
        screen = Screen(display)
        if window_manager:
            # Its own configuration folder: the system's default set-up, none
            # of the user's.
            manager = subprocess.Popen(["openbox", "--sm-disable"], env=dict(environment, XDG_CONFIG_HOME=config),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            screen.wait_window_manager()
        wine = subprocess.Popen([WINE, os.path.abspath(program)], env=environment,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

        def shot(window, name, size):
            x, y = screen.origin(window)
            rgb = screen.grab(x, y, *size)
            write_png(os.path.join(shots, name), size[0], size[1], rgb)
            return rgb

        form1 = screen.wait_window("Form1", timeout=120)
        main_page = shot(form1, "1-main-page.png", (696, 480))
        if count(main_page, TEAL) < 696 * 480 // 2:
            raise Failure("the main page does not show its teal face")
        print("main page shows")

        screen.keys("Tab", "space")
        form2 = screen.wait_window("Form2")
        print("keys answered: Tab and Space open the selection page")
        screen.click(form2, FORM2_EXERCISE1)
        screen.click(form2, FORM2_OPEN)
        form3 = screen.wait_window("Form3")
        for box in FORM3_RIGHT_BOXES:
            screen.click(form3, box)
        screen.click(form3, FORM3_CHECK)
        shot(form3, "2-exercise1-solved.png", (929, 496))
        ox, oy = screen.origin(form3)
        for right, wrong in zip(FORM3_RIGHT, FORM3_WRONG):
            if count(screen.grab(ox + right[0], oy + right[1], right[2], right[3]), YELLOW) < 10:
                raise Failure(f"no SPRÁVNĚ at {right}")
            if count(screen.grab(ox + wrong[0], oy + wrong[1], wrong[2], wrong[3]), RED) > 0:
                raise Failure(f"ŠPATNĚ at {wrong}")
        left, top, width, height = FORM3_RESULT_LINE
        result = screen.grab(ox + left, oy + top, width, height)
        write_png(os.path.join(shots, "3-result-line.png"), width, height, result)
        if write_expected:
            write_png(EXPECTED, width, height, result)
            print(f"wrote {EXPECTED}: look at it before committing")
        elif not os.path.exists(EXPECTED):
            raise Failure("tools/windows/expected-result-cs.png is missing: run with --write-expected, "
                          "look at the picture and commit it")
        elif read_png(EXPECTED) != (width, height, result):
            raise Failure("the result line differs from tools/windows/expected-result-cs.png "
                          f"(this run's is {shots}/3-result-line.png)")
        print('exercise 1 solved by clicks: every group SPRÁVNĚ, "0,0502 [1/hodina]"')

        # Solved, the page hands the focus to "Zpět na zadání příkladů": one
        # press of Return brings the selection page, each repeat would flip
        # between it and the exercise (Windows repeats after half a second).
        mapped, presses = screen.hold("Return", 1.5, ("Form1", "Form2", "Form3"))
        if presses < 10:
            raise Failure(f"Return held 1.5 s reached the pages as {presses} presses: the server did not repeat it")
        if mapped != ["Form2"]:
            raise Failure(f"Return held 1.5 s on the solved exercise mapped {mapped}, not the selection page once")
        print(f"Return held on the solved exercise ({presses} presses, the repeats included) presses its focused "
              "button once")
        form2 = screen.wait_window("Form2")
        screen.click(form2, FORM2_OPEN)
        form3 = screen.wait_window("Form3")

        screen.click(form3, FORM3_BACK_TO_MAIN)
        form1 = screen.wait_window("Form1")
        screen.click(form1, FORM1_END)
        status = wine.wait(timeout=30)
        if status != 0:
            raise Failure(f"Konec ended the program with status {status}")
        print("Konec ends it with status 0")
        return 0
    except (Failure, subprocess.TimeoutExpired) as problem:
        print(f"wine run failed: {problem}", file=sys.stderr)
        if wine and wine.poll() is not None and wine.stdout:
            sys.stderr.write(wine.stdout.read().decode(errors="replace"))
        return 1
    finally:
        end_run(wine, environment, manager, config, server)


def set_dpi(environment, dpi):
    """Windows' display scale for the prefix's user: 96 is 100 %, 144 is 150 %."""
    subprocess.run([WINE, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                    "/d", str(dpi), "/f"], env=environment, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    subprocess.run(["/usr/lib/wine/wineserver64", "-w"], env=environment, timeout=120)


def run_at_150_percent(program):
    """Exercise 3 on a laptop's 1366 x 768 at 150 %: shrunk to the screen, it
    has the vertical scroll bar and no horizontal one (the page's margin
    gives the few pixels the vertical bar takes), so no bar hides its row of
    buttons. Its bottom-left corner shows the page's teal, not a bar."""
    server, display, environment = start_screen("1366x768")
    wine = manager = None
    config = tempfile.mkdtemp(prefix="wine-run-openbox-")
    scaled = lambda rect: tuple(round(value * 1.5) for value in rect)  # noqa: E731
    try:
        set_dpi(environment, 144)
        screen = Screen(display)
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=dict(environment, XDG_CONFIG_HOME=config),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        screen.wait_window_manager()
        wine = subprocess.Popen([WINE, os.path.abspath(program)], env=environment,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        screen.click(screen.wait_window("Form1", timeout=120), scaled(FORM1_EXERCISES))
        form2 = screen.wait_window("Form2")
        screen.click(form2, scaled(FORM2_EXERCISE3))
        screen.click(form2, scaled(FORM2_OPEN))
        form5 = screen.wait_window("Form5")
        ox, oy = screen.origin(form5)
        size = form5.get_geometry()
        corner = screen.grab(ox, oy + size.height - 12, 40, 12)
        shots = os.path.join(os.path.dirname(os.path.abspath(program)), "wine-run")
        write_png(os.path.join(shots, "4-exercise3-at-150.png"), size.width, size.height,
                  screen.grab(ox, oy, size.width, size.height))
        if count(corner, TEAL) < 40 * 12 // 2:
            raise Failure(f"at 150 % on 1366 x 768 exercise 3 ({size.width} x {size.height}) has a horizontal "
                          "scroll bar over its row of buttons")
        print("exercise 3 at 150 % on 1366 x 768: no horizontal bar over its buttons")
        return 0
    except (Failure, subprocess.TimeoutExpired) as problem:
        print(f"wine run failed: {problem}", file=sys.stderr)
        return 1
    finally:
        try:
            if wine and wine.poll() is None:
                wine.kill()
                wine.wait()
            set_dpi(environment, 96)  # as the other runs expect the prefix
        finally:
            end_run(wine, environment, manager, config, server)


if __name__ == "__main__":
    options = sys.argv[2:]
    if len(sys.argv) < 2 or any(option not in ("--write-expected", "--no-window-manager") for option in options):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    status = run(sys.argv[1], "--write-expected" in options, "--no-window-manager" not in options)
    sys.exit(status or run_at_150_percent(sys.argv[1]))
