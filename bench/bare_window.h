#pragma once
// The yardstick of the start-up comparison: the least a Qt Widgets program
// does to show a page-sized teal window with one line of text. It stands
// where the main page stands. Used by bare_window and startup_phases --bare.
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

inline void buildBareWindow(QWidget& window, QLabel& line)
{
    window.setWindowTitle(QStringLiteral("Form1"));
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(0, 128, 128));
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    line.setParent(&window);
    line.setText(QStringLiteral("Kapitola opravitelnost"));
    line.move(248, 112);
    window.setGeometry(175, 144, 696, 480);
}
