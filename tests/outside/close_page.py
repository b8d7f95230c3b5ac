"""Closes a page of the program on $DISPLAY as its frame's close button
would: waits until the window of that title is viewable (30 s at most) and
sends it WM_DELETE_WINDOW. Exit status 1 when no such window came.

  close_page.py TITLE
"""
import sys
import time

from Xlib import X, display as xdisplay, error as xerror
from Xlib.protocol import event as xevent

SHOWN_WITHIN = 30.0


def viewable(x, title):
    for window in x.screen().root.query_tree().children:
        try:
            if window.get_wm_name() == title and window.get_attributes().map_state == X.IsViewable:
                return window
        except (xerror.BadWindow, xerror.BadDrawable):
            pass
    return None


def main():
    title = sys.argv[1]
    x = xdisplay.Display()
    end = time.monotonic() + SHOWN_WITHIN
    window = viewable(x, title)
    while window is None and time.monotonic() < end:
        time.sleep(0.02)
        window = viewable(x, title)
    if window is None:
        print(f"no window {title} within {SHOWN_WITHIN:.0f} s", file=sys.stderr)
        return 1
    protocols, close = x.intern_atom("WM_PROTOCOLS"), x.intern_atom("WM_DELETE_WINDOW")
    window.send_event(xevent.ClientMessage(window=window, client_type=protocols,
                                           data=(32, [close, X.CurrentTime, 0, 0, 0])))
    x.sync()
    return 0


if __name__ == "__main__":
    sys.exit(main())
