#include "platform.h"

namespace toolkit {

// Only X11 window managers map a window the program has hidden.
void keepHiddenWindowsWithdrawn() {}

void askAgainIfNotTaken(QWidget*) {}

const char* preferX11OnWayland() { return ""; }
void releasePlatformChoice() {}

// Windows sends no release before a held key's repeats.
void reportHeldKeysWithoutReleases() {}

}  // namespace toolkit
