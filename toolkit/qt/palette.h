#pragma once
#include <QColor>
#include <QFont>
#include <QPalette>

#include <functional>

#include "../control_table.h"

namespace toolkit {

inline const QColor kTeal{0, 128, 128};

// The colour an ink stands for on a page whose own font colour is `pageInk`.
QColor inkColour(Ink ink, Ink pageInk);

// The face that stands in for the page font: a condensed sans serif with
// every Czech letter, measured closest to the designed label widths.
QFont pageFont(int pixels = 11, bool bold = false);

// `font` with its letters set closer, a twentieth of a pixel at a time and at
// most half a pixel, until `widest` of it is at most `width`; `font` itself
// when even that is not enough.
QFont closerToFit(const QFont& font, qreal width, const std::function<qreal(const QFont&)>& widest);

// Chooses the stand-in face, once, before any page is built.
void loadFonts();

// Registers the faces the program carries (DejaVu Sans Condensed, regular
// and bold); true when any could be.
bool registerCarriedFaces();

}  // namespace toolkit
