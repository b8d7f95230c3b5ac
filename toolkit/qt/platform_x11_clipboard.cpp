// The text of a paste on X11, fetched once from the selection's owner on a
// connection of the program's own, waiting for the owner no longer than
// kPasteWait. Qt's own fetch waits five seconds for each of the several
// requests a paste makes, with the page frozen throughout.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QMimeData>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>

#include "platform.h"

namespace toolkit {

namespace {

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

    xcb_atom_t atom(const char* name)
    {
        const auto cookie = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name);
        const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, cookie, nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // An unmapped window to receive the text on, told of changes of its
    // properties (a large text comes in parts).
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

// The property's value, deleted from the window as it is read; its type in
// `type`.
QByteArray takeProperty(Connection& x, xcb_atom_t property, xcb_atom_t* type)
{
    const auto cookie = xcb_get_property(x.get(), 1, x.window(), property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1fffffff);
    const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(x.get(), cookie, nullptr));
    if (!reply) return {};
    *type = reply->type;
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// Asks the owner of `selection` for it as `target` and waits for the answer
// until `deadline`; false when the owner refused or did not answer.
bool convert(Connection& x, xcb_atom_t selection, xcb_atom_t target, xcb_atom_t property,
             Clock::time_point deadline, QByteArray* data, xcb_atom_t* type)
{
    xcb_convert_selection(x.get(), x.window(), selection, target, property, XCB_CURRENT_TIME);
    xcb_flush(x.get());
    while (auto event = x.nextEvent(deadline)) {
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) continue;
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
        if (notify->requestor != x.window() || notify->selection != selection) continue;
        if (notify->property == XCB_ATOM_NONE) return false;
        *data = takeProperty(x, property, type);
        if (*type != x.atom("INCR")) return true;
        // A large text: the owner puts it part by part, each part read and
        // deleted, and an empty part ends it.
        data->clear();
        while (auto part = x.nextEvent(deadline)) {
            if ((part->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
            const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(part.get());
            if (changed->atom != property || changed->state != XCB_PROPERTY_NEW_VALUE) continue;
            const QByteArray piece = takeProperty(x, property, type);
            if (piece.isEmpty()) return true;
            data->append(piece);
        }
        return false;
    }
    return false;
}

QString fromOwner(QClipboard::Mode mode)
{
    Connection x;
    if (!x.open()) return {};
    const Clock::time_point deadline = Clock::now() + kPasteWait;
    const xcb_atom_t selection = mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY) : x.atom("CLIPBOARD");
    const xcb_atom_t utf8 = x.atom("UTF8_STRING");
    const xcb_atom_t property = x.atom("OPRAVITELNOST_PASTE");
    QByteArray data;
    xcb_atom_t type = XCB_ATOM_NONE;
    if (convert(x, selection, utf8, property, deadline, &data, &type))
        return type == XCB_ATOM_STRING ? QString::fromLatin1(data) : QString::fromUtf8(data);
    // An owner of old offers Latin-1 text only.
    if (Clock::now() < deadline && convert(x, selection, XCB_ATOM_STRING, property, deadline, &data, &type))
        return QString::fromLatin1(data);
    return {};
}

}  // namespace

QString pastedText(const QMimeData& source, QClipboard::Mode mode)
{
    // The program's own text is at hand (Qt hands out its own data, not a
    // window system's), and another windowing system is asked through Qt.
    if (!source.inherits("QInternalMimeData") || QGuiApplication::platformName() != QLatin1String("xcb"))
        return pastedTextThroughQt(source);
    return fromOwner(mode);
}

}  // namespace toolkit
