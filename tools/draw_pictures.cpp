// draw-pictures OUTDIR [--preview DIR]
//
// Draws the program's fixed pictures (quantity symbols, formulas and the logo
// strip) and writes them as OUTDIR/<Identifier>.png, set on the pixel grid
// without antialiasing, and as <Identifier>@2x.png and <Identifier>@3x.png,
// the same layout at twice and three times the resolution, antialiased, for
// screens of those device pixel ratios. The fonts are loaded from their
// files, so the output is the same bytes on every run and every machine with
// the same font files.
//
// With --preview, every picture is also written enlarged (8x, the small
// symbols 16x, the finer renderings less), with a pixel grid, to
// DIR/preview_<file name> for looking at.
#include "draw_pictures_layout.h"
#include "exercise/picture_catalogue.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

using namespace pictures;

namespace {

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "draw-pictures: %s\n", qPrintable(message));
    std::exit(1);
}

// ---------------------------------------------------------------- fonts

const QString kFontDir = QStringLiteral("/usr/share/fonts/truetype/liberation2/");

QString loadFont(const QString& file)
{
    const QString path = kFontDir + file;
    if (!QFile::exists(path))
        fail(QStringLiteral("font file %1 is missing (Debian package fonts-liberation2)").arg(path));
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) fail(QStringLiteral("font file %1 could not be loaded").arg(path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) fail(QStringLiteral("font file %1 names no family").arg(path));
    return families.first();
}

QString gSerif;
QString gSans;

QFont makeFont(const QString& family, int pixelSize, bool italic, bool bold, bool antialiased)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setItalic(italic);
    f.setBold(bold);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(antialiased ? QFont::PreferAntialias : QFont::NoAntialias);
    return f;
}

QFont serif(int px) { return makeFont(gSerif, px, false, false, false); }
QFont serifItalic(int px) { return makeFont(gSerif, px, true, false, false); }
QFont serifBold(int px) { return makeFont(gSerif, px, false, true, false); }

// ---------------------------------------------------------------- bitmaps

// A box that paints a fixed bitmap; `origin` is the bitmap pixel that lies on
// the box's origin.
Box bitmapBox(const Mask& m, QPoint origin, int advance)
{
    Box b;
    b.advance = advance;
    std::vector<QPoint> pixels;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.at(x, y)) pixels.emplace_back(x - origin.x(), y - origin.y());
    for (const QPoint& px : pixels) b.ink |= QRect(px, QSize(1, 1));
    b.paint = [pixels](QPainter& p, QPoint o) {
        for (const QPoint& px : pixels) p.fillRect(QRect(o + px, QSize(1, 1)), Qt::white);
    };
    return b;
}

// Slants an upright box to the right. In the one-pixel mask whole pixel rows
// are shifted, so the hinted stroke widths of the upright glyph survive
// unchanged: a row moves right by `slope` times its height above the
// baseline, rounded. The finer renderings shear the outline itself by the
// same slope.
Box slanted(const Box& upright, double slope)
{
    const int reach = 64;
    const Mask m = renderMask(upright, 2 * reach, 2 * reach, QPoint(reach, reach));
    Mask out(m.width(), m.height());
    for (int y = 0; y < m.height(); ++y) {
        const int shift = int(std::lround((reach - 1 - y) * slope + 0.5 * slope));
        for (int x = 0; x < m.width(); ++x)
            if (m.at(x, y)) out.set(x + shift, y);
    }
    Box b = bitmapBox(out, QPoint(reach, reach), upright.advance);
    b.paint = [pixels = b.paint, outline = upright.paint, slope](QPainter& p, QPoint o) {
        if (!p.testRenderHint(QPainter::Antialiasing)) {
            pixels(p, o);
            return;
        }
        p.save();
        p.translate(o);
        p.setTransform(QTransform(1, 0, -slope, 1, 0, 0), true);
        outline(p, QPoint(0, 0));
        p.restore();
    };
    return b;
}

// ---------------------------------------------------------------- maths

// The pieces of formulas at one size: italic quantities, upright digits and
// operators, and the rules derived from the font's own '+' and '='.
class MathSet {
public:
    explicit MathSet(int px) : up_(serif(px)), it_(serifItalic(px))
    {
        // The minus is the horizontal stroke of '+': as wide as the plus and on
        // its axis, which is also the middle of '='.
        const QPoint origin(px, 3 * px);
        const Box plus = text(QStringLiteral("+"), up_);
        const Mask m = renderMask(plus, 4 * px, 4 * px, origin);
        const QRect r = m.inkRect();
        const std::vector<int> bar = fullRows(m, r);
        if (bar.empty() || bar.back() - bar.front() + 1 != int(bar.size()))
            fail(QStringLiteral("cannot find the bar of '+' at %1 px").arg(px));
        minusRect_ = QRect(r.left(), bar.front(), r.width(), int(bar.size())).translated(-origin);
        plusAdvance_ = plus.advance;

        // Between the bars of '=' there may be an even number of rows; then
        // the minus takes one of the two middle ones.
        const Mask eq = renderMask(text(QStringLiteral("="), up_), 4 * px, 4 * px, origin);
        const std::vector<int> bars = fullRows(eq, eq.inkRect());
        int upperEnd = -1, lowerStart = -1;
        for (std::size_t i = 0; i + 1 < bars.size(); ++i)
            if (bars[i + 1] != bars[i] + 1) {
                upperEnd = bars[i];
                lowerStart = bars[i + 1];
            }
        const int twiceMinusMiddle = bar.front() + bar.back();
        if (upperEnd < 0 || std::abs(twiceMinusMiddle - (upperEnd + lowerStart)) > 1)
            fail(QStringLiteral("the middle of '=' is not on the axis of '+' at %1 px").arg(px));
    }

    const QFont& upright() const { return up_; }

    Box var(const QString& s) const { return text(s, it_); }
    Box up(const QString& s) const { return text(s, up_); }
    Box mu() const { return text(QStringLiteral("\u03bc"), it_); }
    Box minus() const { return rule(minusRect_, plusAdvance_); }
    // Minus without its side bearings, for the start of an exponent.
    Box tightMinus() const { return rule(minusRect_.translated(-minusRect_.left(), 0), minusRect_.width()); }
    // A square dot on the axis (half a pixel low when the sizes differ in parity).
    Box cdot(int size = 2) const
    {
        const int top = minusRect_.top() + (minusRect_.height() - size) / 2;
        return rule(QRect(0, top, size, size), size);
    }
    // Where a fraction bar goes: on the minus, as thick as the minus.
    int axisTop() const { return minusRect_.top(); }
    int axisRows() const { return minusRect_.height(); }

private:
    // The rows of `r` that are ink from end to end.
    static std::vector<int> fullRows(const Mask& m, const QRect& r)
    {
        std::vector<int> rows;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            int n = 0;
            for (int x = r.left(); x <= r.right(); ++x) n += m.at(x, y);
            if (n == r.width()) rows.push_back(y);
        }
        return rows;
    }

    QFont up_;
    QFont it_;
    QRect minusRect_;
    int plusAdvance_ = 0;
};

// "G(t)", "g(t)", "μ(t)": a function of time with upright parentheses.
Box ofTime(const MathSet& m, const Box& f)
{
    return row({f, m.up(QStringLiteral("(")), m.var(QStringLiteral("t")), m.up(QStringLiteral(")"))});
}

// ---------------------------------------------------------------- pictures

struct Picture {
    QString id;
    QSize size;
    int bitsPerPixel = 8;  // 24: RGB symbol; 8: palette formula
    QColor background{0, 128, 128};
    Mask ink;  // exactly size()
    Box box;        // what is drawn, for the finer renderings
    QPoint origin;  // where the box's origin lies in the picture
};

// Problems found while drawing; reported together at the end, before anything
// is written, so that one run shows all of them (and the previews).
QStringList gProblems;

// Puts a box into a picture of the given size with its ink starting at
// (left, top), and refuses if it would touch the far edges closer than the
// margins given.
Mask placeBox(const QString& id, const Box& b, QSize size, int left, int top, int minRight = 1, int minBottom = 1)
{
    if (b.ink.isNull()) fail(id + QStringLiteral(": nothing to draw"));
    const QPoint origin(left - b.ink.left(), top - b.ink.top());
    const Mask m = renderMask(b, size.width(), size.height(), origin);
    const QRect r = m.inkRect();
    const QRect expected = b.ink.translated(origin);
    if (r != expected)
        gProblems << (QStringLiteral("%1: ink %2,%3 %4x%5 does not fit the picture %6x%7")
                 .arg(id)
                 .arg(expected.left())
                 .arg(expected.top())
                 .arg(expected.width())
                 .arg(expected.height())
                 .arg(size.width())
                 .arg(size.height()));
    else if (size.width() - 1 - r.right() < minRight || size.height() - 1 - r.bottom() < minBottom)
        gProblems << (QStringLiteral("%1: ink reaches %2,%3, too close to the edge of %4x%5")
                 .arg(id)
                 .arg(r.right())
                 .arg(r.bottom())
                 .arg(size.width())
                 .arg(size.height()));
    return m;
}

const QColor kTeal(0, 128, 128);
const QColor kGreekTeal(0, 132, 127);

QSize catalogueSize(const char* id)
{
    const auto info = exercise::findPicture(id);
    if (!info) fail(QStringLiteral("%1 is not in the picture catalogue").arg(QLatin1String(id)));
    return {info->width, info->height};
}

Picture picture(const char* id, int bitsPerPixel, QColor bg, const Box& b, int left, int top, int minRight, int minBottom)
{
    const QSize size = catalogueSize(id);
    return {QLatin1String(id), size, bitsPerPixel, bg, placeBox(QLatin1String(id), b, size, left, top, minRight, minBottom),
            b, QPoint(left - b.ink.left(), top - b.ink.top())};
}

Picture symbol(const char* id, const Box& b, int left, int top, int minRight, int minBottom, QColor bg = kTeal)
{
    return picture(id, 24, bg, b, left, top, minRight, minBottom);
}

Picture formula(const char* id, const Box& b, int left, int top, int minRight = 2, int minBottom = 2)
{
    return picture(id, 8, kTeal, b, left, top, minRight, minBottom);
}

// The two-storey g: the upright glyph of the serif face, slanted like the italic.
Box twoStoreyG(int px)
{
    return slanted(text(QStringLiteral("g"), serif(px)), 0.25);
}

std::vector<Picture> symbols()
{
    std::vector<Picture> out;
    const int px = 18;

    // The whole G stays within the top-left 17x17.
    out.push_back(symbol("SymG", text(QStringLiteral("G"), serifItalic(px)), 2, 2, 3, 1));

    // The small o tucks under the right arm of the T; all within 15 columns.
    {
        const Box t = text(QStringLiteral("T"), serifItalic(px));
        const Box o = text(QStringLiteral("o"), serifItalic(12));
        const Box b = row({t, space(-3), shifted(o, 2)});
        out.push_back(symbol("SymTo", b, 1, 1, 4, 1));
    }

    // The descender's lowest two rows fall on rows 17 and 18.
    {
        const Box mu = text(QStringLiteral("\u03bc"), serifItalic(px));
        const int top = 18 - (mu.ink.height() - 1);
        out.push_back(symbol("SymMu", mu, 2, top, 1, 2));
    }

    {
        const Box alpha = text(QStringLiteral("\u03b1"), serifBold(19));
        out.push_back(symbol("SymAlpha", alpha, 1, 3, 1, 2, kGreekTeal));
    }
    {
        const Box lambda = text(QStringLiteral("\u03bb"), serif(16));
        out.push_back(symbol("SymLambda", lambda, 1, 2, 1, 1, kGreekTeal));
    }
    out.push_back(symbol("SymSmallG", twoStoreyG(19), 2, 2, 1, 1));
    return out;
}

std::vector<Picture> formulas()
{
    std::vector<Picture> out;
    const MathSet m(17);
    const MathSet s(14);    // smaller exponents
    const MathSet sub(12);  // subscripts
    const QString t = QStringLiteral("t");

    // Extra space around relations (=, ≤, ≥) and binary operators (−, ·),
    // on top of the glyphs' own side bearings.
    const int rel = 3;
    const int bin = 1;

    FractionStyle frac;
    frac.barTop = m.axisTop();
    frac.barThickness = m.axisRows();
    frac.gapAbove = 2;
    frac.gapBelow = 2;
    frac.overhang = 1;

    auto relation = [&](const QString& sign) { return row({space(rel), m.up(sign), space(rel)}); };
    auto minus = [&]() { return row({space(bin), m.minus(), space(bin)}); };
    auto dot = [&]() { return row({space(2), m.cdot(), space(2)}); };
    auto oneMinusG = [&]() {
        return row({m.up(QStringLiteral("1")), minus(), ofTime(m, m.var(QStringLiteral("G")))});
    };

    // G(t) = 1 − e^(−μ·t), the exponent at full size.
    {
        const Box exponent = row({m.tightMinus(), space(2), m.mu(), dot(), m.var(t)});
        const Box b = row({ofTime(m, m.var(QStringLiteral("G"))), relation(QStringLiteral("=")),
                           m.up(QStringLiteral("1")), minus(), m.var(QStringLiteral("e")), space(1),
                           shifted(exponent, -8)});
        out.push_back(formula("EqRepairCdf", b, 2, 2));
    }

    // g(t) = μ·e^(−μt), a smaller exponent without a dot.
    {
        const Box exponent = row({s.tightMinus(), space(1), s.mu(), space(1), s.var(t)});
        const Box b = row({ofTime(m, m.var(QStringLiteral("g"))), relation(QStringLiteral("=")), m.mu(), dot(),
                           m.var(QStringLiteral("e")), space(1), shifted(exponent, -7)});
        out.push_back(formula("EqRepairDensity", b, 2, 2));
    }

    // −(1/x)·ln(1 − G(t)), the argument in parentheses as tall as the quotient.
    auto logTail = [&](const Box& denominator) {
        const Box f = fraction(m.up(QStringLiteral("1")), denominator, frac);
        const Parens p = tallParens(m.upright(), f.ink.top(), f.ink.bottom(), 0.62);
        return row({m.minus(), space(2), f, dot(), m.up(QStringLiteral("ln")), space(1), p.open, space(-1),
                    oneMinusG(), p.close});
    };
    out.push_back(formula("EqMuFromCdf",
                          row({m.mu(), relation(QStringLiteral("=")), logTail(m.var(t))}), 2, 2, 2));
    out.push_back(formula("EqTimeAtMost",
                          row({m.var(t), relation(QStringLiteral("\u2264")), logTail(m.mu())}), 2, 2));
    out.push_back(formula("EqTimeAtLeast",
                          row({m.var(t), relation(QStringLiteral("\u2265")), logTail(m.mu())}), 2, 2));

    // T with a lowered subscript tucked under its arm.
    auto tSub = [&](const QString& letter) {
        return row({m.var(QStringLiteral("T")), space(-2), shifted(sub.var(letter), 3)});
    };
    out.push_back(formula("EqToFromMu",
                          row({tSub(QStringLiteral("O")), relation(QStringLiteral("=")),
                               fraction(m.up(QStringLiteral("1")), m.mu(), frac)}),
                          2, 2, 2, 5));
    out.push_back(formula("EqMuFromTo",
                          row({m.mu(), relation(QStringLiteral("=")),
                               fraction(m.up(QStringLiteral("1")), tSub(QStringLiteral("o")), frac)}),
                          2, 2));
    out.push_back(formula("EqTEqualsTo",
                          row({m.var(t), relation(QStringLiteral("=")), tSub(QStringLiteral("o"))}), 2, 2));

    // μ(t) = g(t) / (1 − G(t)), the denominator without parentheses.
    out.push_back(formula("EqRepairRate",
                          row({ofTime(m, m.mu()), relation(QStringLiteral("=")),
                               fraction(ofTime(m, m.var(QStringLiteral("g"))), oneMinusG(), frac)}),
                          2, 2));

    // μ = g / e^(−μ·t), a smaller exponent with a dot.
    {
        const Box exponent = row({s.tightMinus(), space(1), s.mu(), space(1), s.cdot(2), space(1), s.var(t)});
        const Box den = row({m.var(QStringLiteral("e")), space(1), shifted(exponent, -7)});
        out.push_back(formula("EqMuFromDensity",
                              row({m.mu(), relation(QStringLiteral("=")),
                                   fraction(m.var(QStringLiteral("g")), den, frac)}),
                              2, 2));
    }
    return out;
}

// ---------------------------------------------------------------- logo

// Median cut: splits the colours of `img` into exactly `n` groups of similar
// colours and gives every group one palette entry.
QImage quantise(const QImage& img, int n, std::vector<QRgb>& palette)
{
    std::map<QRgb, long> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) ++counts[img.pixel(x, y) | 0xff000000u];
    struct Entry {
        int c[3];
        long count;
        QRgb rgb;
    };
    std::vector<Entry> entries;
    for (const auto& [rgb, count] : counts) entries.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count, rgb});
    if (int(entries.size()) < n) fail(QStringLiteral("the logo has only %1 colours").arg(entries.size()));

    struct Group {
        std::size_t begin, end;
    };
    auto spread = [&](const Group& g, int& channel) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (std::size_t i = g.begin; i < g.end; ++i) {
                lo = std::min(lo, entries[i].c[ch]);
                hi = std::max(hi, entries[i].c[ch]);
            }
            if (hi - lo > best) {
                best = hi - lo;
                channel = ch;
            }
        }
        return best;
    };
    std::vector<Group> groups{{0, entries.size()}};
    while (int(groups.size()) < n) {
        std::size_t pick = 0;
        int pickChannel = 0, pickSpread = -1;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            int ch = 0;
            const int sp = spread(groups[i], ch);
            if (sp > pickSpread) {
                pickSpread = sp;
                pick = i;
                pickChannel = ch;
            }
        }
        if (pickSpread <= 0) fail(QStringLiteral("cannot split the logo's colours further"));
        Group g = groups[pick];
        std::sort(entries.begin() + long(g.begin), entries.begin() + long(g.end), [&](const Entry& a, const Entry& b) {
            if (a.c[pickChannel] != b.c[pickChannel]) return a.c[pickChannel] < b.c[pickChannel];
            return a.rgb < b.rgb;
        });
        long total = 0;
        for (std::size_t i = g.begin; i < g.end; ++i) total += entries[i].count;
        long acc = 0;
        std::size_t cut = g.begin + 1;
        for (std::size_t i = g.begin; i + 1 < g.end; ++i) {
            acc += entries[i].count;
            cut = i + 1;
            if (2 * acc >= total) break;
        }
        // Never split between two entries with the same value on the channel.
        while (cut < g.end && entries[cut].c[pickChannel] == entries[cut - 1].c[pickChannel]) ++cut;
        if (cut == g.end) {
            cut = g.begin + 1;
            while (entries[cut].c[pickChannel] == entries[cut - 1].c[pickChannel]) ++cut;
        }
        groups[pick] = {g.begin, cut};
        groups.push_back({cut, g.end});
    }

    // Each group is painted with its most frequent colour, so the flat areas
    // keep their exact colours and only the antialiased edges are merged.
    std::map<QRgb, int> indexOf;
    palette.clear();
    for (const Group& g : groups) {
        std::size_t mode = g.begin;
        for (std::size_t i = g.begin; i < g.end; ++i)
            if (entries[i].count > entries[mode].count ||
                (entries[i].count == entries[mode].count && entries[i].rgb < entries[mode].rgb))
                mode = i;
        for (std::size_t i = g.begin; i < g.end; ++i) indexOf[entries[i].rgb] = int(palette.size());
        palette.push_back(entries[mode].rgb);
    }

    QImage out(img.size(), QImage::Format_Indexed8);
    QList<QRgb> table(palette.begin(), palette.end());
    while (table.size() < 256) table.push_back(qRgb(0, 0, 0));
    out.setColorTable(table);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) out.setPixel(x, y, uint(indexOf[img.pixel(x, y) | 0xff000000u]));
    return out;
}

// The strip of the (fictional) funding programme "Operační program Lumeris":
// a navy badge with a sun rising over an open book, and the programme's name.
// The rightmost columns are left empty; the strip is often shown narrower.
QImage drawLogo(int scale)
{
    const QSize size = catalogueSize("LogoStrip");
    const int w = size.width(), h = size.height();
    const QColor paper(246, 248, 250);
    const QColor navy(24, 54, 98);
    const QColor gold(236, 172, 32);
    const QColor slate(74, 90, 112);

    QImage img(w * scale, h * scale, QImage::Format_RGB32);
    img.fill(paper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);

    const QPointF centre(34.0, 37.5);
    const double radius = 28.0;
    QPainterPath badge;
    badge.addEllipse(centre, radius, radius);
    p.setBrush(navy);
    p.drawPath(badge);

    p.save();
    p.setClipPath(badge);
    // Sun and rays, their common centre on the book's spine.
    const QPointF sun(centre.x(), 43.0);
    p.setBrush(gold);
    for (int i = 0; i < 7; ++i) {
        const double a = M_PI * (1.0 + i) / 8.0;
        const double half = 0.075;
        QPolygonF ray;
        ray << sun + QPointF(std::cos(a - half * 0.6) * 13.0, -std::sin(a - half * 0.6) * 13.0)
            << sun + QPointF(std::cos(a - half) * 23.0, -std::sin(a - half) * 23.0)
            << sun + QPointF(std::cos(a + half) * 23.0, -std::sin(a + half) * 23.0)
            << sun + QPointF(std::cos(a + half * 0.6) * 13.0, -std::sin(a + half * 0.6) * 13.0);
        p.drawPolygon(ray);
    }
    p.drawEllipse(sun, 10.0, 10.0);

    // The open book: two pages curving down to the spine.
    auto page = [&](double side) {
        const double x0 = centre.x(), x1 = centre.x() + side * 20.0;
        QPainterPath path;
        path.moveTo(x0, 46.0);
        path.cubicTo(x0 + side * 6.0, 41.5, x1 - side * 7.0, 41.0, x1, 42.5);
        path.lineTo(x1, 54.0);
        path.cubicTo(x1 - side * 7.0, 52.5, x0 + side * 6.0, 53.0, x0, 57.0);
        path.closeSubpath();
        return path;
    };
    p.fillRect(QRectF(centre.x() - 2.0, 44.0, 4.0, 16.0), navy);  // the spine
    p.setBrush(paper);
    p.drawPath(page(-1.0).translated(-0.8, 0));
    p.drawPath(page(1.0).translated(0.8, 0));
    p.restore();

    // The name, sized to the room beside the badge, over a gold rule and the
    // programme's full title.
    const double textLeft = 72.0, textRight = 170.0;
    QFont name = makeFont(gSans, 24, false, true, true);
    const QString nameText = QStringLiteral("OP Lumeris");
    while (QFontMetricsF(name).horizontalAdvance(nameText) > textRight - textLeft)
        name.setPixelSize(name.pixelSize() - 1);
    const QFont tag = makeFont(gSans, 11, false, false, true);
    const QString tagText = QStringLiteral("Operační program");
    if (QFontMetricsF(tag).horizontalAdvance(tagText) > textRight - textLeft)
        fail(QStringLiteral("the logo's title is too wide"));

    p.setPen(navy);
    p.setFont(name);
    p.drawText(QPointF(textLeft, 35.0), nameText);
    p.fillRect(QRectF(textLeft + 1.0, 41.0, textRight - textLeft - 1.0, 2.0), gold);
    p.setPen(slate);
    p.setFont(tag);
    p.drawText(QPointF(textLeft + 1.0, 56.0), tagText);
    p.end();

    std::vector<QRgb> palette;
    return quantise(img, 23, palette);
}

// ---------------------------------------------------------------- output

QImage toImage(const Picture& pic)
{
    const QColor white(255, 255, 255);
    if (pic.bitsPerPixel == 24) {
        QImage img(pic.size, QImage::Format_RGB888);
        img.fill(pic.background);
        for (int y = 0; y < pic.size.height(); ++y)
            for (int x = 0; x < pic.size.width(); ++x)
                if (pic.ink.at(x, y)) img.setPixelColor(x, y, white);
        return img;
    }
    QImage img(pic.size, QImage::Format_Indexed8);
    QList<QRgb> table{pic.background.rgb(), white.rgb()};
    while (table.size() < 256) table.push_back(qRgb(0, 0, 0));
    img.setColorTable(table);
    img.fill(0);
    for (int y = 0; y < pic.size.height(); ++y)
        for (int x = 0; x < pic.size.width(); ++x)
            if (pic.ink.at(x, y)) img.setPixel(x, y, 1);
    return img;
}

// The picture at `scale` times the resolution, for screens of that device
// pixel ratio: the same layout, each piece at the same place and size in
// picture pixels, drawn with antialiasing. Every pixel is a blend of the
// background and white; a formula's palette is the 256 steps between them.
QImage toFineImage(const Picture& pic, int scale)
{
    const QImage coverage = renderCoverage(pic.box, pic.size.width(), pic.size.height(), pic.origin, scale);
    const QColor bg = pic.background;
    auto blend = [&bg](int c) {
        auto mix = [c](int from) { return (from * (255 - c) + 255 * c + 127) / 255; };
        return qRgb(mix(bg.red()), mix(bg.green()), mix(bg.blue()));
    };
    if (pic.bitsPerPixel == 24) {
        QImage img(coverage.size(), QImage::Format_RGB888);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, blend(coverage.constScanLine(y)[x]));
        return img;
    }
    QImage img(coverage.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int c = 0; c < 256; ++c) table.push_back(blend(c));
    img.setColorTable(table);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, coverage.constScanLine(y)[x]);
    return img;
}

int distinctColours(const QImage& img)
{
    std::vector<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
    return int(seen.size());
}

// "SymMu.png", "SymMu@2x.png", "SymMu@3x.png": Qt's names for the renderings
// of one picture for device pixel ratios 1, 2 and 3.
QString fileName(const QString& id, int scale)
{
    return scale == 1 ? id + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(id).arg(scale);
}

void save(const QImage& img, const QString& dir, const QString& name)
{
    const QString path = dir + QLatin1Char('/') + name;
    if (!img.save(path, "PNG")) fail(QStringLiteral("cannot write %1").arg(path));
}

void savePreview(const QImage& img, const QString& dir, const QString& name, int scale)
{
    const int k = std::max(2, (std::max(img.width(), img.height()) < 40 * scale ? 16 : 8) / scale);
    QImage big = img.convertToFormat(QImage::Format_RGB32).scaled(img.size() * k, Qt::IgnoreAspectRatio,
                                                                    Qt::FastTransformation);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (x % k == 0 || y % k == 0) {
                const QColor c = QColor(big.pixel(x, y)).darker(x % (5 * k) == 0 || y % (5 * k) == 0 ? 160 : 118);
                big.setPixel(x, y, c.rgb());
            }
    big.save(dir + QStringLiteral("/preview_") + name, "PNG");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString outDir, previewDir;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--preview") && i + 1 < args.size())
            previewDir = args[++i];
        else if (outDir.isEmpty() && !args[i].startsWith(QLatin1Char('-')))
            outDir = args[i];
        else
            fail(QStringLiteral("usage: draw-pictures OUTDIR [--preview DIR]"));
    }
    if (outDir.isEmpty()) fail(QStringLiteral("usage: draw-pictures OUTDIR [--preview DIR]"));
    if (!QDir().mkpath(outDir)) fail(QStringLiteral("cannot create %1").arg(outDir));
    if (!previewDir.isEmpty() && !QDir().mkpath(previewDir)) fail(QStringLiteral("cannot create %1").arg(previewDir));

    gSerif = loadFont(QStringLiteral("LiberationSerif-Regular.ttf"));
    if (loadFont(QStringLiteral("LiberationSerif-Italic.ttf")) != gSerif ||
        loadFont(QStringLiteral("LiberationSerif-Bold.ttf")) != gSerif)
        fail(QStringLiteral("the Liberation Serif files name different families"));
    gSans = loadFont(QStringLiteral("LiberationSans-Regular.ttf"));
    if (loadFont(QStringLiteral("LiberationSans-Bold.ttf")) != gSans)
        fail(QStringLiteral("the Liberation Sans files name different families"));

    struct Rendering {
        QString id;
        int scale;
        QImage image;
    };
    const int kScales[] = {1, 2, 3};
    std::vector<Rendering> images;
    std::vector<Picture> pictures = symbols();
    for (Picture& pic : formulas()) pictures.push_back(std::move(pic));
    for (const Picture& pic : pictures) {
        for (int scale : kScales) images.push_back({pic.id, scale, scale == 1 ? toImage(pic) : toFineImage(pic, scale)});
        if (!previewDir.isEmpty()) {
            const QRect r = pic.ink.inkRect();
            std::printf("%-16s %3dx%-3d ink at %d,%d size %dx%d, free right %d, bottom %d\n", qPrintable(pic.id),
                        pic.size.width(), pic.size.height(), r.left(), r.top(), r.width(), r.height(),
                        pic.size.width() - 1 - r.right(), pic.size.height() - 1 - r.bottom());
        }
    }
    for (int scale : kScales) images.push_back({QStringLiteral("LogoStrip"), scale, drawLogo(scale)});

    // Every picture of the catalogue, in its size and depth, and nothing else.
    const auto catalogue = exercise::pictureCatalogue();
    if (images.size() != catalogue.size() * std::size(kScales))
        fail(QStringLiteral("the catalogue lists a different number of pictures"));
    for (const auto& [id, scale, img] : images) {
        const auto info = exercise::findPicture(id.toStdString());
        if (!info) fail(QStringLiteral("%1 is not in the picture catalogue").arg(id));
        const int bpp = img.format() == QImage::Format_Indexed8 ? 8 : img.format() == QImage::Format_RGB888 ? 24 : 0;
        if (img.width() != scale * info->width || img.height() != scale * info->height || bpp != info->bitsPerPixel)
            fail(QStringLiteral("%1 does not match its catalogue entry").arg(fileName(id, scale)));
        if (bpp == 8 && img.colorCount() != 256) fail(QStringLiteral("%1 has no 256-entry palette").arg(id));
        const bool logo = id == QStringLiteral("LogoStrip");
        const int colours = distinctColours(img);
        if ((logo || scale == 1) && colours != (logo ? 23 : 2))
            gProblems << QStringLiteral("%1 has %2 colours instead of %3").arg(fileName(id, scale)).arg(colours).arg(logo ? 23 : 2);
        // A finer rendering keeps the picture's clear edges.
        if (!logo && scale > 1) {
            const QRgb bg = img.pixel(0, 0);
            bool clear = true;
            for (int x = 0; x < img.width(); ++x)
                clear = clear && img.pixel(x, 0) == bg && img.pixel(x, img.height() - 1) == bg;
            for (int y = 0; y < img.height(); ++y)
                clear = clear && img.pixel(0, y) == bg && img.pixel(img.width() - 1, y) == bg;
            if (!clear) gProblems << QStringLiteral("%1: ink on its edge").arg(fileName(id, scale));
        }
        if (!previewDir.isEmpty()) savePreview(img, previewDir, fileName(id, scale), scale);
    }
    if (!gProblems.isEmpty()) fail(gProblems.join(QStringLiteral("\n              ")));
    for (const auto& [id, scale, img] : images) save(img, outDir, fileName(id, scale));
    // The main page's picture is also stored uncompressed, so that the first
    // frame needs no PNG decoder.
    for (const auto& [id, scale, img] : images)
        if (id == QStringLiteral("LogoStrip") && scale == 1 && !img.save(outDir + QStringLiteral("/LogoStrip.bmp"), "BMP"))
            fail(QStringLiteral("cannot write LogoStrip.bmp"));
    std::printf("draw-pictures: wrote %zu pictures to %s\n", images.size(), qPrintable(outDir));
    return 0;
}
