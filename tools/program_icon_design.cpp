/*
 * Draws the program icon from one set of constants in a 64 x 64 grid, either as a raster image at
 * any size or as SVG text. draw paints with QPainter, scaled to the pixel size; svg substitutes
 * the same constants into a template. Because both read these constants, a change here alters
 * every icon file alike.
 */
#include "program_icon_design.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace icon_design {

namespace {

// The page, a rounded square.
constexpr double kPageInset = 2, kPageSide = 60, kPageRadius = 10;
const QColor kPageColour(0, 128, 128);
// The axis under the curve, white at 60 % opacity, and the curve.
constexpr QPointF kCurveStart(10, 52), kCurveControl1(18, 28), kCurveControl2(30, 18), kCurveEnd(54, 14);
constexpr QPointF kAxisEnd(54, 52);
constexpr double kAxisWidth = 2, kAxisOpacity = 0.6, kCurveWidth = 4;
// The check mark.
constexpr QPointF kCheck[] = {{28, 40}, {35, 47}, {50, 30}};
constexpr double kCheckWidth = 5;
const QColor kCheckColour(255, 255, 0);

// The 'g' format with six significant digits keeps whole values short, so 60 is written as 60 and
// 0.6 as 0.6.
QString number(double value) { return QString::number(value, 'g', 6); }
QString point(const QPointF& p) { return number(p.x()) + QLatin1Char(' ') + number(p.y()); }

}  // namespace

QImage draw(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first; the corners outside the rounded
    // page then stay transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps grid units to pixels: at size 32 the factor is 0.5, so the 60-unit page is 30 pixels
    // wide.
    painter.scale(size / 64.0, size / 64.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPageColour);
    painter.drawRoundedRect(QRectF(kPageInset, kPageInset, kPageSide, kPageSide), kPageRadius, kPageRadius);

    painter.setBrush(Qt::NoBrush);
    QColor axis(Qt::white);
    axis.setAlphaF(kAxisOpacity);
    painter.setPen(QPen(axis, kAxisWidth));
    // The axis is horizontal only because kCurveStart and kAxisEnd share y = 52; the SVG path
    // writes it with H and the x of kAxisEnd alone.
    painter.drawLine(kCurveStart, kAxisEnd);
    QPainterPath curve(kCurveStart);
    curve.cubicTo(kCurveControl1, kCurveControl2, kCurveEnd);
    painter.setPen(QPen(Qt::white, kCurveWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);

    QPainterPath check(kCheck[0]);
    check.lineTo(kCheck[1]);
    check.lineTo(kCheck[2]);
    painter.setPen(QPen(kCheckColour, kCheckWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(check);
    return image;
}

QByteArray svg()
{
    const QString document = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        "  <!-- The program's own icon: a teal page with a yellow check mark over the\n"
        "       curve of the restoration distribution G(t) = 1 - e^(-mu t).\n"
        "       Written by tools/draw_icons; change the design there. -->\n"
        "  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"%4\"/>\n"
        "  <path d=\"M%5 H %6\" stroke=\"#ffffff\" stroke-width=\"%7\" opacity=\"%8\"/>\n"
        "  <path d=\"M%5 C %9, %10, %11\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"%12\" "
        "stroke-linecap=\"round\"/>\n"
        "  <path d=\"M%13 L %14 L %15\" fill=\"none\" stroke=\"%16\" stroke-width=\"%17\" "
        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
        "</svg>\n");
    // The first arg call fills %1 to %9, where %1 is used twice; the second call then fills the
    // remaining %10 to %17 in order.
    return document
        .arg(number(kPageInset), number(kPageSide), number(kPageRadius), kPageColour.name(), point(kCurveStart),
             number(kAxisEnd.x()), number(kAxisWidth), number(kAxisOpacity), point(kCurveControl1))
        .arg(point(kCurveControl2), point(kCurveEnd), number(kCurveWidth), point(kCheck[0]), point(kCheck[1]),
             point(kCheck[2]), kCheckColour.name(), number(kCheckWidth))
        .toUtf8();
}

}  // namespace icon_design
