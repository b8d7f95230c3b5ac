#pragma once
// The program's icon for its windows and task-bar entry, drawn in code so
// that no image plugin is needed: the same design as app/opravitelnost.svg
// (a teal page, the curve of a restoration distribution, a yellow check).
#include <QIcon>

namespace app {

QIcon programIcon();

}  // namespace app
