// The text of a paste as Qt fetches it: where the program owns the
// clipboard, and on systems whose clipboard Qt reads at once.
#include <QMimeData>

#include "platform.h"

namespace toolkit {

QString pastedTextThroughQt(const QMimeData& source) { return source.hasText() ? source.text() : QString(); }

#ifndef OPRAVITELNOST_X11_CLIPBOARD
QString pastedText(const QMimeData& source, QClipboard::Mode) { return pastedTextThroughQt(source); }
#endif

}  // namespace toolkit
