#include "platform.h"

namespace toolkit {

// Only X11 window managers map a window the program has hidden.
void keepHiddenWindowsWithdrawn() {}

void askAgainIfNotTaken(QWidget*) {}

// Windows gives Qt a window's frame before it is shown.
std::optional<QMargins> frameBeforeFirstShow(QWidget*) { return QMargins(); }

char* platformOrderOnWayland() { return nullptr; }

Qt::WindowStates windowStateOnScreen(QWidget*, Qt::WindowStates qtSays) { return qtSays; }

// Windows sends no release before a held key's repeats.
void reportHeldKeysWithoutReleases() {}

std::optional<bool> pressRepeatsAHeldKey(const QKeyEvent&) { return std::nullopt; }

}  // namespace toolkit
