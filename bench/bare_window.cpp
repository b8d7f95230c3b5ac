// The yardstick of the start-up comparison: the least a Qt Widgets program
// does to show a page-sized teal window with one line of text, shown at once.
// It stands where the main page stands.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(0, 128, 128));
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    QLabel line(QStringLiteral("Kapitola opravitelnost"), &window);
    line.move(248, 112);
    window.setGeometry(175, 144, 696, 480);
    window.show();
    return QApplication::exec();
}
