#include "palette.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include "platform.h"

namespace toolkit {

namespace {

const QLatin1String kCarriedFamily("DejaVu Sans Condensed");

// Preferred stand-ins, closest to the designed widths first. Only families
// that exist are ever asked for: asking for a missing one makes the font
// database resolve aliases, which is slow. The task texts fit their boxes
// in the condensed face only, so where the system lacks it the program's
// own copy is registered; where the system has it, that one is used and the
// copy costs nothing.
QString chosenFamily()
{
    static const QString family = [] {
        QStringList present = QFontDatabase::families();
        if (!present.contains(kCarriedFamily) && registerCarriedFaces()) present = QFontDatabase::families();
        for (const char* candidate : {"DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans"})
            if (present.contains(QLatin1String(candidate))) return QString::fromLatin1(candidate);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

}  // namespace

bool registerCarriedFaces()
{
    bool registered = false;
    const QDir faces(QStringLiteral(":/faces"));
    for (const QString& name : faces.entryList(QDir::Files)) {
        // Straight from the program's image, without a copy on the heap.
        const QResource face(faces.filePath(name));
        if (!face.isValid() || face.compressionAlgorithm() != QResource::NoCompression) continue;
        const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size());
        registered = QFontDatabase::addApplicationFontFromData(data) >= 0 || registered;
    }
    return registered;
}

QColor inkColour(Ink ink, Ink pageInk)
{
    if (ink == Ink::PageFont) ink = pageInk == Ink::PageFont ? Ink::WindowText : pageInk;
    const QPalette system = QApplication::palette();
    switch (ink) {
    case Ink::White: return {255, 255, 255};
    case Ink::Yellow: return {255, 255, 0};
    case Ink::Lime: return {0, 255, 0};
    case Ink::Red: return {255, 0, 0};
    case Ink::ButtonText: return system.color(QPalette::ButtonText);
    case Ink::Window: return system.color(QPalette::Base);
    case Ink::WindowText:
    case Ink::PageFont: break;
    }
    return system.color(QPalette::WindowText);
}

QFont pageFont(int pixels, bool bold)
{
    QFont font(chosenFamily());
    font.setPixelSize(pixels);
    font.setBold(bold);
    if (const int stretch = pageFaceStretch()) font.setStretch(stretch);
    return font;
}

QFont closerToFit(const QFont& font, qreal width, const std::function<qreal(const QFont&)>& widest)
{
    QFont narrowed = font;
    for (qreal spacing = 0; widest(narrowed) > width && spacing > -0.5;) {
        spacing -= 0.05;
        narrowed.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    return widest(narrowed) <= width ? narrowed : font;
}

void loadFonts()
{
    prepareFonts();
    (void)chosenFamily();
}

}  // namespace toolkit
