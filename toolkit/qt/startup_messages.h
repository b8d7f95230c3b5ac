#pragma once
// What the user reads when the program cannot start.
#include <functional>

namespace toolkit {

// Runs `start`, the making of Qt's application object, with Qt's messages
// held back meanwhile. Should Qt give up (it found no windowing system to
// open windows on), the user reads one line of ours, in Czech, saying what
// is missing and what to do, and the program ends with status 1; Qt's own
// messages follow it, in full and in their order, only where
// OPRAVITELNOST_QT_MESSAGES=1 asks for them. Otherwise the held messages
// are printed as usual once `start` has returned, but for those of a
// category `unsaid` then names, and later ones as they come.
void holdStartupMessages(const std::function<void()>& start,
                         const std::function<bool(const char* category)>& unsaid = nullptr);

}  // namespace toolkit
