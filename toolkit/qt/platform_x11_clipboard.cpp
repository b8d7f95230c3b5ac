// The text of a paste on X11, fetched once from the selection's owner on a
// connection of the program's own, waiting for the owner no longer than
// kPasteWait. Qt's own fetch waits five seconds for each of the several
// requests a paste makes, with the page frozen throughout.
#include <QGuiApplication>
#include <QMimeData>

#include "platform.h"
#include "platform_x11_connection.h"

namespace toolkit {

namespace {

using x11::Clock;
using x11::Connection;
using x11::Owned;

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
