// Exercise 1 solved through its real page, by clicks.
#include <QApplication>

#include "../exercises/Unit3.h"
#include "gui_support.h"

namespace {

using Exercise1Page = ExercisePageTest<1>;

TEST_F(Exercise1Page, OpensFresh)
{
    for (QCheckBox* box : window(Form3)->findChildren<QCheckBox*>()) EXPECT_FALSE(box->isChecked()) << qPrintable(box->objectName());
    for (const char* label : {"Label15", "Label16", "Label17", "Label18", "Label21", "Label22", "Label24", "Label25",
                              "Label29", "Label30", "Label31", "Label32", "Label33"})
        EXPECT_FALSE(shown(label)) << label;
    EXPECT_TRUE(widget(Form3->Button3)->isVisible());
    EXPECT_EQ(shownText(Form3->Label1), QString::fromUtf8("Zadání 1"));
}

TEST_F(Exercise1Page, SolvedShowsBothResultsWithTheRegionalSeparator)
{
    for (const toolkit::TControl* box : {Form3->CheckBox2, Form3->CheckBox10, Form3->CheckBox19, Form3->CheckBox22}) click(box);
    click(Form3->Button3);
    for (const char* label : {"Label15", "Label17", "Label21", "Label24"}) {
        EXPECT_TRUE(shown(label)) << label;
        EXPECT_EQ(text(label), QString::fromUtf8("SPRÁVNĚ"));
    }
    for (const char* label : {"Label16", "Label18", "Label22", "Label25"}) EXPECT_FALSE(shown(label)) << label;
    EXPECT_TRUE(shown("Label29"));
    EXPECT_EQ(text("Label30"), QString::fromUtf8("Intenzita obnov = "));
    EXPECT_EQ(text("Label31"), withSeparator("0.0502 [1/hodina]"));
    EXPECT_EQ(text("Label32"), QString::fromUtf8("Střední doba obnovení provozuschopnosti = "));
    EXPECT_EQ(text("Label33"), withSeparator("19.9340 [hodin]"));
    EXPECT_FALSE(widget(Form3->Button3)->isVisible());
    // A value label is as wide as the text it shows, not its designed 46 pixels.
    toolkit::LabelWidget* value = widget(named<toolkit::TLabel>(Form3, "Label33"));
    EXPECT_GE(value->width(), value->fontMetrics().horizontalAdvance(value->text()));
}

TEST_F(Exercise1Page, OneWrongRowShowsOneVerdictWrongAndNoResults)
{
    for (const toolkit::TControl* box : {Form3->CheckBox2, Form3->CheckBox7, Form3->CheckBox19, Form3->CheckBox22}) click(box);
    click(Form3->Button3);
    EXPECT_TRUE(shown("Label18"));
    EXPECT_EQ(text("Label18"), QString::fromUtf8("ŠPATNĚ"));
    for (const char* label : {"Label15", "Label21", "Label24"}) EXPECT_TRUE(shown(label)) << label;
    for (const char* label : {"Label16", "Label17", "Label22", "Label25", "Label29", "Label31"})
        EXPECT_FALSE(shown(label)) << label;
    EXPECT_TRUE(widget(Form3->Button3)->isVisible());
}

TEST_F(Exercise1Page, ClicksFollowTheGroupRuleAndLeaveVerdictsUntilTheNextCheck)
{
    click(Form3->CheckBox1);
    click(Form3->CheckBox3);
    EXPECT_FALSE(Form3->CheckBox1->Checked());
    EXPECT_TRUE(Form3->CheckBox3->Checked());
    click(Form3->Button3);
    EXPECT_TRUE(shown("Label16"));
    click(Form3->CheckBox2);  // corrected, but not yet checked again
    EXPECT_FALSE(Form3->CheckBox3->Checked());
    EXPECT_TRUE(shown("Label16"));
    click(Form3->CheckBox2);  // unchecked again: the group is empty
    EXPECT_FALSE(Form3->CheckBox2->Checked());
    click(Form3->CheckBox2);
    click(Form3->Button3);
    EXPECT_TRUE(shown("Label15"));
    EXPECT_FALSE(shown("Label16"));
}

TEST_F(Exercise1Page, SpaceOnAFocusedBoxIsAClick)
{
    Form3->CheckBox1->SetFocus();
    key(Form3->CheckBox1, Qt::Key_Space);
    Form3->CheckBox2->SetFocus();
    key(Form3->CheckBox2, Qt::Key_Space);
    EXPECT_FALSE(Form3->CheckBox1->Checked());
    EXPECT_TRUE(Form3->CheckBox2->Checked());
}

TEST_F(Exercise1Page, AChangedRegionalSettingTakesEffectAtTheNextCheck)
{
    const QByteArray before = qgetenv("LC_ALL");
    qputenv("LC_ALL", expectedSeparator() == "," ? "C.UTF-8" : "cs_CZ.UTF-8");
    QEvent changed(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &changed);
    for (const toolkit::TControl* box : {Form3->CheckBox2, Form3->CheckBox10, Form3->CheckBox19, Form3->CheckBox22}) click(box);
    click(Form3->Button3);
    EXPECT_EQ(text("Label31"), expectedSeparator() == "," ? "0.0502 [1/hodina]" : "0,0502 [1/hodina]");
    qputenv("LC_ALL", before);
    QApplication::sendEvent(qApp, &changed);
}

}  // namespace
