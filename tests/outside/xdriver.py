"""Drives the real program from outside its process, as a student's hands
would: a virtual X display with a window manager, pointer and keyboard
input through the XTEST extension, the pages' windows read from the X
server, and the clipboard served or read like any other X client does.

Everything started here is tracked by its process id and ended by it.
"""
import os
import select
import shutil
import signal
import subprocess
import tempfile
import threading
import time

from Xlib import X, XK, Xatom, display as xdisplay, error as xerror
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

PAGE_TITLES = ("Form1", "Form2", "Form3", "Form4", "Form5")

# One desktop, and a click focuses and raises the window under it; nothing
# else is bound. A random click that lands beside the page it was aimed at
# (the page changed while the input was on its way) then neither switches
# desktops, shades or minimises a page, nor opens the desktop's menus.
_OPENBOX_CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
"""


def _thread_states(pid):
    """The state letter of each thread of the process ("S" waits), by name."""
    states = []
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/stat") as stat:
                text = stat.read()
            name = text[text.index("(") + 1:text.rindex(")")]
            states.append(f"{name}:{text.rsplit(')', 1)[1].split()[0]}")
    except (FileNotFoundError, ProcessLookupError, IndexError, ValueError):
        return None
    return states


def wait_until(condition, timeout):
    """True once `condition()` holds; False when it still does not after
    `timeout` seconds."""
    end = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > end:
            return False
        time.sleep(0.01)
    return True


def report(summary, variable):
    """Prints a test's summary, and writes it to the file the environment
    variable names, if it does (the test command shows it after each pass)."""
    print(summary, flush=True)
    if os.environ.get(variable):
        with open(os.environ[variable], "w") as out:
            out.write(summary + "\n")


def _threads_sleeping(pid):
    """True when every thread of the process waits (state S)."""
    states = _thread_states(pid)
    return states is not None and all(state.endswith(":S") for state in states)


class Program:
    """The program under test, started on the display with its output kept."""

    def __init__(self, argv, env, folder):
        self.out = open(os.path.join(folder, "program.out"), "w+b")
        self.err = open(os.path.join(folder, "program.err"), "w+b")
        self.popen = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=self.out,
                                      stderr=self.err, start_new_session=True)
        self.pid = self.popen.pid
        self.held = False

    def status(self):
        """None while running, else the exit status (negative: the signal that ended it)."""
        return self.popen.poll()

    def hold(self):
        os.kill(self.pid, signal.SIGSTOP)
        self.held = True

    def release(self):
        if self.held:
            os.kill(self.pid, signal.SIGCONT)
            self.held = False

    def errors(self):
        self.err.flush()
        self.err.seek(0)
        return self.err.read().decode("utf-8", "replace")

    def wait(self, timeout):
        try:
            return self.popen.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def end(self):
        if self.popen.poll() is None:
            self.release()
            self.popen.kill()
            self.popen.wait(10)
        self.out.close()
        self.err.close()


# The window managers of other desktops, as their sessions run them, each
# with its own defaults: Xfce's, KDE Plasma's on X11, GNOME's on X11, and
# the light ones of IceWM and Fluxbox.
# They read their settings over a session bus. The second value says
# whether it answers a request for frame extents (_NET_REQUEST_FRAME_EXTENTS),
# by which the tests know it has caught up with their input; kwin_x11
# answers none, and the tests wait for it to be idle instead. The third
# holds settings of its environment (none now).
SESSION_WINDOW_MANAGERS = {
    "xfwm4": (["xfwm4"], True, {}),
    "kwin_x11": (["kwin_x11"], False, {}),
    "mutter": (["mutter", "--x11"], True, {}),
    "icewm": (["icewm"], True, {}),
    "fluxbox": (["fluxbox"], False, {}),
}


# The atoms a desktop's methods use.
ATOM_NAMES = ("_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS", "CLIPBOARD", "PRIMARY", "TARGETS", "UTF8_STRING",
              "OUTSIDE_PASTE", "_NET_WM_STATE", "_NET_SUPPORTING_WM_CHECK")


def _read_line(fd):
    """A line a process writes to the pipe `fd` as it starts, then closed."""
    line = b""
    while not line.endswith(b"\n"):
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError("the process ended before it named what it started")
        line += chunk
    os.close(fd)
    return line.decode().strip()


class Desktop:
    """Xvfb of the given size with a window manager on it: openbox, one of
    SESSION_WINDOW_MANAGERS, or none (window_manager=None), for a test that
    plays the window manager's part itself or runs a nested compositor."""

    def __init__(self, width=1280, height=1024, window_manager="openbox"):
        self.folder = tempfile.mkdtemp(prefix="opravitelnost-outside-")
        self.last_wait = ""
        self.width, self.height = width, height
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = {
            "PATH": "/usr/bin:/bin", "HOME": os.path.join(self.folder, "home"),
            "XDG_RUNTIME_DIR": runtime, "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "DBUS_SESSION_BUS_ADDRESS": "disabled:", "LANG": "cs_CZ.UTF-8",
        }
        for kept in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if kept in os.environ:
                self.env[kept] = os.environ[kept]
        self.processes = []
        # Xvfb picks a free display itself and names it: several desktops
        # may start at once (tests run in parallel) without taking the same.
        named, naming = os.pipe()
        self.xvfb = self._start(["Xvfb", "-displayfd", str(naming), "-screen", "0", f"{width}x{height}x24",
                                 "-dpi", "96", "-nolisten", "tcp", "-noreset"], "xvfb", keep_fd=naming)
        os.close(naming)
        self.name = ":" + _read_line(named)
        self.env["DISPLAY"] = self.name
        self.x = None
        for _ in range(200):
            try:
                self.x = xdisplay.Display(self.name)
                break
            except Exception:
                if self.xvfb.poll() is not None:
                    raise RuntimeError("Xvfb ended at start")
                time.sleep(0.05)
        if self.x is None:
            raise RuntimeError("Xvfb did not come up")
        self.root = self.x.screen().root
        self.wm = None
        self.bus = None
        self.answers_frame_requests = window_manager in ("openbox", None) or \
            SESSION_WINDOW_MANAGERS[window_manager][1]
        if window_manager == "openbox":
            config = os.path.join(self.folder, "openbox.xml")
            with open(config, "w") as out:
                out.write(_OPENBOX_CONFIG)
            self.wm = self._start(["openbox", "--sm-disable", "--config-file", config], "openbox")
            check = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
            for _ in range(200):
                if self.root.get_full_property(check, X.AnyPropertyType):
                    break
                time.sleep(0.05)
            else:
                raise RuntimeError("openbox did not come up")
        elif window_manager:
            argv, _, settings = SESSION_WINDOW_MANAGERS[window_manager]
            self.wm = self._start(argv, window_manager, {"DBUS_SESSION_BUS_ADDRESS": self.session_bus(), **settings})
            self._wait_until_managing(window_manager)
        self.atoms = {name: self.x.intern_atom(name) for name in ATOM_NAMES}
        self.mailbox = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
        self.server = None

    def _start(self, argv, name, extra_env=None, keep_fd=None):
        log = open(os.path.join(self.folder, name + ".log"), "wb")
        process = subprocess.Popen(argv, env={**self.env, **(extra_env or {})}, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=log, start_new_session=True, pass_fds=() if keep_fd is None else (keep_fd,))
        log.close()
        self.processes.append(process)
        return process

    def session_bus(self):
        """The address of a session bus of this desktop's own, started at the
        first call. The program itself is never given it."""
        if self.bus is None:
            named, naming = os.pipe()
            self._start(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={naming}"],
                        "dbus", keep_fd=naming)
            os.close(naming)
            self.bus = _read_line(named)
        return self.bus

    def _wait_until_managing(self, name, timeout=30.0):
        """Returns once the window manager has taken a window into a frame
        of its own: from then on it manages the pages as they come. (Its
        check window comes earlier, while it still loads its settings.)"""
        probe = self.root.create_window(0, 0, 16, 16, 0, X.CopyFromParent, event_mask=X.StructureNotifyMask)
        probe.set_wm_name("probe")
        probe.map()
        self.x.flush()
        framed = self._next_event(lambda event: event.type == X.ReparentNotify and event.window == probe, timeout)
        probe.destroy()
        self.x.sync()
        if framed is None:
            raise RuntimeError(f"{name} framed no window within {timeout:.0f} s")

    def close(self):
        if self.server:
            self.server.stop()
        if self.x:
            self.x.close()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(5)
        shutil.rmtree(self.folder, ignore_errors=True)

    def launch(self, program, extra_env=None):
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        env.update(extra_env or {})
        return Program([program], env, self.folder)

    # ------------------------------------------------------------ windows

    def pages(self):
        """Title -> window of every page window the server knows: a child of
        the root, or of a window manager's frame (openbox, metacity, xfwm4,
        mutter and the played window manager frame a page so), or of a
        window inside that frame (kwin_x11 wraps a page once more). Each
        window asked about is a round trip: those of the window manager and
        of this driver, told by their client's part of the window id, are
        looked into but not asked for their title."""
        found = {}
        mask = self.x.display.info.resource_id_mask
        others = {self.mailbox.id & ~mask}
        check = self.root.get_full_property(self.atoms["_NET_SUPPORTING_WM_CHECK"], Xatom.WINDOW)
        manager = check.value[0] & ~mask if check else None
        others.add(manager)

        def visit(window, depth):
            try:
                if depth > 0 and window.id & ~mask not in others:
                    name = window.get_wm_name()
                    if name in PAGE_TITLES:
                        found[name] = window
                        return
                if depth < 2 or (depth == 2 and window.id & ~mask == manager):
                    for child in window.query_tree().children:
                        visit(child, depth + 1)
            except (xerror.BadWindow, xerror.BadDrawable, xerror.BadValue):
                pass

        visit(self.root, 0)
        return found

    def _map_states(self):
        """Title -> map state of every page window."""
        states = {}
        for title, window in self.pages().items():
            try:
                states[title] = window.get_attributes().map_state
            except (xerror.BadWindow, xerror.BadDrawable):
                pass
        return states

    def visible_pages(self):
        """Titles of the page windows that are mapped and viewable."""
        return sorted(title for title, state in self._map_states().items() if state == X.IsViewable)

    def settle(self, program, timeout=10.0):
        """Waits until the program, the window manager and the X server are
        idle, no page is on its way to the screen, and the visible pages
        have stayed the same a while; returns those pages. (The server too:
        a program waiting for its answer sleeps as an idle one does. A page
        on its way is mapped by its program and not yet viewable: the window
        manager has still to map its frame, which mutter does at its next
        frame, on a timer, sleeping meanwhile as an idle one does.)"""
        last, steady = None, 0
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if program.status() is not None:
                return []
            # Read before the pages are asked for, which keeps the server busy a moment.
            idle = (_threads_sleeping(program.pid) and (self.wm is None or _threads_sleeping(self.wm.pid))
                    and _threads_sleeping(self.xvfb.pid))
            states = self._map_states()
            idle = idle and X.IsUnviewable not in states.values()
            shown = sorted(title for title, state in states.items() if state == X.IsViewable)
            steady = steady + 1 if idle and shown == last else 0
            if steady >= 3:
                return shown
            last = shown
            time.sleep(0.01)
        return last or []

    def wait_for_page(self, program, title, timeout=30.0):
        """True once `title` alone is shown and everything is idle; otherwise
        last_wait says what was seen last."""
        end = time.monotonic() + timeout
        while time.monotonic() < end and program.status() is None:
            if self.settle(program) == [title]:
                return True
            time.sleep(0.05)
        self.last_wait = (f"pages shown {self.visible_pages()}, exit status {program.status()}, "
                          f"program threads {_thread_states(program.pid)}, "
                          f"window manager threads {_thread_states(self.wm.pid) if self.wm else None}")
        return False

    def client_rect(self, title):
        """(x, y, width, height) of a page's client area on the screen."""
        window = self.pages()[title]
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def outer_rect(self, title):
        """(x, y, width, height) of a page with its window frame."""
        x, y, width, height = self.client_rect(title)
        extents = self.pages()[title].get_full_property(self.atoms["_NET_FRAME_EXTENTS"], Xatom.CARDINAL)
        left, right, top, bottom = extents.value if extents else (0, 0, 0, 0)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def window_state(self, title):
        """The names of the page's window states (_NET_WM_STATE_MAXIMIZED_HORZ, ...)."""
        value = self.pages()[title].get_full_property(self.atoms["_NET_WM_STATE"], Xatom.ATOM)
        return {self.x.get_atom_name(atom) for atom in (value.value if value else [])}

    def ask_for_window_state(self, title, add, states):
        """Asks the window manager to add or remove window states of a page,
        as its title bar's buttons and a taskbar do (_NET_WM_STATE, sent
        from a pager)."""
        atoms = [self.x.intern_atom(name) for name in states] + [0]
        request = xevent.ClientMessage(window=self.pages()[title], client_type=self.atoms["_NET_WM_STATE"],
                                       data=(32, [1 if add else 0, atoms[0], atoms[1], 2, 0]))
        self.root.send_event(request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.sync()

    # ------------------------------------------------------------ input

    def _sync(self):
        self.x.sync()

    def _window_manager_done(self, timeout=10.0):
        """Returns once the window manager has handled everything the server
        sent it so far: a click it holds for click-to-focus is then passed on
        to the program, before any later key or click. Openbox (and the
        others that answer such requests) answers a request for frame
        extents by setting them on the asking window, in the order of its
        events."""
        if self.wm is None or not self.answers_frame_requests:
            return
        request = xevent.ClientMessage(window=self.mailbox, client_type=self.atoms["_NET_REQUEST_FRAME_EXTENTS"],
                                       data=(32, [0, 0, 0, 0, 0]))
        self.root.send_event(request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.flush()
        answer = self._next_event(lambda event: event.type == X.PropertyNotify and event.window == self.mailbox
                                  and event.atom == self.atoms["_NET_FRAME_EXTENTS"], timeout)
        if answer is None:
            raise RuntimeError(f"the window manager did not answer within {timeout} s")

    def _next_event(self, wanted, timeout):
        """The next event of this connection that `wanted` accepts (the others
        are dropped), or None after `timeout` seconds."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if not self.x.pending_events():
                select.select([self.x.fileno()], [], [], 0.05)
                continue
            event = self.x.next_event()
            if wanted(event):
                return event
        return None

    def move(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=int(x), y=int(y))

    def button(self, x, y, number=1):
        self.move(x, y)
        xtest.fake_input(self.x, X.ButtonPress, number)
        xtest.fake_input(self.x, X.ButtonRelease, number)
        self._sync()
        # The next input must not overtake this click (a key goes straight
        # to the program while the window manager holds the click) nor fall
        # into its hold (a second click then can make the first one lost).
        self._window_manager_done()

    def click_control(self, title, left, top, width, height, number=1):
        """Clicks the middle of a control given in client coordinates."""
        x, y, _, _ = self.client_rect(title)
        self.button(x + left + width // 2, y + top + height // 2, number)

    def key(self, name, *modifiers):
        """Presses a key by its keysym name, with modifier keys held."""
        codes = [self.x.keysym_to_keycode(XK.string_to_keysym(m)) for m in modifiers]
        code = self.x.keysym_to_keycode(XK.string_to_keysym(name))
        for held in codes:
            xtest.fake_input(self.x, X.KeyPress, held)
        xtest.fake_input(self.x, X.KeyPress, code)
        xtest.fake_input(self.x, X.KeyRelease, code)
        for held in reversed(codes):
            xtest.fake_input(self.x, X.KeyRelease, held)
        self._sync()

    # ------------------------------------------------------------ clipboard

    def offer_text(self, text):
        """Owns the clipboard and the primary selection with `text`, as a
        text editor would, until close() or the next offer."""
        if self.server:
            self.server.stop()
        self.server = _SelectionServer(self.name, text, getattr(self, "authority", None))

    def clipboard_text(self, timeout=5.0):
        """The text the clipboard's owner gives, or None when there is none."""
        clipboard, utf8, slot = self.atoms["CLIPBOARD"], self.atoms["UTF8_STRING"], self.atoms["OUTSIDE_PASTE"]
        self.mailbox.convert_selection(clipboard, utf8, slot, X.CurrentTime)
        self.x.flush()
        answer = self._next_event(lambda event: event.type == X.SelectionNotify and event.selection == clipboard,
                                  timeout)
        if answer is None or answer.property == X.NONE:
            return None
        value = self.mailbox.get_full_property(slot, X.AnyPropertyType)
        return value.value.decode("utf-8", "replace") if value else None


class _SelectionServer:
    """Owns CLIPBOARD and PRIMARY on a connection of its own and answers
    every request for their text."""

    def __init__(self, display_name, text, authority=None):
        self.x = open_display(display_name, authority)
        self.data = text.encode("utf-8")
        self.window = self.x.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        names = ("CLIPBOARD", "PRIMARY", "TARGETS", "UTF8_STRING", "TEXT", "text/plain;charset=utf-8")
        self.atoms = {name: self.x.intern_atom(name) for name in names}
        for selection in (self.atoms["CLIPBOARD"], self.atoms["PRIMARY"]):
            self.window.set_selection_owner(selection, X.CurrentTime)
        self.x.sync()
        self.running = True
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    # Larger texts go in parts (the ICCCM's INCR transfer), as one request
    # could not carry them.
    PART = 65536

    def _serve(self):
        texts = {self.atoms["UTF8_STRING"], self.atoms["TEXT"], self.atoms["text/plain;charset=utf-8"], Xatom.STRING}
        incr = self.x.intern_atom("INCR")
        sending = {}  # (requestor id, property) -> (requestor, type, what is left to send)
        while self.running:
            if not self.x.pending_events():
                select.select([self.x.fileno()], [], [], 0.05)
                continue
            request = self.x.next_event()
            if request.type == X.PropertyNotify and request.state == X.PropertyDelete:
                key = (request.window.id, request.atom)
                if key in sending:
                    requestor, kind, left = sending.pop(key)
                    requestor.change_property(request.atom, kind, 8, left[:self.PART])
                    if left:
                        sending[key] = (requestor, kind, left[self.PART:])
                    self.x.flush()
                continue
            if request.type != X.SelectionRequest:
                continue
            slot = request.property or request.target
            if request.target == self.atoms["TARGETS"]:
                request.requestor.change_property(slot, Xatom.ATOM, 32, [self.atoms["TARGETS"], *texts])
            elif request.target in texts and len(self.data) > self.PART:
                request.requestor.change_attributes(event_mask=X.PropertyChangeMask)
                request.requestor.change_property(slot, incr, 32, [len(self.data)])
                sending[(request.requestor.id, slot)] = (request.requestor, request.target, self.data)
            elif request.target in texts:
                request.requestor.change_property(slot, request.target, 8, self.data)
            else:
                slot = X.NONE
            answer = xevent.SelectionNotify(time=request.time, requestor=request.requestor,
                                            selection=request.selection, target=request.target, property=slot)
            request.requestor.send_event(answer)
            self.x.flush()

    def stop(self):
        self.running = False
        self.thread.join(5)
        self.x.close()


# ---------------------------------------------------------------- more of the desktop

def replace_window_manager(desk, argv, name):
    """Hands the desktop to another window manager (it takes over the
    running one, as a user switching would); waits until it manages."""
    old = desk.wm
    check = desk.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
    before = desk.root.get_full_property(check, X.AnyPropertyType)
    desk.wm = desk._start(argv, name)
    end = time.monotonic() + 30
    while time.monotonic() < end:
        now = desk.root.get_full_property(check, X.AnyPropertyType)
        if old.poll() is not None and now and (not before or now.value[0] != before.value[0]):
            return
        if desk.wm.poll() is not None:
            raise RuntimeError(f"{name} ended at start")
        time.sleep(0.05)
    raise RuntimeError(f"{name} did not take over the desktop")


def drag(desk, points, pause=0.02):
    """Presses the left button at the first point, moves through the others
    one by one (a pause between moves, as a hand takes time) and lets go at
    the last."""
    x, y = points[0]
    desk.move(x, y)
    xtest.fake_input(desk.x, X.ButtonPress, 1)
    desk.x.sync()
    for x, y in points[1:]:
        time.sleep(pause)
        desk.move(x, y)
        desk.x.sync()
    time.sleep(pause)
    xtest.fake_input(desk.x, X.ButtonRelease, 1)
    desk.x.sync()


def pointer_grabbed(desk):
    """True while some client holds the pointer grabbed: a grab of our own
    is refused then."""
    status = desk.root.grab_pointer(False, X.ButtonPressMask, X.GrabModeAsync, X.GrabModeAsync,
                                       X.NONE, X.NONE, X.CurrentTime)
    if status == X.GrabSuccess:
        desk.x.ungrab_pointer(X.CurrentTime)
        desk.x.sync()
        return False
    return True


def set_screen_size(desk, width, height):
    """Changes the screen's size while everything runs, as plugging in a
    projector does: a mode of that size on the one output, then the
    screen's size (up to the size the server started with)."""
    from Xlib.ext import randr
    root = desk.root
    resources = root.xrandr_get_screen_resources()
    stamp = resources.config_timestamp
    output = resources.outputs[0]
    crtc = randr.get_output_info(root, output, stamp).crtc or resources.crtcs[0]
    mode = next((m.id for m in resources.modes if (m.width, m.height) == (width, height)), None)
    if mode is None:
        name = f"{width}x{height}"
        mode = randr.create_mode(root, (0, width, height, 0, 0, 0, 0, 0, 0, 0, 0, len(name), 0), name).mode
        randr.add_output_mode(root, output, mode)
    millimetres = (width * 254 // 960, height * 254 // 960)
    # The screen is never smaller than what the output shows: grow it
    # first, or shrink the output first.
    current = randr.get_crtc_info(root, crtc, stamp)
    growing = width > current.width or height > current.height
    if growing:
        root.xrandr_set_screen_size(max(width, current.width), max(height, current.height), *millimetres)
    randr.set_crtc_config(root, crtc, stamp, 0, 0, mode, randr.Rotate_0, [output], X.CurrentTime)
    root.xrandr_set_screen_size(width, height, *millimetres)
    desk.x.sync()
    desk.width, desk.height = width, height


def open_display(name, authority=None):
    """A connection to the X server `name` (with the cookie in the file
    `authority`, if given) that keeps its extensions' events to itself:
    python-xlib files them in one table for all connections, and a server
    whose extensions number their events otherwise (Xwayland) would
    overwrite those of the others."""
    from Xlib.protocol import display as protocol, event as events
    shared, kept_authority = protocol.Display.event_classes, os.environ.get("XAUTHORITY")
    protocol.Display.event_classes = events.event_class.copy()
    if authority:
        os.environ["XAUTHORITY"] = authority
    try:
        connection = xdisplay.Display(name)
        connection.display.event_classes = protocol.Display.event_classes
        return connection
    finally:
        protocol.Display.event_classes = shared
        if authority and kept_authority is None:
            del os.environ["XAUTHORITY"]
        elif authority:
            os.environ["XAUTHORITY"] = kept_authority


class SilentSelectionOwner:
    """Owns CLIPBOARD and PRIMARY and never hands its text over, as a
    program that hangs does; counts the requests it is sent. With
    lists_targets, it still lists what it offers (a compositor passes an X
    owner's clipboard on to Wayland only once it knows that), and counts
    the requests for the text alone; `asked` has when each came and what
    it asked for. It notes when it was first asked and when it lost the
    clipboard (time.monotonic())."""

    def __init__(self, desk, lists_targets=False):
        self.x = open_display(desk.name, getattr(desk, "authority", None))
        self.window = self.x.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.clipboard = self.x.intern_atom("CLIPBOARD")
        self.targets, self.utf8 = self.x.intern_atom("TARGETS"), self.x.intern_atom("UTF8_STRING")
        self.lists_targets = lists_targets
        for selection in (self.clipboard, Xatom.PRIMARY):
            self.window.set_selection_owner(selection, X.CurrentTime)
        self.x.sync()
        self.listed = 0
        self.asked = []
        self.lost_at = None
        self.running = True
        self.thread = threading.Thread(target=self._listen, daemon=True)
        self.thread.start()

    def _listen(self):
        while self.running:
            if not self.x.pending_events():
                select.select([self.x.fileno()], [], [], 0.05)
                continue
            event = self.x.next_event()
            if event.type == X.SelectionClear and event.atom == self.clipboard:
                self.lost_at = self.lost_at or time.monotonic()
            if event.type != X.SelectionRequest:
                continue
            if self.lists_targets and event.target == self.targets:
                event.requestor.change_property(event.property, Xatom.ATOM, 32, [self.targets, self.utf8])
                answer = xevent.SelectionNotify(time=event.time, requestor=event.requestor,
                                                selection=event.selection, target=event.target,
                                                property=event.property)
                event.requestor.send_event(answer)
                self.x.flush()
                self.listed += 1
            else:
                self.asked.append((time.monotonic(), self.x.get_atom_name(event.target)))

    @property
    def requests(self):
        return len(self.asked)

    @property
    def asked_at(self):
        return self.asked[0][0] if self.asked else None

    def stop(self):
        self.running = False
        self.thread.join(5)
        self.x.close()


def offer_bytes(desk, data):
    """Owns the clipboard and the primary selection with `data` as it is,
    bytes that need not be valid UTF-8."""
    desk.offer_text("")
    desk.server.data = data
