#include "x_windows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <thread>

namespace {

// A window may go between the listing and the look at it: Xlib's own
// handler would end the test program for that.
int windowGone(Display*, XErrorEvent*) { return 0; }

// The viewable window titled `title` among the root's children (no window
// manager reparents them on the tests' bare display), or 0.
Window viewableNamed(Display* display, const char* title)
{
    const XErrorHandler standard = XSetErrorHandler(windowGone);
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) {
        XSetErrorHandler(standard);
        return 0;
    }
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0 && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    XSync(display, False);
    XSetErrorHandler(standard);
    return found;
}

}  // namespace

unsigned long awaitViewableWindow(const char* title, std::chrono::milliseconds limit)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    const auto end = std::chrono::steady_clock::now() + limit;
    Window found = 0;
    while (!(found = viewableNamed(display, title)) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    XCloseDisplay(display);
    return found;
}

bool askToClose(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}
