#pragma once
// The program's start-up: the application object, Qt's own texts in Czech,
// and the five pages created once, in their order, all hidden. The main
// page, created first, is the main window; the other four are created right
// after its first frame is on the screen, before any input is handled.
#include "../toolkit/tapplication.h"

class QApplication;
class QString;

namespace app {

// Qt's own strings (context menus, for instance) in Czech, whatever the
// locale: the copy the program carries where it carries one (Windows), else
// the system's, from Qt's translation folder; where neither is there, Qt's
// English texts, without a word. The translator belongs to `qt`.
void installCzechTranslation(QApplication& qt);
// The same with the system's translation looked for in `folder`; whether a
// translation was installed.
bool installCzechTranslation(QApplication& qt, const QString& folder);

// Creates Form1 through `application` and queues Form2 to Form5 for
// TApplication::ShowMainForm.
void createPages(toolkit::TApplication& application);

}  // namespace app
