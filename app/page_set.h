#pragma once
// The program's start-up: the five pages created once, in their order, all
// hidden. The main page, created first, is the main window; the other four
// are created right after its first frame is on the screen, before any
// input is handled.
#include "../toolkit/tapplication.h"

namespace app {

// Creates Form1 through `application` and queues Form2 to Form5 for
// TApplication::ShowMainForm.
void createPages(toolkit::TApplication& application);

}  // namespace app
