#include "program_icon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QResource>

namespace app {

// Drawn in the 64 x 64 units of the SVG and scaled to `size`.
QPixmap drawProgramIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 128));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    QPainterPath curve(QPointF(10, 52));
    curve.cubicTo(18, 28, 30, 18, 54, 14);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 153), 2));
    painter.drawLine(QPointF(10, 52), QPointF(54, 52));
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);

    QPainterPath check(QPointF(28, 40));
    check.lineTo(35, 47);
    check.lineTo(50, 30);
    painter.setPen(QPen(QColor(255, 255, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(check);
    return pixmap;
}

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

}  // namespace app
