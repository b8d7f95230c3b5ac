#pragma once
// The program's start-up: the application object, Qt's own texts in Czech,
// and the five pages created once, in their order, all hidden. The main
// page, created first, is the main window.
#include "../toolkit/tapplication.h"

class QApplication;

namespace app {

// Qt's own strings (context menus, for instance) in Czech, whatever the locale.
void installCzechTranslation(QApplication& qt);

// Creates Form1 to Form5 through `application`.
void createPages(toolkit::TApplication& application);

}  // namespace app
