// The pages' tables as the desktop gives them: the same JSON as
// page-tables writes (tools/page_tables), with every name and description
// read back from Qt's accessibility interfaces, as a screen reader gets
// them. The test compares the two, so that what the browser run holds the
// browser's accessibility tree to is what the desktop says.
#include <QAccessible>
#include <QApplication>
#include <cstdio>

#include "../app/page_set.h"
#include "../toolkit/qt/qt_access.h"
#include "../tools/page_tables/page_tables.h"

namespace {

QString spoken(const toolkit::TControl& control, QAccessible::Text kind)
{
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(toolkit::qt::widget(control));
    return seen ? seen->text(kind) : QString();
}

}  // namespace

std::string spokenName(const toolkit::TControl& control) { return spoken(control, QAccessible::Name).toStdString(); }

std::string spokenDescription(const toolkit::TControl& control)
{
    return spoken(control, QAccessible::Description).toStdString();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    (void)argc;
    toolkit::TApplication application;
    application.Initialize();
    app::createPages(application);
    application.ShowMainForm();
    application.CreateLaterForms();
    QApplication::processEvents();
    QAccessible::setActive(true);  // as a screen reader's link does, once the program runs
    const std::string tables = pageTables();
    std::fputs(tables.c_str(), stdout);
    return std::ferror(stdout) ? 1 : 0;
}
