// The text of a paste as Qt fetches it: where the program owns the
// clipboard, and on systems whose clipboard Qt reads at once.
#include <QMimeData>

#include "platform.h"

namespace toolkit {

// Another program's text is asked for once, in the first text format it
// offers: QMimeData::text() asks again, for plain text, when the first
// answer is empty, and on Wayland each ask waits a second for an owner that
// does not answer.
QString pastedTextThroughQt(const QMimeData& source)
{
    if (!source.hasText()) return {};
    if (!source.inherits("QInternalMimeData")) return source.text();  // the program's own, at hand
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    return QString::fromUtf8(source.data(source.hasFormat(utf8) ? utf8 : QStringLiteral("text/plain")));
}

#ifndef OPRAVITELNOST_X11_CLIPBOARD
QString pastedText(const QMimeData& source, QClipboard::Mode) { return pastedTextThroughQt(source); }
#endif

}  // namespace toolkit
