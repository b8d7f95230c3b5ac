#pragma once
// The program's icon for its windows and task-bar entry: the same design as
// app/opravitelnost.svg (a teal page, the curve of a restoration
// distribution, a yellow check), drawn in code and stored as a PNG.
#include <QIcon>
#include <QPixmap>

namespace app {

// The icon as the program carries it: the design's 64 x 64 rendering, read
// with Qt's own PNG reader.
QIcon programIcon();
// The design drawn at `size` x `size` pixels; tools/draw_icons writes the
// stored 64 x 64 PNG, the installed 48 x 48 one and the Windows .ico from it.
QPixmap drawProgramIcon(int size);

}  // namespace app
