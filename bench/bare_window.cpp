// A bare Qt Widgets program: one teal window with one line of text, shown at
// once. The program's start-up is measured against it.
#include <QApplication>

#include "bare_window.h"

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QWidget window;
    QLabel line;
    buildBareWindow(window, line);
    window.show();
    return QApplication::exec();
}
