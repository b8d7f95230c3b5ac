"""The real program under the window managers of the desktops students run
(openbox; xfwm4 of Xfce; kwin_x11 of KDE Plasma on X11; mutter of GNOME on
X11; icewm; fluxbox), each with its own defaults, driven from another
process: where the main page first shows, and a page's window state and
place across a move to another page and back.

  window_managers_test.py PROGRAM
  WINDOW_MANAGERS="icewm fluxbox" window_managers_test.py PROGRAM   those alone
"""
import os
import sys
import threading
import unittest

from Xlib import X, display as xdisplay
from Xlib.ext import record

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outside_test  # noqa: E402
import xdriver  # noqa: E402
from outside_test import DESIGNED, EXERCISES, SELECTION_BACK, TO_SELECTION  # noqa: E402

WINDOW_MANAGERS = tuple(os.environ.get("WINDOW_MANAGERS", "openbox xfwm4 kwin_x11 mutter icewm fluxbox").split())
X_CreateWindow, X_PutImage = 1, 72
# A window manager takes a request for a window state within milliseconds.
STATE_TAKEN_WITHIN = 10.0


class Fixture(unittest.TestCase):
    def setUp(self):
        self.session = None
        self.addCleanup(lambda: self.session and self.session.close())

    def start(self, window_manager):
        if self.session:
            self.session.close()
        self.session = outside_test.Session(window_manager=window_manager)
        self.desk = self.session.desk
        self.session.start()

    def there_and_back(self, page):
        """To exercise 1 from the selection page and back again."""
        s = self.session
        self.assertEqual(s.open_exercise(0), ["Form3"])
        self.assertEqual(s.press("Form3", EXERCISES["Form3"][2]), [page])


class WindowStateAcrossAMove(Fixture):
    """The selection page maximised (or full screen), left for exercise 1
    and come back to: it comes back in that state, and restoring it gives
    back the place and size it had before; after the next trip it is still
    there, in the normal state."""

    STATES = (("maximised", ("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ")),
              ("full screen", ("_NET_WM_STATE_FULLSCREEN",)))

    def until_state(self, states, present):
        """True once the window manager has added (or removed) the states
        and the program has answered."""
        wanted = set(states)
        taken = xdriver.wait_until(lambda: (wanted <= self.desk.window_state("Form2")) == present, STATE_TAKEN_WITHIN)
        self.session.shown()
        return taken

    def test_a_page_comes_back_in_its_state_and_is_restored_to_its_place(self):
        for window_manager in WINDOW_MANAGERS:
            for name, states in self.STATES:
                with self.subTest(window_manager=window_manager, state=name):
                    self.start(window_manager)
                    desk = self.desk
                    self.assertEqual(self.session.press("Form1", TO_SELECTION), ["Form2"])
                    normal = desk.outer_rect("Form2")
                    self.assertEqual(normal, DESIGNED["Form2"])
                    desk.ask_for_window_state("Form2", True, states)
                    self.assertTrue(self.until_state(states, True), f"{name}: not taken, {desk.window_state('Form2')}")
                    self.there_and_back("Form2")
                    self.assertLessEqual(set(states), desk.window_state("Form2"), f"{name} when it came back")
                    desk.ask_for_window_state("Form2", False, states)
                    self.assertTrue(self.until_state(states, False), f"still {name}: {desk.window_state('Form2')}")
                    self.assertEqual(desk.outer_rect("Form2"), normal, "restored")
                    self.there_and_back("Form2")
                    self.assertEqual((desk.outer_rect("Form2"), set(states) & desk.window_state("Form2")),
                                     (normal, set()), "after the next trip")

    def test_a_moved_and_resized_page_comes_back_so(self):
        for window_manager in WINDOW_MANAGERS:
            with self.subTest(window_manager=window_manager):
                self.start(window_manager)
                s, desk = self.session, self.desk
                self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
                desk.pages()["Form2"].configure(x=120, y=60, width=720, height=560)
                desk.x.sync()
                s.shown()
                left = desk.outer_rect("Form2")
                self.assertNotEqual(left, DESIGNED["Form2"])
                self.assertEqual(s.press("Form2", SELECTION_BACK), ["Form1"])
                self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
                self.assertEqual(desk.outer_rect("Form2"), left, "back from the main page")
                self.there_and_back("Form2")
                self.assertEqual(desk.outer_rect("Form2"), left, "back from exercise 1")


class Drawing:
    """Records, through the X server's RECORD extension, what every client
    draws into windows (PutImage, MIT-SHM's ShmPutImage: a page's frames)
    and the size each window has when it does: as it was created, then as
    every ConfigureNotify told its owner. In the server's own order."""

    def __init__(self, display_name):
        self.x = xdisplay.Display(display_name)  # the recording's own
        self.control = xdisplay.Display(display_name)
        shm = self.control.query_extension("MIT-SHM")
        self.shm = shm.major_opcode if shm.present else None
        self.sizes = {}  # window id -> sizes from its creation on, in order
        self.drawn = {}  # window id -> its size at each drawing, in order
        self.failure = None
        self.context = self.control.record_create_context(0, [record.AllClients], [{
            "core_requests": (X_CreateWindow, X_PutImage), "core_replies": (0, 0),  # a range of them
            "ext_requests": (self.shm or 0, self.shm or 0, 3, 3), "ext_replies": (0, 0, 0, 0),
            "delivered_events": (X.ConfigureNotify, X.ConfigureNotify), "device_events": (0, 0),
            "errors": (0, 0), "client_started": False, "client_died": False}])
        self.control.sync()
        self.started = False
        self.thread = threading.Thread(target=self._record, daemon=True)
        self.thread.start()
        if not xdriver.wait_until(lambda: self.started or self.failure, 10) or self.failure:
            raise RuntimeError(f"the recording did not start: {self.failure}")

    def _record(self):
        try:
            self.x.record_enable_context(self.context, self._note)
        except Exception as problem:  # told by the test, never silently lost
            self.failure = repr(problem)

    def _note(self, reply):
        if reply.category == record.StartOfData:
            self.started = True
            return
        data = reply.data
        number = lambda at, size: int.from_bytes(data[at:at + size], "little")  # noqa: E731
        at = 0
        while at + 4 <= len(data):
            if reply.category == record.FromClient:  # requests, each as long as it says
                length = number(at + 2, 2) * 4
                if length == 0:
                    return
                if data[at] == X_CreateWindow:
                    self.sizes[number(at + 4, 4)] = [(number(at + 16, 2), number(at + 18, 2))]
                elif data[at] == X_PutImage or (data[at] == self.shm and data[at + 1] == 3):
                    drawable = number(at + 4, 4)
                    if drawable in self.sizes:
                        self.drawn.setdefault(drawable, []).append(self.sizes[drawable][-1])
            elif reply.category == record.FromServer:  # events, 32 bytes each
                length = 32
                if data[at] & 0x7f == X.ConfigureNotify:
                    window, size = number(at + 8, 4), (number(at + 20, 2), number(at + 22, 2))
                    if window in self.sizes and self.sizes[window][-1] != size:
                        self.sizes[window].append(size)
            else:
                return
            at += length

    def stop(self):
        if self.thread.is_alive():
            self.control.record_disable_context(self.context)
            self.control.sync()
            self.thread.join(5)
            self.control.record_free_context(self.context)
            self.control.close()
            self.x.close()


class FirstShow(unittest.TestCase):
    """The main page opens at its designed outer place and size, and the
    program draws it only at its final size: it does not show larger by
    the title bar and shrink a moment later, nor end a title bar off its
    place.
    Several starts under each window manager, since where the page ended
    depended on which of two events came first."""

    STARTS = 4

    def test_the_main_page_is_drawn_only_at_its_final_size_and_place(self):
        for window_manager in WINDOW_MANAGERS:
            for start in range(1, self.STARTS + 1):
                with self.subTest(window_manager=window_manager, start=start):
                    self.start_once(window_manager)

    def start_once(self, window_manager):
        desk = xdriver.Desktop(window_manager=window_manager)
        program = drawing = None
        try:
            drawing = Drawing(desk.name)
            program = desk.launch(outside_test.PROGRAM)
            self.assertTrue(desk.wait_for_page(program, "Form1"), desk.last_wait)
            window = desk.pages()["Form1"].id
            final = desk.client_rect("Form1")[2:]
            drawing.stop()
            self.assertIsNone(drawing.failure)
            drawn = drawing.drawn.get(window, [])
            self.assertTrue(drawn, "the main page was never drawn")
            self.assertEqual((sorted(set(drawn)), desk.outer_rect("Form1")), ([final], DESIGNED["Form1"]),
                             f"drawn at these sizes, in order: {drawn}; given {drawing.sizes.get(window)}")
        finally:
            if drawing:
                drawing.stop()
            if program:
                program.end()
            desk.close()


if __name__ == "__main__":
    outside_test.PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
