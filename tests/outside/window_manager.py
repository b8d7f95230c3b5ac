"""A small window manager the tests play themselves, so that the order of
what a real one does can be fixed exactly: it frames every window that asks
to be mapped, marks it normal (WM_STATE) and lets it go, back to the root,
when its client unmaps it.

Two real behaviours it can copy on demand:
- finish_late: while still finishing the management of a window it maps the
  frame's subwindows once more, after the client has already unmapped the
  window and before it handles that unmap (twm does so when the unmap comes
  within its management);
- leave_state: it leaves WM_STATE normal on a window it lets go, as a window
  manager that dies does; a window manager started next (adopt=True) then
  manages and maps every window marked normal;
- withhold: it maps nothing at all, as one that hangs or maps late;
- lose_first_map: it loses the first request to map each window of these
  titles and handles the next, as openbox now and then does with a request
  that comes while it is starting up.
"""
import select
import threading

from Xlib import X, display as xdisplay, error as xerror

NORMAL, WITHDRAWN = 1, 0


class WindowManager:
    def __init__(self, display_name, finish_late=(), leave_state=False, adopt=False, withhold=False,
                 lose_first_map=()):
        self.x = xdisplay.Display(display_name)
        self.root = self.x.screen().root
        self.finish_late = set(finish_late)  # titles handled so
        self.leave_state = leave_state
        self.withhold = withhold
        self.lose_first_map = set(lose_first_map)  # titles whose first map request is lost
        self.wm_state = self.x.intern_atom("WM_STATE")
        self.frames = {}  # client window id -> frame
        self.own_unmaps = set()  # clients whose next UnmapNotify is our own reparent's
        self.log = []  # what was done, in order, for the test's messages
        self.failure = None
        self.root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.sync()
        if adopt:
            for child in self.root.query_tree().children:
                attributes = child.get_attributes()
                mapped = attributes.map_state != X.IsUnmapped
                if not attributes.override_redirect and (mapped or self._state(child) == NORMAL):
                    self._manage(child)
        self.running = True
        self.thread = threading.Thread(target=self._serve, daemon=True)
        self.thread.start()

    def stop(self):
        """Ends as a window manager that dies: the server lets its frames go."""
        if not self.running:
            return
        self.running = False
        self.thread.join(5)
        self.x.close()

    def _state(self, window):
        try:
            value = window.get_full_property(self.wm_state, X.AnyPropertyType)
        except xerror.BadWindow:
            return None
        return value.value[0] if value else None

    def _serve(self):
        try:
            while self.running:
                if not self.x.pending_events():
                    # python-xlib has no wait with a timeout; a short poll keeps stop() prompt
                    select.select([self.x.fileno()], [], [], 0.02)
                    continue
                self._handle(self.x.next_event())
        except Exception as problem:  # told by the test, never silently lost
            self.failure = repr(problem)

    def _handle(self, event):
        if event.type == X.MapRequest and self.withhold:
            self.log.append(f"withheld the map of {event.window.get_wm_name()}")
        elif event.type == X.MapRequest and event.window.get_wm_name() in self.lose_first_map:
            self.lose_first_map.discard(event.window.get_wm_name())
            self.log.append(f"lost the map request of {event.window.get_wm_name()}")
        elif event.type == X.MapRequest:
            self._manage(event.window)
        elif event.type == X.ConfigureRequest:
            window = event.window
            frame = self.frames.get(window.id)
            values = {}
            if frame is None and event.value_mask & (X.CWX | X.CWY):
                values.update(x=event.x, y=event.y)
            if event.value_mask & (X.CWWidth | X.CWHeight):
                values.update(width=event.width, height=event.height)
                if frame is not None:
                    frame.configure(width=event.width, height=event.height)
            if values:
                window.configure(**values)
        elif event.type == X.UnmapNotify and event.window.id in self.own_unmaps:
            self.own_unmaps.discard(event.window.id)
        elif event.type == X.UnmapNotify and event.window.id in self.frames:
            self._let_go(event.window)

    def _manage(self, window):
        geometry = window.get_geometry()
        frame = self.root.create_window(geometry.x, geometry.y, geometry.width, geometry.height, 0,
                                        X.CopyFromParent, event_mask=X.SubstructureNotifyMask)
        if window.get_attributes().map_state != X.IsUnmapped:
            self.own_unmaps.add(window.id)
        window.change_save_set(X.SetModeInsert)
        window.reparent(frame, 0, 0)
        window.map()
        window.change_property(self.wm_state, self.wm_state, 32, [NORMAL, X.NONE])
        frame.map()
        self.frames[window.id] = frame
        self.x.sync()
        title = window.get_wm_name()
        self.log.append(f"managed {title}")
        if title in self.finish_late:
            self.finish_late.discard(title)
            self._finish_late(window, frame, title)

    def _finish_late(self, window, frame, title):
        """Waits for the client to unmap the window, then maps the frame's
        subwindows before handling that unmap."""
        while self.running:
            event = self.x.next_event()
            if event.type == X.UnmapNotify and event.window.id == window.id:
                frame.map_sub_windows()
                self.x.sync()
                self.log.append(f"mapped the subwindows of {title}'s frame after its unmap")
                self._let_go(window)
                return
            self._handle(event)

    def _let_go(self, window):
        frame = self.frames.pop(window.id)
        origin = frame.get_geometry()
        gone = xerror.CatchError(xerror.BadWindow)  # the client may have destroyed it meanwhile
        window.reparent(self.root, origin.x, origin.y, onerror=gone)
        window.change_save_set(X.SetModeDelete, onerror=gone)
        if not self.leave_state:
            window.change_property(self.wm_state, self.wm_state, 32, [WITHDRAWN, X.NONE], onerror=gone)
        frame.destroy()
        self.x.sync()
        self.log.append(f"let {window.id:#x} go")
