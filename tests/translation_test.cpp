// The program carries Qt's Czech texts for its own controls only. Every text
// those controls show must read as in Qt's whole translation, in Czech.
#include <QContextMenuEvent>
#include <QMenu>
#include <QTranslator>
#include <gtest/gtest.h>

#include "../exercises/Unit3.h"
#include "gui_support.h"

namespace {

using Translation = ProgramTest;

struct QtText {
    const char* context;
    const char* source;
};

// The texts of a multi-line box's context menu, a scroll bar's menu, key
// names in shortcuts, screen-reader actions, and the text direction.
constexpr QtText kShownTexts[] = {
    {"QWidgetTextControl", "&Undo"},
    {"QWidgetTextControl", "&Redo"},
    {"QWidgetTextControl", "Cu&t"},
    {"QWidgetTextControl", "&Copy"},
    {"QWidgetTextControl", "&Paste"},
    {"QWidgetTextControl", "Delete"},
    {"QWidgetTextControl", "Select All"},
    {"QUnicodeControlCharacterMenu", "Insert Unicode control character"},
    {"QUnicodeControlCharacterMenu", "LRM Left-to-right mark"},
    {"QScrollBar", "Scroll here"},
    {"QScrollBar", "Top"},
    {"QScrollBar", "Bottom"},
    {"QScrollBar", "Page up"},
    {"QScrollBar", "Scroll down"},
    {"QShortcut", "Ctrl"},
    {"QShortcut", "Shift"},
    {"QShortcut", "Del"},
    {"QShortcut", "Ins"},
    {"QAccessibleActionInterface", "Press"},
    {"QAccessibleActionInterface", "Toggle"},
    {"QAccessibleActionInterface", "SetFocus"},
    {"QAccessibleActionInterface", "Triggers the action"},
    {"QGuiApplication", "QT_LAYOUT_DIRECTION"},
};

TEST_F(Translation, EveryTextTheControlsShowReadsAsInQtsWholeTranslation)
{
    QTranslator carried, whole;
    ASSERT_TRUE(carried.load(QStringLiteral(":/i18n/qtbase_cs.qm")));
    ASSERT_TRUE(whole.load(QStringLiteral(OPRAVITELNOST_WHOLE_QT_TRANSLATION)));
    for (const QtText& text : kShownTexts) {
        const QString expected = whole.translate(text.context, text.source);
        EXPECT_FALSE(expected.isEmpty()) << text.context << " " << text.source;
        EXPECT_EQ(carried.translate(text.context, text.source), expected) << text.context << " " << text.source;
    }
}

TEST_F(Translation, AMultiLineBoxOffersItsMenuInCzech)
{
    std::unique_ptr<QMenu> menu(Form3->Memo1->createStandardContextMenu());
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
