// A page may speak of QWidget, Qt::AlignLeft or qobject_cast in a comment.
#include <queue>
#include <string>

#include "../toolkit/controls.h"

/* Nor is a block comment code: QObject, Q_OBJECT, emscripten::val. */
const char* number = "Číslo:\tQZ.9.41/7.6.05 \" Qt::Key QString";
const char letter = 'Q';
struct QuorvaneHeading {
    int quality = 0;
};
