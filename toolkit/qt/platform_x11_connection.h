#pragma once
// A connection to the X server of the program's own, beside Qt's: the
// program waits on it for an answer (the clipboard's owner, the window
// manager) no longer than it means to, with Qt's events left to Qt.
#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>

namespace toolkit::x11 {

using Clock = std::chrono::steady_clock;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

class Connection {
public:
    Connection() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~Connection()
    {
        if (window_) xcb_destroy_window(connection_, window_);
        xcb_disconnect(connection_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool open() const { return !xcb_connection_has_error(connection_); }
    xcb_connection_t* get() const { return connection_; }

    // Several atoms in one round trip, in the order named.
    template <std::size_t N>
    std::array<xcb_atom_t, N> atoms(const char* const (&names)[N])
    {
        std::array<xcb_intern_atom_cookie_t, N> asked;
        for (std::size_t i = 0; i < N; ++i)
            asked[i] = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        std::array<xcb_atom_t, N> found;
        for (std::size_t i = 0; i < N; ++i) {
            const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, asked[i], nullptr));
            found[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return found;
    }

    xcb_atom_t atom(const char* name)
    {
        const auto cookie = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name);
        const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, cookie, nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // An unmapped window of the connection's own, told of changes of its
    // properties (a clipboard's text comes on it, a large one in parts).
    xcb_window_t window()
    {
        if (window_) return window_;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        return window_;
    }

    // The next event, or none once `deadline` has passed.
    Owned<xcb_generic_event_t> nextEvent(Clock::time_point deadline)
    {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) return Owned<xcb_generic_event_t>(event);
            if (xcb_connection_has_error(connection_)) return nullptr;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return nullptr;
            pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&readable, 1, static_cast<int>(left));
        }
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
};

}  // namespace toolkit::x11
