#pragma once
// What the user reads when the program cannot start.
#include <functional>

namespace toolkit {

// Runs `start`, the making of Qt's application object, with Qt's messages
// held back meanwhile. Should Qt give up (it found no windowing system to
// open windows on), the user reads one line of ours saying so, then
// everything Qt said, in full and in its order (Qt's own hint at what is
// missing among it), and the program ends with status 1. Otherwise the
// held messages are printed as usual once `start` has returned, but for
// those of a category `unsaid` then names, and later ones as they come.
void holdStartupMessages(const std::function<void()>& start,
                         const std::function<bool(const char* category)>& unsaid = nullptr);

}  // namespace toolkit
