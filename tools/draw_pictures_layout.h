#pragma once
// A very small formula typesetter for the generated pictures.
//
// Everything is drawn in white on a black one-bit "ink" mask; the colours of
// the final picture are applied afterwards. A Box is a piece of a formula
// measured in whole pixels. Its coordinates are relative to its origin, the
// left end of its baseline; y grows downwards, so ink above the baseline has
// negative y. `ink` is the exact rectangle of pixels the box sets (found by
// rendering it), `advance` is where the next box on the same line begins.
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace pictures {

struct Box {
    int advance = 0;
    QRect ink;  // null for boxes that set no pixel
    std::function<void(QPainter&, QPoint)> paint;
};

// A monochrome bitmap: true where ink was set.
class Mask {
public:
    Mask() = default;
    Mask(int width, int height) : w_(width), h_(height), bits_(std::size_t(width) * height, false) {}
    int width() const { return w_; }
    int height() const { return h_; }
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && bits_[std::size_t(y) * w_ + x]; }
    void set(int x, int y, bool on = true)
    {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) bits_[std::size_t(y) * w_ + x] = on;
    }
    QRect inkRect() const;  // smallest rectangle holding every set pixel; null if none

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<bool> bits_;
};

// Renders `box` at `scale` times the resolution, antialiased, with its origin
// at `origin` (in picture pixels): the coverage of every pixel, 0 to 255, of
// an image `scale` times the given size.
QImage renderCoverage(const Box& box, int width, int height, QPoint origin, int scale);

// Renders `box` with its origin at `origin` into a mask of the given size.
// Every pixel brighter than half-grey counts as ink, so the mask is strictly
// two-valued even if some painting path were to antialias.
Mask renderMask(const Box& box, int width, int height, QPoint origin);

// The pixels a box sets relative to its origin; used to fill Box::ink.
QRect measureInk(const std::function<void(QPainter&, QPoint)>& paint, int reach);

// A run of text in one font.
Box text(const QString& s, const QFont& font);
// Empty horizontal space; a negative width pulls the next box closer.
Box space(int width);
// A filled rectangle relative to the origin (a fraction bar, a minus, a dot).
Box rule(const QRect& r, int advance);
// Boxes set one after another on a common baseline.
Box row(const std::vector<Box>& boxes);
// The same box moved up (dy < 0) or down (dy > 0); its advance is unchanged.
Box shifted(const Box& b, int dy);
// The same box with extra empty space on the left and right.
Box padded(const Box& b, int left, int right);

struct FractionStyle {
    int barTop = 0;       // y of the bar's top row relative to the baseline
    int barThickness = 1;
    int gapAbove = 2;     // empty rows between the numerator's ink and the bar
    int gapBelow = 2;     // empty rows between the bar and the denominator's ink
    int overhang = 1;     // bar columns beyond the wider of the two parts
};
// A built-up quotient: numerator centred above a bar, denominator below it.
Box fraction(const Box& numerator, const Box& denominator, const FractionStyle& style);

// Parentheses whose ink spans exactly the rows [top, bottom] relative to the
// baseline, drawn from the outline of the font's own parenthesis glyph
// enlarged to that height and narrowed by `narrowing` (1 = in proportion).
// Each has one empty column on both sides of its ink.
struct Parens {
    Box open;
    Box close;
};
Parens tallParens(const QFont& font, int top, int bottom, double narrowing);

}  // namespace pictures
