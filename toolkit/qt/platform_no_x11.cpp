#include "platform.h"

namespace toolkit {

// Only X11 window managers map a window the program has hidden.
void keepHiddenWindowsWithdrawn() {}

void askAgainIfNotTaken(QWidget*) {}

}  // namespace toolkit
