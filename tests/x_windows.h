#pragma once
// Top-level windows of the X display ($DISPLAY) found by their title and
// closed as a window frame's close button closes them. Kept apart: Xlib's
// macros clash with Qt's and the test framework's names.
#include <chrono>

// Waits until a window titled `title` is mapped and viewable, at most
// `limit`; returns its id, or 0 when none came (or the display cannot be
// opened).
unsigned long awaitViewableWindow(const char* title, std::chrono::milliseconds limit);

// Sends `window` WM_DELETE_WINDOW, what a window manager sends when the user
// closes it; false when the display cannot be opened.
bool askToClose(unsigned long window);
