#include "page_set.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "../exercises/Unit3.h"
#include "../exercises/Unit4.h"
#include "../exercises/Unit5.h"
#include "Unit1.h"
#include "Unit2.h"

namespace app {

bool installCzechTranslation(QApplication& qt, const QString& folder)
{
    auto czech = std::make_unique<QTranslator>(&qt);
    if (!czech->load(QStringLiteral(":/i18n/qtbase_cs.qm")) && !czech->load(QStringLiteral("qtbase_cs"), folder))
        return false;
    qt.installTranslator(czech.release());
    return true;
}

void installCzechTranslation(QApplication& qt)
{
    installCzechTranslation(qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void createPages(toolkit::TApplication& application)
{
    application.CreateForm(Form1);
    // The student sees none of these before the main page is on the screen.
    application.CreateFormLater(Form2);
    application.CreateFormLater(Form3);
    application.CreateFormLater(Form4);
    application.CreateFormLater(Form5);
}

}  // namespace app
