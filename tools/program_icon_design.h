#pragma once
// The program's icon, the one design every icon file is made from: a teal
// page, the curve of a restoration distribution over its axis, a yellow
// check, in units of a 64 x 64 grid. tools/draw_icons writes the files.
#include <QByteArray>
#include <QImage>

namespace icon_design {

// The design drawn at `size` x `size` pixels, premultiplied ARGB.
QImage draw(int size);
// The design as an SVG document, for the installed scalable icon.
QByteArray svg();

}  // namespace icon_design
