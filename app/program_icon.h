#pragma once
// The program's icon for its windows and task-bar entry, drawn in code so
// that no image plugin is needed: the same design as app/opravitelnost.svg
// (a teal page, the curve of a restoration distribution, a yellow check).
#include <QIcon>
#include <QPixmap>

namespace app {

QIcon programIcon();
// The design drawn at `size` x `size` pixels; tools/draw_icons writes the
// installed PNG and the Windows .ico from it.
QPixmap drawProgramIcon(int size);

}  // namespace app
