#include "program_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace toolkit {

// Stored rather than drawn at start: stroking the curve with round caps pulls
// a third of a megabyte of the maths library into memory. Stored as plain
// pixels, so that no decoder is needed either.
QIcon programIcon()
{
    const QResource stored(QStringLiteral(":/icon/opravitelnost-64.rgba"));
    if (stored.size() != kStoredIconBytes) return {};
    const QImage image(stored.data(), kStoredIconSize, kStoredIconSize, 4 * kStoredIconSize,
                       QImage::Format_RGBA8888_Premultiplied);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image));  // a copy; smaller sizes are scaled from it when asked for
    return icon;
}

}  // namespace toolkit
