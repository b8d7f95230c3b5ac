#include "draw_pictures_layout.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace pictures {

namespace {

void preparePainter(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setPen(Qt::white);
    p.setBrush(Qt::white);
}

Mask threshold(const QImage& img)
{
    Mask m(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qGray(line[x]) >= 128) m.set(x, y);
    }
    return m;
}

}  // namespace

QRect Mask::inkRect() const
{
    int left = w_, top = h_, right = -1, bottom = -1;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

Mask renderMask(const Box& box, int width, int height, QPoint origin)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::black);
    {
        QPainter p(&img);
        preparePainter(p);
        if (box.paint) box.paint(p, origin);
    }
    return threshold(img);
}

QImage renderCoverage(const Box& box, int width, int height, QPoint origin, int scale)
{
    QImage img(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setPen(Qt::white);
        p.setBrush(Qt::white);
        // Outlines set without hinting may reach a little further than the
        // hinted ones of the pixel grid: the outermost rows and columns stay
        // background, as they are in the one-pixel rendering.
        p.setClipRect(QRect(QPoint(1, 1), img.size() - QSize(2, 2)));
        p.scale(scale, scale);
        if (box.paint) box.paint(p, origin);
    }
    QImage coverage(img.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uchar* out = coverage.scanLine(y);
        for (int x = 0; x < img.width(); ++x) out[x] = uchar(qAlpha(line[x]));
    }
    return coverage;
}

QRect measureInk(const std::function<void(QPainter&, QPoint)>& paint, int reach)
{
    Box probe;
    probe.paint = paint;
    const Mask m = renderMask(probe, 2 * reach + 1, 2 * reach + 1, QPoint(reach, reach));
    const QRect r = m.inkRect();
    if (r.isNull()) return {};
    if (r.left() == 0 || r.top() == 0 || r.right() == 2 * reach || r.bottom() == 2 * reach)
        qFatal("draw-pictures: a piece of a formula is larger than its measuring canvas");
    return r.translated(-reach, -reach);
}

Box text(const QString& s, const QFont& font)
{
    Box b;
    b.advance = QFontMetrics(font).horizontalAdvance(s);
    b.paint = [s, font](QPainter& p, QPoint o) {
        // The one-pixel masks are set without antialiasing; the finer
        // renderings ask for it through the painter.
        QFont face = font;
        if (p.testRenderHint(QPainter::TextAntialiasing)) face.setStyleStrategy(QFont::PreferAntialias);
        p.setFont(face);
        p.drawText(o, s);
    };
    const int reach = 2 * (b.advance + std::max(font.pixelSize(), 8)) + 8;
    b.ink = measureInk(b.paint, reach);
    return b;
}

Box space(int width)
{
    Box b;
    b.advance = width;
    return b;
}

Box rule(const QRect& r, int advance)
{
    Box b;
    b.advance = advance;
    b.ink = r;
    b.paint = [r](QPainter& p, QPoint o) { p.fillRect(r.translated(o), Qt::white); };
    return b;
}

Box row(const std::vector<Box>& boxes)
{
    Box b;
    std::vector<std::pair<int, Box>> placed;
    int x = 0;
    for (const Box& part : boxes) {
        if (!part.ink.isNull()) b.ink |= part.ink.translated(x, 0);
        if (part.paint) placed.emplace_back(x, part);
        x += part.advance;
    }
    b.advance = x;
    b.paint = [placed](QPainter& p, QPoint o) {
        for (const auto& [dx, part] : placed) part.paint(p, o + QPoint(dx, 0));
    };
    return b;
}

Box shifted(const Box& b, int dy)
{
    Box s;
    s.advance = b.advance;
    s.ink = b.ink.isNull() ? QRect() : b.ink.translated(0, dy);
    if (b.paint)
        s.paint = [inner = b.paint, dy](QPainter& p, QPoint o) { inner(p, o + QPoint(0, dy)); };
    return s;
}

Box padded(const Box& b, int left, int right)
{
    return row({space(left), b, space(right)});
}

Box fraction(const Box& numerator, const Box& denominator, const FractionStyle& st)
{
    if (numerator.ink.isNull() || denominator.ink.isNull())
        qFatal("draw-pictures: a fraction needs ink above and below its bar");
    const int inner = std::max(numerator.ink.width(), denominator.ink.width());
    const int width = inner + 2 * st.overhang;
    const int barBottom = st.barTop + st.barThickness - 1;

    // Centre each part over the bar by its ink, not by its advance, so that
    // italic overhangs do not push it off-centre.
    auto place = [&](const Box& part, int inkTopOrBottom, bool above) {
        const int dx = (width - part.ink.width()) / 2 - part.ink.left();
        const int dy = above ? inkTopOrBottom - part.ink.bottom() : inkTopOrBottom - part.ink.top();
        return QPoint(dx, dy);
    };
    const QPoint numAt = place(numerator, st.barTop - st.gapAbove - 1, true);
    const QPoint denAt = place(denominator, barBottom + st.gapBelow + 1, false);
    const QRect bar(0, st.barTop, width, st.barThickness);

    Box b;
    b.advance = width;
    b.ink = bar | numerator.ink.translated(numAt) | denominator.ink.translated(denAt);
    b.paint = [num = numerator.paint, den = denominator.paint, numAt, denAt, bar](QPainter& p, QPoint o) {
        num(p, o + numAt);
        den(p, o + denAt);
        p.fillRect(bar.translated(o), Qt::white);
    };
    return b;
}

namespace {

// The outline of a parenthesis glyph, stretched to span exactly the rows
// [top, bottom] and narrowed by `narrowing` relative to a plain enlargement;
// the ink starts one column right of the origin.
Box tallGlyph(const QFont& base, const QString& glyph, int top, int bottom, double narrowing)
{
    QFont f = base;
    f.setPixelSize(4 * base.pixelSize());  // a large outline, scaled down below
    QPainterPath outline;
    outline.addText(0, 0, f, glyph);
    const QRectF bounds = outline.boundingRect();

    // A pixel is set when its centre is inside the outline.
    auto build = [&](double height, double lift) {
        const double sy = height / bounds.height();
        const double sx = sy * narrowing;
        QTransform m;
        m.translate(1.0, top - lift);
        m.scale(sx, sy);
        m.translate(-bounds.left(), -bounds.top());
        const QPainterPath path = m.map(outline);
        Box b;
        b.paint = [path](QPainter& p, QPoint o) {
            p.save();
            p.translate(o);
            p.setPen(Qt::NoPen);
            p.fillPath(path, Qt::white);
            p.restore();
        };
        b.ink = measureInk(b.paint, 4 * base.pixelSize() + std::abs(top) + std::abs(bottom));
        b.advance = b.ink.right() + 2;
        return b;
    };
    // The pointed ends cover pixel centres only some way in: grow and lift
    // the outline in small steps until its ink fills exactly the rows wanted.
    const int rows = bottom - top + 1;
    for (int lift = 0; lift <= 20; ++lift)
        for (int grow = 0; grow <= 40; ++grow) {
            Box b = build(rows + 0.05 * grow, 0.05 * lift);
            if (!b.ink.isNull() && b.ink.top() == top && b.ink.bottom() == bottom) return b;
        }
    qFatal("draw-pictures: cannot fit a parenthesis into %d rows", rows);
}

}  // namespace

Parens tallParens(const QFont& font, int top, int bottom, double narrowing)
{
    return {tallGlyph(font, QStringLiteral("("), top, bottom, narrowing),
            tallGlyph(font, QStringLiteral(")"), top, bottom, narrowing)};
}

}  // namespace pictures
