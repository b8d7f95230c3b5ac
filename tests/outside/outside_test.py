"""The real program on a real X display, driven from another process as a
student's hands would drive it.

  outside_test.py PROGRAM cases      the fixed cases below
  outside_test.py PROGRAM stream     the seeded random stream
  OUTSIDE_SEED=N outside_test.py PROGRAM stream   seed N alone (OUTSIDE_SEED=clock: one from the clock)
"""
import hashlib
import os
import random
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xdriver  # noqa: E402
from window_manager import WindowManager  # noqa: E402
from Xlib import X  # noqa: E402
from Xlib.protocol import event as xevent  # noqa: E402

PROGRAM = None

# Designed outer rectangles of the pages, and the controls the tests press
# (client coordinates: left, top, width, height).
DESIGNED = {
    "Form1": (175, 144, 696, 480),
    "Form2": (231, 119, 696, 508),
    "Form3": (76, 147, 929, 496),
    "Form4": (75, 151, 927, 465),
    "Form5": (52, 145, 926, 537),
}
KONEC = (264, 232, 137, 57)
TO_SELECTION = (264, 152, 137, 65)
SELECTION_BACK = (232, 408, 129, 57)
OPEN_EXERCISE = (384, 408, 145, 57)
RADIOS = [(16, 56, 17, 17), (16, 120, 17, 17), (16, 184, 17, 17)]
SELECTION_MEMOS = [(40, 56, 609, 49), (40, 120, 609, 49), (40, 184, 609, 49)]
EXERCISES = {  # page: (its task box, "Zpět na hlavní stránku", "Zpět na zadání příkladů")
    "Form3": ((48, 40, 809, 49), (760, 424, 137, 33), (608, 424, 145, 33)),
    "Form4": ((24, 32, 809, 57), (760, 384, 137, 33), (608, 384, 145, 33)),
    "Form5": ((40, 32, 801, 49), (760, 464, 137, 33), (608, 464, 145, 33)),
}
EXERCISE_OF_RADIO = ["Form3", "Form4", "Form5"]


class Session:
    """One desktop and the program started on it."""

    def __init__(self, width=1280, height=1024, window_manager="openbox"):
        self.desk = xdriver.Desktop(width, height, window_manager)
        self.program = None

    def start(self, extra_env=None):
        self.program = self.desk.launch(PROGRAM, extra_env)
        if not self.desk.wait_for_page(self.program, "Form1"):
            raise AssertionError(f"the main page never came up alone ({self.desk.last_wait}): {self.program.errors()}")

    def shown(self):
        return self.desk.settle(self.program)

    def press(self, title, control, number=1):
        self.desk.click_control(title, *control, number)
        return self.shown()

    def open_exercise(self, radio):
        """From the selection page, opens an exercise through its radio button."""
        self.press("Form2", RADIOS[radio])
        return self.press("Form2", OPEN_EXERCISE)

    def close(self):
        if self.program:
            self.program.end()
        self.desk.close()


class Fixture(unittest.TestCase):
    width, height = 1280, 1024

    def setUp(self):
        self.session = Session(self.width, self.height)
        self.addCleanup(self.session.close)
        self.session.start()
        self.desk = self.session.desk

    def assertRunning(self, what):
        status = self.session.program.status()
        self.assertIsNone(status, f"{what}: the program ended with {status}\n{self.session.program.errors()}")

    def endWithKonec(self):
        self.assertEqual(self.session.shown(), ["Form1"])
        self.desk.click_control("Form1", *KONEC)
        self.assertEqual(self.session.program.wait(30), 0, self.session.program.errors())

    def visit_every_page(self):
        """Yields each page as it is first shown, by clicks a student can make."""
        s = self.session
        yield "Form1"
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        yield "Form2"
        for radio, page in enumerate(EXERCISE_OF_RADIO):
            self.assertEqual(s.open_exercise(radio), [page])
            yield page
            self.assertEqual(s.press(page, EXERCISES[page][2]), ["Form2"])


class TaskBoxes(Fixture):
    def each_task_box(self):
        """Visits every task box, clicked into, and yields where it is."""
        s = self.session
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        for memo in SELECTION_MEMOS:
            self.desk.click_control("Form2", *memo)
            yield "Form2", memo
        for radio, page in enumerate(EXERCISE_OF_RADIO):
            self.assertEqual(s.open_exercise(radio), [page])
            memo, _, back_to_tasks = EXERCISES[page]
            self.desk.click_control(page, *memo)
            yield page, memo
            self.assertEqual(s.press(page, back_to_tasks), ["Form2"])

    def test_a_paste_with_nothing_to_paste_does_nothing(self):
        # A fresh display: no one owns the clipboard or the primary selection.
        for page, memo in self.each_task_box():
            for name, paste in (("Ctrl+V", lambda: self.desk.key("v", "Control_L")),
                                ("Shift+Insert", lambda: self.desk.key("Insert", "Shift_L")),
                                ("middle click", lambda: self.desk.click_control(page, *memo, 2))):
                paste()
                self.session.shown()
                self.assertRunning(f"{name} into the task box at {memo} of {page}")
        # The owner of the clipboard ends: there is nothing to paste again.
        self.desk.offer_text("gone")
        self.desk.server.stop()
        self.desk.server = None
        self.desk.click_control("Form2", *SELECTION_MEMOS[0])
        self.desk.key("v", "Control_L")
        self.session.shown()
        self.assertRunning("Ctrl+V after the clipboard's owner ended")

    def test_a_paste_of_text_inserts_it(self):
        for page, memo in self.each_task_box():
            marker = f"vloženo-{page}-{memo[1]}"
            self.desk.offer_text(marker)
            self.desk.key("Home", "Control_L")
            self.desk.key("v", "Control_L")
            self.desk.key("a", "Control_L")
            self.desk.key("c", "Control_L")
            self.session.shown()
            text = self.desk.clipboard_text()
            self.assertIsNotNone(text, f"nothing copied back from {page}")
            self.assertTrue(text.startswith(marker), f"{page} {memo}: {text[:60]!r}")
            self.assertGreater(len(text), len(marker) + 50, "the task text itself stays after the paste")


class QueuedClicks(Fixture):
    """Two clicks on two navigation buttons of one page, both queued before
    the first is handled: the second button's page is already hidden."""

    def queued(self, page, first, second):
        self.session.program.hold()
        self.desk.click_control(page, *first)
        self.desk.click_control(page, *second)
        time.sleep(0.2)
        self.session.program.release()
        return self.session.shown()

    def test_only_the_first_click_acts(self):
        s = self.session
        _, to_main, to_tasks = EXERCISES["Form3"]
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        self.assertEqual(s.open_exercise(0), ["Form3"])
        self.assertEqual(self.queued("Form3", to_tasks, to_main), ["Form2"])
        self.press_radio_then_queue()
        self.assertEqual(s.press("Form3", to_main), ["Form1"])
        self.assertEqual(self.queued("Form1", TO_SELECTION, KONEC), ["Form2"])
        self.assertRunning("Konec on the hidden main page")
        self.assertEqual(s.press("Form2", SELECTION_BACK), ["Form1"])
        self.endWithKonec()

    def press_radio_then_queue(self):
        self.session.press("Form2", RADIOS[0])
        self.assertEqual(self.queued("Form2", OPEN_EXERCISE, SELECTION_BACK), ["Form3"])


class PlainUse(Fixture):
    def test_a_radio_button_clicked_right_after_typing_opens_its_exercise(self):
        # Each exercise again and again, as a student solving them all does:
        # text typed into a task box, then at once a radio button and
        # "Řešení příkladu".
        s = self.session
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        for round in range(8):
            for radio, page in enumerate(EXERCISE_OF_RADIO):
                self.desk.click_control("Form2", *SELECTION_MEMOS[radio])
                for key in ("End", "a", "b", "BackSpace", "BackSpace"):
                    self.desk.key(key)
                self.desk.click_control("Form2", *RADIOS[radio])
                self.desk.click_control("Form2", *OPEN_EXERCISE)
                self.assertEqual(s.shown(), [page], f"round {round}, radio {radio + 1}")
                memo, _, back_to_tasks = EXERCISES[page]
                self.desk.click_control(page, *memo)
                self.desk.key("End")
                self.desk.key("x")
                self.assertEqual(s.press(page, back_to_tasks), ["Form2"])
        self.assertEqual(s.press("Form2", SELECTION_BACK), ["Form1"])
        self.endWithKonec()


class Geometry(Fixture):
    def test_every_page_opens_at_its_designed_place_and_size(self):
        for page in self.visit_every_page():
            self.assertEqual(self.desk.outer_rect(page), DESIGNED[page], page)

    def test_a_moved_page_comes_back_where_it_was_left(self):
        s = self.session
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        window = self.desk.pages()["Form2"]
        window.configure(x=120, y=60, width=720, height=560)
        self.desk.x.sync()
        s.shown()
        left = self.desk.outer_rect("Form2")
        self.assertNotEqual(left, DESIGNED["Form2"])
        self.assertEqual(s.press("Form2", SELECTION_BACK), ["Form1"])
        self.assertEqual(s.press("Form1", TO_SELECTION), ["Form2"])
        self.assertEqual(self.desk.outer_rect("Form2"), left)


class SmallScreen(Geometry):
    """800 x 600: every page lies wholly on the screen, moved in the least and
    shrunk only where it is larger than the screen."""
    width, height = 800, 600

    def test_every_page_opens_at_its_designed_place_and_size(self):
        for page in self.visit_every_page():
            left, top, width, height = DESIGNED[page]
            width, height = min(width, self.width), min(height, self.height)
            left, top = min(left, self.width - width), min(top, self.height - height)
            self.assertEqual(self.desk.outer_rect(page), (left, top, width, height), page)

    test_a_moved_page_comes_back_where_it_was_left = None


class WindowIcon(Fixture):
    """Every page carries the program's icon, the 64 x 64 pixels the program
    holds (premultiplied RGBA), for the window manager and the task bar."""

    def test_every_page_carries_the_programs_icon(self):
        here = os.path.dirname(os.path.abspath(__file__))
        with open(os.path.join(here, "..", "..", "app", "opravitelnost-64.rgba"), "rb") as stored:
            rgba = stored.read()
        icon = self.desk.x.intern_atom("_NET_WM_ICON")
        for page in self.visit_every_page():
            window = self.desk.pages()[page]
            prop = window.get_full_property(icon, X.AnyPropertyType)
            self.assertIsNotNone(prop, f"{page} has no icon")
            values, images = list(prop.value), {}
            while len(values) >= 2:
                width, height = values[0], values[1]
                images[(width, height)] = values[2:2 + width * height]
                values = values[2 + width * height:]
            self.assertTrue((64, 64) in images, f"{page}: icon sizes {sorted(images)}")
            # ARGB, not premultiplied: the opaque pixels are the stored ones,
            # and every pixel has its stored opacity.
            for k, pixel in enumerate(images[(64, 64)]):
                r, g, b, a = rgba[4 * k:4 * k + 4]
                self.assertEqual(pixel >> 24, a, f"{page}: opacity of pixel {k}")
                if a == 255:
                    self.assertEqual(pixel & 0xFFFFFF, r << 16 | g << 8 | b, f"{page}: colour of pixel {k}")


class PlayedWindowManager(unittest.TestCase):
    """A desktop whose window manager the test plays itself (window_manager.py),
    so that the order of its steps is exact."""

    def setUp(self):
        self.desk = xdriver.Desktop(window_manager=None)
        self.addCleanup(self.desk.close)
        self.managers = []
        self.addCleanup(lambda: [manager.stop() for manager in self.managers])

    def manager(self, **behaviour):
        manager = WindowManager(self.desk.name, **behaviour)
        self.managers.append(manager)
        return manager

    def launch(self):
        self.program = self.desk.launch(PROGRAM)
        self.addCleanup(self.program.end)
        self.assertTrue(self.desk.wait_for_page(self.program, "Form1"), self.desk.last_wait)

    def press(self, page, control):
        self.desk.click_control(page, *control)
        return self.desk.settle(self.program)

    def endWithKonec(self, manager):
        self.assertIsNone(manager.failure)
        self.desk.click_control("Form1", *KONEC)
        self.assertEqual(self.program.wait(30), 0, self.program.errors())


class HiddenPagesStayHidden(PlayedWindowManager):
    """Window managers that map a page the program has hidden: the page must
    be withdrawn again, and only the page the program shows stays mapped."""

    def test_a_page_mapped_again_by_a_window_manager_still_managing_it_is_withdrawn(self):
        # The selection page is hidden for exercise 2 while the window manager
        # still finishes managing it; it maps the frame's subwindows and only
        # then handles the unmap, releasing the page mapped to the root.
        manager = self.manager(finish_late={"Form2"})
        self.launch()
        self.assertEqual(self.press("Form1", TO_SELECTION), ["Form2"])
        self.assertEqual(self.press("Form2", RADIOS[1]), ["Form2"])
        self.assertEqual(self.press("Form2", OPEN_EXERCISE), ["Form4"], manager.log)
        self.assertEqual(self.press("Form4", EXERCISES["Form4"][1]), ["Form1"])
        self.endWithKonec(manager)

    def test_a_window_manager_started_after_one_died_leaves_hidden_pages_hidden(self):
        # The first leaves the selection page marked normal when the program
        # hides it, then dies; the next one maps every window marked normal.
        first = self.manager(leave_state=True)
        self.launch()
        self.assertEqual(self.press("Form1", TO_SELECTION), ["Form2"])
        self.assertEqual(self.press("Form2", SELECTION_BACK), ["Form1"])
        self.assertIsNone(first.failure)
        first.stop()
        second = self.manager(adopt=True)
        self.assertEqual(self.desk.settle(self.program), ["Form1"], second.log)
        self.assertEqual(self.press("Form1", TO_SELECTION), ["Form2"])
        self.assertEqual(self.press("Form2", SELECTION_BACK), ["Form1"])
        self.endWithKonec(second)


class NeverMapped(PlayedWindowManager):
    """A window manager that never maps the main page: the program must still
    build its pages and answer a close (what the frame's close button sends)."""

    def test_a_close_ends_a_program_whose_main_page_never_came(self):
        manager = self.manager(withhold=True)
        self.program = self.desk.launch(PROGRAM)
        self.addCleanup(self.program.end)
        end = time.monotonic() + 30
        while "Form1" not in self.desk.pages() and time.monotonic() < end and self.program.status() is None:
            time.sleep(0.05)
        window = self.desk.pages()["Form1"]
        protocols, close = self.desk.x.intern_atom("WM_PROTOCOLS"), self.desk.x.intern_atom("WM_DELETE_WINDOW")
        message = xevent.ClientMessage(window=window, client_type=protocols, data=(32, [close, X.CurrentTime, 0, 0, 0]))
        window.send_event(message)
        self.desk.x.sync()
        self.assertEqual(self.program.wait(30), 0, f"{manager.log} {self.program.errors()}")
        self.assertIsNone(manager.failure)


class LostMapRequest(PlayedWindowManager):
    """A window manager that loses the main page's first map request (openbox
    does now and then while it starts): the program asks again, and the main
    page comes and answers."""

    def test_the_main_page_comes_after_a_lost_map_request(self):
        manager = self.manager(lose_first_map=("Form1",))
        self.launch()
        self.assertIn("lost the map request of Form1", manager.log)
        self.assertEqual(self.press("Form1", TO_SELECTION), ["Form2"])
        self.assertEqual(self.press("Form2", SELECTION_BACK), ["Form1"])
        self.desk.click_control("Form1", *KONEC)
        self.assertEqual(self.program.wait(30), 0, f"{manager.log} {self.program.errors()}")
        self.assertIsNone(manager.failure)


class StartUpMessage(unittest.TestCase):
    def test_a_windowing_plugin_that_cannot_be_loaded_is_named_in_one_czech_line(self):
        # Qt's own messages (which name the plugin too) only when asked for.
        line = ("opravitelnost: Program nelze spustit, zvolené zobrazení oken „opravitelnost-no-such-plugin“ "
                "(QT_QPA_PLATFORM) se nepodařilo zavést. Zrušte proměnnou QT_QPA_PLATFORM.")
        desk = xdriver.Desktop()
        self.addCleanup(desk.close)
        for asked in (False, True):
            with self.subTest(qt_messages=asked):
                program = desk.launch(PROGRAM, {"QT_QPA_PLATFORM": "opravitelnost-no-such-plugin",
                                                **({"OPRAVITELNOST_QT_MESSAGES": "1"} if asked else {})})
                self.addCleanup(program.end)
                self.assertEqual(program.wait(30), 1)
                lines = program.errors().splitlines()
                self.assertTrue(lines, "nothing said")
                self.assertEqual(lines[0], line)
                if asked:
                    self.assertIn("opravitelnost-no-such-plugin", "\n".join(lines[1:]), "Qt's own messages are missing")
                else:
                    self.assertEqual(lines, [line])


# ---------------------------------------------------------------- random stream

KEYS = [("Tab",), ("Tab", "Shift_L"), ("space",), ("Return",), ("KP_Enter",), ("Left",), ("Right",), ("Up",), ("Down",),
        ("a", "Control_L"), ("c", "Control_L"), ("x", "Control_L"), ("v", "Control_L"), ("z", "Control_L"),
        ("Insert", "Shift_L")]
EVENTS_PER_SEED = 2500
SEEDS = (1, 2)


def replay_command(seed):
    """The one command that runs this seed's stream again, as this run did."""
    kept = [f"{name}={os.environ[name]}" for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")
            if name in os.environ]
    return " ".join([f"OUTSIDE_SEED={seed}", *kept, sys.executable, os.path.abspath(__file__), PROGRAM, "stream"])


class Stream:
    """Random input on whatever page is visible, in bursts; some bursts are
    sent while the program is held still, so they queue. After each burst
    the program must be alive with exactly one page on the screen, or have
    ended by its own buttons.

    What is sent is drawn from the seed alone, never from what the program
    shows (a point is drawn as a fraction of the page's width and height):
    a seed sends the same events in every run, and `trace` is their digest."""

    def __init__(self, seed):
        self.seed = seed
        self.random = random.Random(seed)
        self.trace = hashlib.sha256()
        self.session = Session()
        self.events = self.crashes = self.wrong = self.starts = self.endings = 0
        self.problems = []

    def note(self, *event):
        self.trace.update(repr(event).encode())

    def run(self, events):
        s = self.session
        try:
            self.restart()
            shown = ["Form1"]
            burst = 0
            while self.events < events:
                burst += 1
                held = self.random.random() < 0.3
                size = self.random.randint(1, 12)
                self.note("burst", burst, held, size)
                if held:
                    s.program.hold()
                area = s.desk.client_rect(shown[0])  # where the student sees the page now
                for _ in range(size):
                    self.act(area)
                    self.events += 1
                    if not held:
                        pause = self.random.choice((0, 0.001, 0.002, 0.005))
                        self.note("pause", pause)
                        time.sleep(pause)
                if held:
                    pause = self.random.choice((0.01, 0.05, 0.2))
                    self.note("held", pause)
                    time.sleep(pause)
                    s.program.release()
                # Once the program, the window manager and the X server are
                # idle: one page on the screen, or the program has ended
                # (by "Konec", or Enter or Space on it). A program idle
                # with no page that has not ended missed its end.
                shown = s.shown()
                status = s.program.status()
                if status == 0:
                    self.endings += 1
                elif status is not None:
                    self.crashes += 1
                    self.problems.append(f"seed {self.seed} burst {burst}: ended with {status}\n"
                                         + s.program.errors()[-3000:])
                elif len(shown) != 1:
                    self.wrong += 1
                    self.problems.append(f"seed {self.seed} burst {burst}: pages on the screen {shown}"
                                         + ("; the program has not ended" if not shown else ""))
                    s.program.end()
                    status = -1
                if status is not None:
                    self.restart()
                    shown = ["Form1"]
            self.finish(shown)
        finally:
            s.close()

    def restart(self):
        s = self.session
        if s.program:
            s.program.end()
        s.start()
        self.starts += 1

    def act(self, area):
        desk = self.session.desk
        kind = self.random.random()
        if kind < 0.6:
            x, y, width, height = area
            # left button, middle button (paste the primary selection), wheel
            number = 1 if kind < 0.45 else 2 if kind < 0.55 else self.random.choice((4, 5))
            across, down = self.random.random(), self.random.random()
            self.note("button", number, across, down)
            desk.button(x + int(across * width), y + int(down * height), number)
        else:
            key = self.random.choice(KEYS)
            self.note("key", key)
            desk.key(*key)

    def finish(self, shown):
        """Back to the main page by its buttons, then "Konec": status 0."""
        s = self.session
        page = shown[0] if shown else None
        if page == "Form2":
            shown = s.press(page, SELECTION_BACK)
        elif page in EXERCISES:
            shown = s.press(page, EXERCISES[page][1])
        if shown != ["Form1"]:
            self.problems.append(f"seed {self.seed}: the way back to the main page from {page} left {shown}")
            return
        s.desk.click_control("Form1", *KONEC)
        status = s.program.wait(30)
        if status != 0:
            self.problems.append(f"seed {self.seed}: Konec at the end gave {status}; pages shown {s.shown()}")


def stream_seeds():
    """The fixed seeds; OUTSIDE_SEED=N runs seed N alone, OUTSIDE_SEED=clock
    one drawn from the clock."""
    chosen = os.environ.get("OUTSIDE_SEED", "")
    if chosen == "clock":
        return [int(time.time()) % 1000000]
    return [int(chosen)] if chosen else list(SEEDS)


class RandomStream(unittest.TestCase):
    def test_one_live_page_after_every_burst(self):
        seeds = stream_seeds()
        totals = {"events": 0, "crashes": 0, "wrong": 0, "starts": 0, "endings": 0}
        problems, digests = [], []
        for seed in seeds:
            print(f"outside-in stream: seed {seed}", flush=True)
            stream = Stream(seed)
            stream.run(EVENTS_PER_SEED)
            for name in totals:
                totals[name] += getattr(stream, name)
            digests.append(f"{seed}: {stream.trace.hexdigest()[:16]}")
            if stream.problems:
                problems += stream.problems + [f"replay with: {replay_command(seed)}"]
        summary = (f"outside-in stream: {totals['events']} events, {len(seeds)} seeds ({', '.join(map(str, seeds))}), "
                   f"{totals['crashes']} crashes, {totals['wrong']} wrong page counts; "
                   f"{totals['starts']} program starts, {totals['endings']} ends by the program's own buttons; "
                   f"events sent {', '.join(digests)}")
        xdriver.report(summary, "OUTSIDE_REPORT")
        self.assertEqual(problems, [], "\n".join(problems))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    which = sys.argv[2] if len(sys.argv) > 2 else "cases"
    names = ["RandomStream"] if which == "stream" else ["TaskBoxes", "QueuedClicks", "PlainUse", "Geometry",
                                                         "SmallScreen", "WindowIcon", "HiddenPagesStayHidden", "NeverMapped",
                                                         "LostMapRequest", "StartUpMessage"]
    unittest.main(argv=[sys.argv[0], "-v", *names])
