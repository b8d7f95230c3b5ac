#include "x_keys.h"

#include <X11/Xlib.h>

bool sendKeysTo(unsigned long window, std::initializer_list<const char*> keys)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    for (const char* key : keys) {
        for (const int type : {KeyPress, KeyRelease}) {
            XEvent event{};
            event.xkey.type = type;
            event.xkey.display = display;
            event.xkey.window = window;
            event.xkey.root = DefaultRootWindow(display);
            event.xkey.time = CurrentTime;
            event.xkey.same_screen = True;
            event.xkey.keycode = XKeysymToKeycode(display, XStringToKeysym(key));
            XSendEvent(display, window, False, 0, &event);
        }
    }
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

namespace {
bool redirectRefused = false;
int noteRefusal(Display*, XErrorEvent*)
{
    redirectRefused = true;
    return 0;
}
}  // namespace

WithheldMaps::WithheldMaps()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    display_ = display;
    redirectRefused = false;
    XErrorHandler standard = XSetErrorHandler(noteRefusal);
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
    XSetErrorHandler(standard);
    taking_ = !redirectRefused;
}

WithheldMaps::~WithheldMaps()
{
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}
