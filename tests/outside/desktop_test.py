"""The real program against what a desktop does around it, driven from
another process: drags out of the task boxes, a clipboard owner that never
answers, a screen that changes size while the program runs, other window
managers, a session without a runtime folder.

  desktop_test.py PROGRAM
"""
import os
import sys
import time
import unittest

from Xlib import X, XK
from Xlib.ext import xtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outside_test  # noqa: E402
import xdriver  # noqa: E402
from outside_test import (DESIGNED, EXERCISES, EXERCISE_OF_RADIO, KONEC, SELECTION_BACK,  # noqa: E402
                          SELECTION_MEMOS, TO_SELECTION)

FIRST_MEMO, SECOND_MEMO = SELECTION_MEMOS[0], SELECTION_MEMOS[1]


class Fixture(unittest.TestCase):
    """A fresh desktop and program for each start(); closed at the end."""

    def setUp(self):
        self.session = None
        self.addCleanup(lambda: self.session and self.session.close())

    def start(self, width=1280, height=1024, window_manager=None, extra_env=None):
        if self.session:
            self.session.close()
        self.session = outside_test.Session(width, height)
        self.desk = self.session.desk
        if window_manager:
            xdriver.replace_window_manager(self.desk, [window_manager, "--replace"], window_manager)
        self.session.start(extra_env)

    def assertRunning(self, what):
        status = self.session.program.status()
        self.assertIsNone(status, f"{what}: the program ended with {status}\n{self.session.program.errors()}")

    def memo_text(self, page, memo):
        """The whole text of a task box, read back through the clipboard
        once the program has taken it over."""
        clipboard = self.desk.atoms["CLIPBOARD"]
        self.desk.mailbox.set_selection_owner(clipboard, X.CurrentTime)
        self.desk.x.sync()
        self.click(page, memo)
        self.desk.key("a", "Control_L")
        self.desk.key("c", "Control_L")
        end = time.monotonic() + 10
        while self.desk.x.get_selection_owner(clipboard).id == self.desk.mailbox.id and time.monotonic() < end:
            time.sleep(0.01)
        self.session.shown()
        return self.desk.clipboard_text()

    def click(self, page, control, number=1):
        """A click, handled before anything else is sent: a key sent right
        after a click can overtake it under openbox."""
        self.desk.click_control(page, *control, number)
        self.session.shown()

    def to_screen(self, page, x, y):
        left, top, _, _ = self.desk.client_rect(page)
        return left + x, top + y

    def assertPageAnswers(self, what):
        """The pointer is free and the page's buttons work."""
        self.assertRunning(what)
        self.assertFalse(xdriver.pointer_grabbed(self.desk), f"{what}: the pointer is still grabbed")
        self.assertEqual(self.session.press("Form2", SELECTION_BACK), ["Form1"], what)
        self.assertEqual(self.session.press("Form1", TO_SELECTION), ["Form2"], what)


class DragOutOfATaskBox(Fixture):
    """Task text selected, pressed on and dragged out of its box: once the
    button is up no drag runs, the pointer is free and the page answers."""

    # (what, where the press lands in the box, the path in client
    # coordinates of the selection page, whether the text should move to the
    # second box)
    def cases(self):
        left, top, width, height = FIRST_MEMO
        first_row, last_row = (left + 40, top + 9), (left + 40, top + height - 12)
        below = SECOND_MEMO[1] - 3  # between the two boxes
        return [
            ("up out of the first row, in steps", first_row,
             [(first_row[0], first_row[1] - step) for step in range(2, 40, 4)], False),
            ("down out of the last row, in steps", last_row,
             [(last_row[0], y) for y in range(last_row[1] + 2, below + 1, 2)], False),
            ("one quick move onto the page", first_row, [(left + width // 2, top + height + 150)], False),
            ("one quick move off the page", first_row, [(-120, -80)], False),
            ("into the next box", first_row,
             [(first_row[0] + step, first_row[1] + 8 * step) for step in range(1, 9)]
             + [(SECOND_MEMO[0] + 60, SECOND_MEMO[1] + 20)] * 3, True),
        ]

    def test_no_drag_outlives_the_button(self):
        for what, press, path, moves in self.cases():
            with self.subTest(what):
                self.start()
                s = self.session
                self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
                first, second = self.memo_text("Form2", FIRST_MEMO), self.memo_text("Form2", SECOND_MEMO)
                self.click("Form2", FIRST_MEMO)
                self.desk.key("a", "Control_L")
                s.shown()
                xdriver.drag(self.desk, [self.to_screen("Form2", *point) for point in [press] + path])
                # Long enough for the box's auto-scroll to have fired a few
                # times had it been left running.
                time.sleep(0.6)
                s.shown()
                self.assertPageAnswers(what)
                after_first = self.memo_text("Form2", FIRST_MEMO)
                after_second = self.memo_text("Form2", SECOND_MEMO)
                if moves:
                    self.assertIn(first, after_second, f"{what}: the text did not arrive")
                    self.assertNotIn(first, after_first or "", f"{what}: the text was copied, not moved")
                else:
                    self.assertEqual((after_first, after_second), (first, second), what)


# How long a paste waits for the clipboard's owner (kPasteWait in
# toolkit/platform.h), and what the keys queued behind it may take besides.
PASTE_WAIT = 1.0
KEYS_AFTER_IT = 0.25


class PasteFromAnOwnerThatNeverAnswers(Fixture):
    """The clipboard's owner hangs: each paste asks it once and the page
    answers again after the program's own limit (five or ten seconds
    before it had one)."""

    def test_each_paste_asks_once_and_waits_briefly(self):
        self.start()
        s = self.session
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        pastes = (("Ctrl+V", lambda: self.desk.key("v", "Control_L")),
                  ("Shift+Insert", lambda: self.desk.key("Insert", "Shift_L")),
                  ("middle click", lambda: self.desk.click_control("Form2", *FIRST_MEMO, 2)))
        for name, paste in pastes:
            self.click("Form2", FIRST_MEMO)
            owner = xdriver.SilentSelectionOwner(self.desk)
            try:
                begun = time.monotonic()
                paste()
                # Once the program has asked, a copy: it is handled only once
                # the paste has given up, and makes the program the
                # clipboard's owner. (Sent at once, the keys could overtake
                # the middle click.)
                while owner.requests == 0 and time.monotonic() < begun + 30:
                    time.sleep(0.01)
                self.desk.key("a", "Control_L")
                self.desk.key("c", "Control_L")
                while owner.lost_at is None and time.monotonic() < begun + 30:
                    time.sleep(0.01)
                s.shown()
                self.assertRunning(name)
                self.assertIsNotNone(owner.lost_at, f"{name}: the page never answered")
                self.assertEqual(owner.requests, 1, f"{name}: the owner was asked {owner.requests} times")
                # From the request to the copy that took the clipboard over.
                frozen = owner.lost_at - owner.asked_at
                self.assertLess(frozen, PASTE_WAIT + KEYS_AFTER_IT,
                                f"{name}: the page answered {frozen:.2f} s after it asked the owner")
            finally:
                owner.stop()

    def test_a_nul_and_invalid_utf8_go_in_without_the_nul(self):
        self.start()
        s = self.session
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        self.click("Form2", FIRST_MEMO)
        xdriver.offer_bytes(self.desk, b"ab\x00c\xffd\x00")
        self.desk.key("Home", "Control_L")
        self.desk.key("v", "Control_L")
        # Keys are handled in order: once the selection of all the text has
        # taken the primary selection over, the paste before it is done.
        self.desk.key("a", "Control_L")
        end = time.monotonic() + 10
        while self.desk.x.get_selection_owner(self.desk.atoms["PRIMARY"]).id == self.desk.server.window.id \
                and time.monotonic() < end:
            time.sleep(0.01)
        text = self.memo_text("Form2", FIRST_MEMO)
        self.assertIsNotNone(text)
        self.assertTrue(text.startswith("abc\ufffdd"), repr(text[:20]))
        self.assertNotIn("\x00", text)


# The most characters a task box holds (MemoWidget::kMostCharacters in
# toolkit/qt/memo_widget.h).
MOST_IN_A_TASK_BOX = 10000


class AnOverLargePaste(Fixture):
    """A megabyte of text pasted into a task box (a whole document copied by
    mistake): the box takes what fits and says why in a tool tip, keeps
    what was typed before, and the page answers at once: before, the paste
    froze it for seconds and every key after it took as long again."""

    def tool_tips_shown(self):
        """The mapped windows that call themselves tool tips."""
        kind, tip = self.desk.x.intern_atom("_NET_WM_WINDOW_TYPE"), self.desk.x.intern_atom("_NET_WM_WINDOW_TYPE_TOOLTIP")
        shown = []
        for window in self.desk.root.query_tree().children:
            value = window.get_full_property(kind, X.AnyPropertyType)
            if value and tip in value.value and window.get_attributes().map_state == X.IsViewable:
                shown.append(window)
        return shown

    def test_the_box_takes_what_fits_and_says_why(self):
        self.start()
        s = self.session
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        before = self.memo_text("Form2", FIRST_MEMO)
        self.desk.key("End", "Control_L")
        self.desk.key("x")
        pasted = "".join(f"řádek {n:07d} dokumentu\n" for n in range(40000))  # a megabyte and more
        self.desk.offer_text(pasted)
        self.desk.key("v", "Control_L")
        s.shown()
        self.assertRunning("after the paste")
        self.assertTrue(self.tool_tips_shown(), "no tool tip says why the paste was cut")
        text = self.memo_text("Form2", FIRST_MEMO)
        self.assertIsNotNone(text, "the page did not answer a copy after the paste")
        self.assertEqual(len(text), MOST_IN_A_TASK_BOX)
        self.assertTrue(text.startswith(before + "x" + pasted[:50]), repr(text[:len(before) + 60]))
        self.assertEqual(text, (before + "x" + pasted)[:MOST_IN_A_TASK_BOX])
        self.assertPageAnswers("after the paste")


def fitted(outer, width, height):
    """Where a page with this outer rectangle opens on a screen of this size:
    moved in the least, and shrunk only where it is larger."""
    left, top, page_width, page_height = outer
    page_width, page_height = min(page_width, width), min(page_height, height)
    return (max(0, min(left, width - page_width)), max(0, min(top, height - page_height)), page_width, page_height)


class AScreenThatShrinks(Fixture):
    """1280 x 1024 becomes 800 x 600 while the program runs, every page shown
    before: those that no longer fit are moved and shrunk in as at a first
    show on that screen; the one the student placed where it still fits
    stays there."""

    def test_pages_that_no_longer_fit_are_moved_in(self):
        self.start()
        s = self.session
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        for radio, page in enumerate(EXERCISE_OF_RADIO):
            self.assertEqual(s.open_exercise(radio), [page])
            self.assertEqual(s.press(page, EXERCISES[page][2]), ["Form2"])
        self.desk.pages()["Form2"].configure(x=30, y=40)
        self.desk.x.sync()
        s.shown()
        # Where the window manager puts it depends on the gravity the page
        # asks for; all that matters is that it moved and still fits.
        placed = self.desk.outer_rect("Form2")
        self.assertNotEqual(placed, fitted(DESIGNED["Form2"], 800, 600))
        self.assertTrue(placed[0] + placed[2] <= 800 and placed[1] + placed[3] <= 600, placed)
        xdriver.set_screen_size(self.desk, 800, 600)
        time.sleep(0.5)
        s.shown()
        self.assertEqual(self.desk.outer_rect("Form2"), placed, "the placed page that still fits")
        for radio, page in enumerate(EXERCISE_OF_RADIO):
            self.assertEqual(s.open_exercise(radio), [page])
            self.assertEqual(self.desk.outer_rect(page), fitted(DESIGNED[page], 800, 600), page)
            self.assertEqual(s.press(page, EXERCISES[page][2]), ["Form2"])
        self.assertEqual(s.press("Form2", SELECTION_BACK), ["Form1"])
        self.assertEqual(self.desk.outer_rect("Form1"), fitted(DESIGNED["Form1"], 800, 600), "Form1")


class PagesThatComeBack(Fixture):
    """Under metacity, which moves a window it lets go to where its frame
    was: every page comes back exactly where it was, however often."""

    def test_each_return_keeps_the_place(self):
        self.start(window_manager="metacity")
        s = self.session
        main = self.desk.outer_rect("Form1")
        self.assertEqual(main, DESIGNED["Form1"])
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        selection = self.desk.outer_rect("Form2")
        exercise = None
        for back in range(1, 4):
            self.assertEqual(s.open_exercise(0), ["Form3"])
            exercise = exercise or self.desk.outer_rect("Form3")
            self.assertEqual(self.desk.outer_rect("Form3"), exercise, f"the exercise page, shown {back} times")
            self.assertEqual(s.press("Form3", EXERCISES["Form3"][2]), ["Form2"])
            self.assertEqual(self.desk.outer_rect("Form2"), selection, f"the selection page, return {back}")
            self.assertEqual(s.press("Form2", SELECTION_BACK), ["Form1"])
            self.assertEqual(self.desk.outer_rect("Form1"), main, f"the main page, return {back}")
            self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])


class AFractionalScale(Fixture):
    """A laptop's 1366 x 768 at 150 %: every page, fitted into the screen,
    lies wholly on it, its frame included, whatever the rounding to device
    pixels."""

    scale = 1.5

    def native(self, control):
        return tuple(round(value * self.scale) for value in control)

    def test_every_page_lies_on_the_screen(self):
        def assertOnScreen(page):
            left, top, width, height = self.desk.outer_rect(page)
            self.assertTrue(left >= 0 and top >= 0 and left + width <= 1366 and top + height <= 768,
                            f"{page}: outer rectangle {(left, top, width, height)} on a 1366 x 768 screen")

        # A fresh start for each exercise page: the smaller screen may hide
        # an exercise page's way back behind its scroll bars.
        for radio, page in enumerate(EXERCISE_OF_RADIO):
            self.start(1366, 768, extra_env={"QT_SCALE_FACTOR": str(self.scale)})
            s = self.session
            assertOnScreen("Form1")
            self.assertEqual(s.press("Form1", self.native(TO_SELECTION)), ["Form2"])
            assertOnScreen("Form2")
            self.assertEqual(s.press("Form2", self.native(outside_test.RADIOS[radio])), ["Form2"])
            self.assertEqual(s.press("Form2", self.native(outside_test.OPEN_EXERCISE)), [page])
            assertOnScreen(page)


# Exercise 1's correct boxes, one per group, the last in its tab order four
# before "Kontrola řešení příkladu".
EXERCISE1_CORRECT = [(192, 136, 17, 17), (400, 152, 17, 17), (456, 248, 17, 17), (200, 328, 17, 17)]


class AHeldKey(Fixture):
    """Return held down on a button while the X server repeats it: the
    button is pressed once, and no repeat presses whatever button has the
    focus on the page that came up."""

    REPEATS = 12  # half a second of repeats, after the server's delay

    def hold_return(self):
        """Holds Return until the program's pages have been sent REPEATS
        repeated presses, then lets go; the pages mapped meanwhile, in order."""
        desk = self.desk
        code = desk.x.keysym_to_keycode(XK.string_to_keysym("Return"))
        titles = {window.id: title for title, window in desk.pages().items()}
        for window in desk.pages().values():
            window.change_attributes(event_mask=X.KeyPressMask | X.StructureNotifyMask)
        desk.x.change_keyboard_control(auto_repeat_mode=X.AutoRepeatModeOn)
        desk.x.sync()
        presses, mapped = 0, []

        def note(event):
            nonlocal presses
            if event.type == X.KeyPress and event.detail == code:
                presses += 1
            elif event.type == X.MapNotify and event.window.id in titles:
                mapped.append(titles[event.window.id])
            return presses > self.REPEATS

        xtest.fake_input(desk.x, X.KeyPress, code)
        desk.x.sync()
        repeated = desk._next_event(note, 30) is not None
        xtest.fake_input(desk.x, X.KeyRelease, code)
        desk.x.sync()
        self.session.shown()
        while desk.x.pending_events():
            note(desk.x.next_event())
        self.assertTrue(repeated, f"the server repeated the key {presses - 1} times only")
        return mapped

    def on_the_main_page(self):
        """"Příklady k procvičení" with the focus, every page the repeats
        may reach shown once before."""
        s = self.session
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        self.assertEqual(s.press("Form2", SELECTION_BACK), ["Form1"])
        return "Form1", ["Form2"], ["Form2"]

    def on_a_solved_exercise(self):
        """Exercise 1 with every group right, its check button with the focus."""
        s = self.session
        self.on_the_main_page()
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        self.assertEqual(s.open_exercise(0), ["Form3"])
        for box in EXERCISE1_CORRECT:
            self.click("Form3", box)
        for _ in range(4):
            self.desk.key("Tab")
        s.shown()
        return "Form3", [], ["Form3"]

    def test_a_held_return_presses_once(self):
        for where in (self.on_the_main_page, self.on_a_solved_exercise):
            with self.subTest(where.__name__):
                self.start()
                page, mapped, shown = where()
                self.assertEqual(self.hold_return(), mapped, f"pages mapped while Return was held on {page}")
                self.assertEqual(self.session.shown(), shown)
                self.assertRunning("after the held key")


class EveryPressCounts(AHeldKey):
    """However a key's press and release arrive, the press acts once, and
    the next press acts too, on the page the first one brought up: Return
    pressed and released with nothing between (as on-screen keyboards,
    remote desktops and key-macro tools send them), the keypad's Enter,
    Return whose release goes where no page has the keyboard (as it does
    when it comes between one page hidden and the next one shown), and
    Return held while the server repeats it."""

    def instant(self, name):
        """A press and its release, sent together."""
        code = self.desk.x.keysym_to_keycode(XK.string_to_keysym(name))
        xtest.fake_input(self.desk.x, X.KeyPress, code)
        xtest.fake_input(self.desk.x, X.KeyRelease, code)
        self.desk.x.sync()

    def released_elsewhere(self, name):
        """The press reaches the page; once the next page is up, the release
        goes to no window; then the keyboard is back on the page."""
        desk = self.desk
        code = desk.x.keysym_to_keycode(XK.string_to_keysym(name))
        xtest.fake_input(desk.x, X.KeyPress, code)
        desk.x.sync()
        self.assertEqual(self.session.shown(), ["Form2"], "the press")
        desk.x.set_input_focus(X.NONE, X.RevertToNone, X.CurrentTime)
        xtest.fake_input(desk.x, X.KeyRelease, code)
        desk.x.sync()
        desk.x.set_input_focus(desk.pages()["Form2"], X.RevertToParent, X.CurrentTime)
        desk.x.sync()

    def held(self, name):
        self.assertEqual(self.hold_return(), ["Form2"], "pages mapped while Return was held")

    def test_the_press_after_a_page_change_acts(self):
        ways = (("Return pressed and released together", self.instant, "Return"),
                ("the keypad's Enter, pressed and released together", self.instant, "KP_Enter"),
                ("Return released where no page has the keyboard", self.released_elsewhere, "Return"),
                ("Return held", self.held, "Return"))
        for what, way, key in ways:
            with self.subTest(what):
                self.start()
                s = self.session
                self.on_the_main_page()  # "Příklady k procvičení" with the focus
                way(key)
                self.assertEqual(s.shown(), ["Form2"], "the first press")
                # "Zpět na hlavní stránku" has the selection page's focus;
                # back on the main page, "Příklady k procvičení" has it again.
                self.instant(key)
                self.assertEqual(s.shown(), ["Form1"], "the press on the page that came up")
                self.instant(key)
                self.assertEqual(s.shown(), ["Form2"], "the press after it")
                self.assertRunning(what)

    def test_the_keypads_enter_starts_a_new_row_in_a_task_box(self):
        self.start()
        s = self.session
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        self.click("Form2", FIRST_MEMO)
        self.desk.key("End", "Control_L")
        self.instant("KP_Enter")
        self.desk.key("x")
        text = self.memo_text("Form2", FIRST_MEMO)
        self.assertIsNotNone(text)
        self.assertTrue(text.endswith("\nx"), repr(text[-20:]))


class NoRuntimeFolder(unittest.TestCase):
    """A session that names no runtime folder (XDG_RUNTIME_DIR unset): the
    program still writes nothing, in the temp folder or elsewhere."""

    def test_nothing_is_left_in_the_temp_folder(self):
        desk = xdriver.Desktop()
        self.addCleanup(desk.close)
        temp = os.path.join(desk.folder, "tmp")
        os.makedirs(temp)
        env = {name: value for name, value in desk.env.items() if name != "XDG_RUNTIME_DIR"}
        env.update({"QT_QPA_PLATFORM": "xcb", "TMPDIR": temp})
        program = xdriver.Program([outside_test.PROGRAM], env, desk.folder)
        self.addCleanup(program.end)
        self.assertTrue(desk.wait_for_page(program, "Form1"), desk.last_wait)
        desk.click_control("Form1", *KONEC)
        self.assertEqual(program.wait(30), 0, program.errors())
        self.assertEqual(os.listdir(temp), [])


if __name__ == "__main__":
    outside_test.PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
