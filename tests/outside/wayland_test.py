"""The real program on a Wayland desktop: GNOME's compositor (mutter),
nested in a window of its own on a virtual X display, with Xwayland (a
GNOME session on Wayland, as Debian 12 starts it) and without (a desktop
with Wayland alone). It is driven through XTEST on the outer display, as a
student's hands reach the compositor; its Xwayland display is read like any
X display.

  wayland_test.py PROGRAM
"""
import glob
import os
import re
import sys
import time
import types
import unittest

from Xlib import X

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outside_test  # noqa: E402
import xdriver  # noqa: E402
from desktop_test import KEYS_AFTER_IT, PASTE_WAIT  # noqa: E402
from outside_test import (DESIGNED, EXERCISES, EXERCISE_OF_RADIO, KONEC, OPEN_EXERCISE, RADIOS,  # noqa: E402
                          SELECTION_BACK, TO_SELECTION)

SOCKET = "wayland-opravitelnost"
# mutter is up, with its Xwayland display, within seconds.
COMPOSITOR_UP_WITHIN = 30.0
# Pixels as the X server gives them (blue, green, red): every page's teal,
# and the lime of the selection page's task texts, which the main page lacks.
TEAL = b"\x80\x80\x00"
LIME = b"\x00\xff\x00"


def child_process(parent, name):
    """The process `name` that `parent` started (its pid alone), or None."""
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                text = stat.read()
        except (FileNotFoundError, ProcessLookupError):
            continue
        if text[text.index("(") + 1:text.rindex(")")] == name and int(text.rsplit(")", 1)[1].split()[1]) == parent:
            return types.SimpleNamespace(pid=int(entry))
    return None


class NestedMutter:
    """mutter as a Wayland compositor in a window of its own on Xvfb, its
    screen as large as the window, with Xwayland or without. `env` is the
    environment of a program started in its session."""

    def __init__(self, xwayland, width=1280, height=1024):
        self.outer = xdriver.Desktop(width, height, window_manager=None)
        outer = self.outer
        argv = ["mutter", "--nested", "--wayland", f"--wayland-display={SOCKET}"] + ([] if xwayland else ["--no-x11"])
        self.mutter = outer._start(argv, "mutter", {"DBUS_SESSION_BUS_ADDRESS": outer.session_bus(),
                                                   "MUTTER_DEBUG_DUMMY_MODE_SPECS": f"{width}x{height}"})
        runtime = outer.env["XDG_RUNTIME_DIR"]
        self.x_display = self.authority = self.window = self.xwayland = None

        def up():
            if self.mutter.poll() is not None:
                raise RuntimeError(f"mutter ended at start: {self.log()[-2000:]}")
            shown = [window for window in outer.root.query_tree().children
                     if window.get_attributes().map_state == X.IsViewable]
            if xwayland and not self.x_display:
                named = re.search(r"Using public X11 display (:\d+)", self.log())
                authority = glob.glob(os.path.join(runtime, ".mutter-Xwaylandauth.*"))
                if named and authority:
                    self.x_display, self.authority = named.group(1), authority[0]
            if xwayland and not self.xwayland:
                self.xwayland = child_process(self.mutter.pid, "Xwayland")
            self.window = shown[0] if shown else None
            return os.path.exists(os.path.join(runtime, SOCKET)) and self.window and \
                (not xwayland or self.x_display and self.xwayland)

        if not xdriver.wait_until(up, COMPOSITOR_UP_WITHIN):
            raise RuntimeError(f"mutter did not come up: {self.log()[-2000:]}")
        origin = self.window.get_geometry()
        if (origin.x, origin.y) != (0, 0):
            raise RuntimeError(f"mutter's window is at {origin.x}, {origin.y}")
        # The keys go to the compositor's window, whatever is under the pointer.
        outer.x.set_input_focus(self.window, X.RevertToParent, X.CurrentTime)
        outer.x.sync()
        self.env = {name: value for name, value in outer.env.items() if name != "DISPLAY"}
        self.env.update({"WAYLAND_DISPLAY": SOCKET, "XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "GNOME"})
        if xwayland:
            self.env.update({"DISPLAY": self.x_display, "XAUTHORITY": self.authority})

    def log(self):
        with open(os.path.join(self.outer.folder, "mutter.log"), errors="replace") as log:
            return log.read()

    def launch(self, program, extra_env=None):
        return xdriver.Program([program], {**self.env, **(extra_env or {})}, self.outer.folder)

    def pixel(self, x, y):
        """The colour of one pixel of the compositor's screen (blue, green, red)."""
        return self.window.get_image(x, y, 1, 1, X.ZPixmap, 0xffffffff).data[:3]

    def shows(self, colour):
        """True while some pixel of the compositor's screen has this colour."""
        size = self.window.get_geometry()
        data = self.window.get_image(0, 0, size.width, size.height, X.ZPixmap, 0xffffffff).data
        found = data.find(colour)
        while found >= 0 and found % 4:
            found = data.find(colour, found + 1)
        return found >= 0

    def until_shown(self, program, colour):
        """True once the colour shows on the compositor's screen, False if
        the program ends first or it does not show within 30 s."""
        return xdriver.wait_until(lambda: program.status() is not None or self.shows(colour), 30) and \
            program.status() is None

    def close(self):
        self.outer.close()


class XwaylandDesktop(xdriver.Desktop):
    """The nested compositor's Xwayland display, read as a desktop of its
    own (mutter is its window manager); input goes to the compositor's
    window on the outer display, whose origin is the screen's."""

    def __init__(self, session):
        self.session, self.outer = session, session.outer
        self.folder, self.env, self.processes = session.outer.folder, session.env, []
        self.last_wait, self.server, self.bus = "", None, None
        self.width, self.height = session.outer.width, session.outer.height
        self.name, self.authority = session.x_display, session.authority
        # The X server the pages talk to, whose idleness settle() reads.
        self.xvfb = session.xwayland
        self.x = xdriver.open_display(self.name, self.authority)
        self.root = self.x.screen().root
        self.wm, self.answers_frame_requests = session.mutter, False
        self.atoms = {name: self.x.intern_atom(name) for name in xdriver.ATOM_NAMES}
        self.mailbox = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)

    def move(self, x, y):
        self.outer.move(x, y)

    def button(self, x, y, number=1):
        self.outer.button(x, y, number)

    def click_control(self, title, left, top, width, height, number=1):
        """Clicks a control once the compositor shows its page whole, as a
        student clicks what is on the screen: mutter brings a page in scaled
        down and faded for a quarter of a second, and a click meanwhile
        lands beside the control."""
        x, y, w, h = self.client_rect(title)
        corners = [(x + 1, y + 1), (x + w - 2, y + 1), (x + 1, y + h - 2), (x + w - 2, y + h - 2)]
        if not xdriver.wait_until(lambda: all(self.session.pixel(*c) == TEAL for c in corners), 10):
            raise AssertionError(f"{title} never showed whole on the compositor's screen")
        super().click_control(title, left, top, width, height, number)

    def key(self, name, *modifiers):
        self.outer.key(name, *modifiers)

    def close(self):
        if self.server:
            self.server.stop()
        self.x.close()


class Fixture(unittest.TestCase):
    def setUp(self):
        self.sessions = []
        self.addCleanup(lambda: [session.close() for session in reversed(self.sessions)])

    def compositor(self, xwayland):
        session = NestedMutter(xwayland)
        self.sessions.append(session)
        return session

    def launch(self, session, extra_env=None):
        program = session.launch(outside_test.PROGRAM, extra_env)
        self.addCleanup(program.end)
        return program


class AGnomeSessionOnWayland(Fixture):
    """GNOME on Wayland with Xwayland, Qt's Wayland plugin installed and no
    platform chosen by the user: every page opens at its designed place,
    one the student moved comes back where it was left, a maximised one is
    restored to its place, and the program says nothing."""

    def test_pages_keep_their_places(self):
        session = self.compositor(xwayland=True)
        program = self.launch(session)
        # The pages are X11 windows on Xwayland: Qt would take Wayland.
        desk = XwaylandDesktop(session)
        self.sessions.append(desk)
        self.assertTrue(desk.wait_for_page(program, "Form1"),
                        f"the main page never came up on Xwayland ({desk.last_wait}) {program.errors()}")

        def press(page, control):
            desk.click_control(page, *control)
            return desk.settle(program)

        self.assertEqual(desk.outer_rect("Form1"), DESIGNED["Form1"])
        self.assertEqual(press("Form1", TO_SELECTION), ["Form2"])
        self.assertEqual(desk.outer_rect("Form2"), DESIGNED["Form2"])
        for radio, page in enumerate(EXERCISE_OF_RADIO):
            press("Form2", RADIOS[radio])
            self.assertEqual(press("Form2", OPEN_EXERCISE), [page])
            self.assertEqual(desk.outer_rect(page), DESIGNED[page], page)
            self.assertEqual(press(page, EXERCISES[page][2]), ["Form2"])
        desk.pages()["Form2"].configure(x=120, y=60, width=720, height=560)
        desk.x.sync()
        desk.settle(program)
        left = desk.outer_rect("Form2")
        self.assertNotEqual(left, DESIGNED["Form2"])
        self.assertEqual(press("Form2", SELECTION_BACK), ["Form1"])
        self.assertEqual(press("Form1", TO_SELECTION), ["Form2"])
        self.assertEqual(desk.outer_rect("Form2"), left, "a moved page, shown again")
        maximised = ("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ")
        desk.ask_for_window_state("Form2", True, maximised)
        self.assertTrue(xdriver.wait_until(lambda: set(maximised) <= desk.window_state("Form2"), 10))
        press("Form2", RADIOS[0])
        self.assertEqual(press("Form2", OPEN_EXERCISE), ["Form3"])
        self.assertEqual(press("Form3", EXERCISES["Form3"][2]), ["Form2"])
        desk.ask_for_window_state("Form2", False, maximised)
        self.assertTrue(xdriver.wait_until(lambda: not set(maximised) & desk.window_state("Form2"), 10))
        desk.settle(program)
        self.assertEqual(desk.outer_rect("Form2"), left, "a maximised page, restored after a trip away")
        self.assertEqual(press("Form2", SELECTION_BACK), ["Form1"])
        desk.click_control("Form1", *KONEC)
        self.assertEqual(program.wait(30), 0, program.errors())
        self.assertEqual(program.errors(), "")


def absent_display():
    """The name of an X display that is not there."""
    number = next(number for number in range(4999, 5999) if not os.path.exists(f"/tmp/.X11-unix/X{number}")
                  and not os.path.exists(f"/tmp/.X{number}-lock"))
    return f":{number}"


class AWaylandOnlyDesktop(Fixture):
    """A compositor without Xwayland: the program runs on Wayland, says
    nothing, and ends with status 0 by "Konec", which has the focus at
    start (Space presses it); also where the session still names an X
    display that is not there."""

    def test_the_program_runs_and_ends_quietly(self):
        for what, extra_env in (("no X display", {}), ("an X display named but gone", {"DISPLAY": absent_display()})):
            with self.subTest(what):
                session = self.compositor(xwayland=False)
                program = self.launch(session, extra_env)
                self.assertTrue(session.until_shown(program, TEAL), f"the main page never came up {program.errors()}")
                session.outer.key("space")
                self.assertEqual(program.wait(30), 0, program.errors())
                self.assertEqual(program.errors(), "")
                session.close()
                self.sessions.remove(session)


class PasteOnWayland(Fixture):
    """The user chose Qt's Wayland plugin; the clipboard's owner (an X11
    program here, whose clipboard mutter hands on) has stopped answering:
    a paste asks it once and the page answers again after the same short
    wait as on X11."""

    def start(self):
        """The program on Wayland, the session's Xwayland display read as a
        desktop, and the keys that reach the compositor."""
        session = self.compositor(xwayland=True)
        self.program = self.launch(session, {"QT_QPA_PLATFORM": "wayland"})
        self.assertTrue(session.until_shown(self.program, TEAL), f"the main page never came up {self.program.errors()}")
        self.session, self.keys = session, session.outer
        self.xdesk = XwaylandDesktop(session)
        self.sessions.append(self.xdesk)

    def into_the_first_task_box(self):
        """By keys alone (Wayland tells no one where the pages are): to the
        selection page, then into its first task box."""
        self.keys.key("Tab")
        self.keys.key("Return")
        self.assertTrue(self.session.until_shown(self.program, LIME),
                        f"the selection page never came up {self.program.errors()}")
        self.keys.key("Tab")

    def test_a_paste_of_text_inserts_it(self):
        self.start()
        marker = "vloženo-žluťoučký"
        self.xdesk.offer_text(marker)
        self.into_the_first_task_box()
        for key in (("Home", "Control_L"), ("v", "Control_L"), ("a", "Control_L"), ("c", "Control_L")):
            self.keys.key(*key)
        clipboard = self.xdesk.atoms["CLIPBOARD"]
        self.assertTrue(xdriver.wait_until(
            lambda: self.xdesk.x.get_selection_owner(clipboard).id != self.xdesk.server.window.id, 30),
            "the copy never took the clipboard")
        text = self.xdesk.clipboard_text()
        self.assertIsNotNone(text, "nothing copied back")
        self.assertTrue(text.startswith(marker + "Určete"), repr(text[:60]))

    def test_a_paste_from_an_owner_that_never_answers_asks_once(self):
        self.start()
        program, keys, xdesk = self.program, self.keys, self.xdesk
        owner = xdriver.SilentSelectionOwner(xdesk, lists_targets=True)
        self.addCleanup(owner.stop)
        self.assertTrue(xdriver.wait_until(lambda: owner.listed > 0, 30), "mutter never took the X11 clipboard")
        self.into_the_first_task_box()
        begun = time.monotonic()
        keys.key("v", "Control_L")
        # (mutter asks the owner itself for the text once, to keep it should
        # the owner end: only what came after the paste counts.)
        pasted = lambda: [target for when, target in owner.asked if when >= begun]  # noqa: E731
        self.assertTrue(xdriver.wait_until(lambda: pasted(), 30), "the paste never asked the owner")
        # Handled once the paste has given up: the copy makes the program
        # the clipboard's owner, and mutter takes X11's clipboard from ours.
        keys.key("a", "Control_L")
        keys.key("c", "Control_L")
        xdriver.wait_until(lambda: owner.lost_at is not None, 30)
        self.assertIsNone(program.status(), program.errors())
        self.assertIsNotNone(owner.lost_at, "the page never answered")
        self.assertEqual(len(pasted()), 1, f"the paste asked the owner for {pasted()}")
        # From the paste's request to the copy that took the clipboard over:
        # Qt's Wayland plugin waits for the owner as long as the program's
        # X11 paste does.
        frozen = owner.lost_at - min(when for when, _ in owner.asked if when >= begun)
        self.assertLess(frozen, PASTE_WAIT + KEYS_AFTER_IT,
                        f"the page answered {frozen:.2f} s after the paste asked the owner")


if __name__ == "__main__":
    outside_test.PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
