// Qt's own texts read in Czech: the system's translation, loaded at run
// time, and where it is missing Qt's English, without a word.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../exercises/Unit3.h"
#include "gui_support.h"

namespace {

using Translation = ProgramTest;

QStringList messages;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; }

TEST_F(Translation, AMissingTranslationLeavesQtsEnglishWithoutAWord)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    messages.clear();
    const QtMessageHandler standard = qInstallMessageHandler(keepMessage);
    const bool installed = toolkit::installCzechTranslation(*qApp, empty.path());
    qInstallMessageHandler(standard);
    EXPECT_FALSE(installed);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Translation, AMultiLineBoxOffersItsMenuInCzech)
{
    std::unique_ptr<QMenu> menu(widget(Form3->Memo1)->createStandardContextMenu());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);  // without the shortcut
    EXPECT_TRUE(texts.contains(QStringLiteral("&Kopírovat"))) << texts.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Vložit"))) << texts.join(QStringLiteral(", ")).toStdString();
    for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        EXPECT_FALSE(texts.contains(QLatin1String(english))) << english << " is not translated";
}

}  // namespace
