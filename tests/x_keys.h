#pragma once
// Keys sent to a window from a connection of its own to the X display, as
// another program (or the keyboard) would send them. Kept apart: Xlib's
// macros clash with Qt's and the test framework's names.
#include <initializer_list>

// Sends a press and a release of each key, named as X names them ("Tab",
// "space"), to `window`; returns once the X server has queued them all.
// False when the display cannot be opened.
bool sendKeysTo(unsigned long window, std::initializer_list<const char*> keys);

// While it lives, a window manager that takes every request to map a window
// and never maps one: a window shown then is never exposed. False from
// taking() when the display cannot be opened or another manager runs.
class WithheldMaps {
public:
    WithheldMaps();
    ~WithheldMaps();
    WithheldMaps(const WithheldMaps&) = delete;
    WithheldMaps& operator=(const WithheldMaps&) = delete;
    bool taking() const { return taking_; }

private:
    void* display_ = nullptr;
    bool taking_ = false;
};
