#pragma once
// The program's icon for its windows and task-bar entry: the same design as
// app/opravitelnost.svg (a teal page, the curve of a restoration
// distribution, a yellow check), drawn in code and stored as its pixels.
#include <QIcon>
#include <QPixmap>

namespace app {

// The icon as the program carries it: the design's 64 x 64 rendering, stored
// as premultiplied RGBA bytes, row after row (app/opravitelnost-64.rgba).
QIcon programIcon();
inline constexpr int kStoredIconSize = 64;
inline constexpr qint64 kStoredIconBytes = 4 * kStoredIconSize * kStoredIconSize;
// The design drawn at `size` x `size` pixels; tools/draw_icons writes the
// stored pixels, the installed 48 x 48 PNG and the Windows .ico from it.
QPixmap drawProgramIcon(int size);

}  // namespace app
