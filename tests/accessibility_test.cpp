// What a student without a mouse, or without sight of the pictures, gets:
// roles, names and descriptions through Qt's accessibility interfaces, and a
// whole exercise solved by keys alone.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <string>

#include "../app/Unit1.h"
#include "../app/Unit2.h"
#include "../exercises/Unit3.h"
#include "../exercises/Unit4.h"
#include "../exercises/Unit5.h"
#include "gui_support.h"

namespace {

class Accessibility : public ProgramTest {
protected:
    // A screen reader turns accessibility on, as Qt's link to it does.
    void SetUp() override
    {
        ProgramTest::SetUp();
        QAccessible::setActive(true);
    }
    // Presses Tab until `target` has the focus; fails after a full round.
    void tabTo(toolkit::TForm* form, const toolkit::TControl* target)
    {
        for (int presses = 0; presses < 60 && focusIn(form) != target; ++presses) key(focusIn(form), Qt::Key_Tab);
        ASSERT_EQ(focusIn(form), target) << "Tab never reaches " << target->Name();
    }
    static QString description(const toolkit::TControl* control)
    {
        return QAccessible::queryAccessibleInterface(widget(control))->text(QAccessible::Description);
    }
};

// Until a screen reader turns accessibility on, the names and descriptions
// stay with the controls (Qt would build an accessibility object for each);
// then every control has them at once.
using Speaking = ProgramTest;
TEST_F(Speaking, TheTextsReachQtWhenAScreenReaderTurnsAccessibilityOn)
{
    QCheckBox* box = widget(Form3->CheckBox1);
    QRadioButton* radio = widget(Form2->RadioButton1);
    const QString name = QString::fromStdString(Form3->CheckBox1->SpokenName());
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(toolkit::speaking()) << "run Speaking.* in a process of its own, where nothing has turned it on";
    EXPECT_TRUE(box->accessibleName().isEmpty());
    EXPECT_TRUE(radio->accessibleDescription().isEmpty());
    QAccessible::setActive(true);
    EXPECT_EQ(box->accessibleName(), name);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), name);
    EXPECT_EQ(radio->accessibleDescription(), QString::fromStdString(Form2->RadioButton1->SpokenDescription()));
    EXPECT_FALSE(radio->accessibleDescription().isEmpty());
}

TEST_F(Accessibility, EveryBoxIsACheckBoxNamedAfterItsCandidate)
{
    const struct { int page; const char* box; const char* name; const char* group; } expected[] = {
        {3, "CheckBox1", "G", "1. řádek, 24 hodin"},
        {3, "CheckBox2", "t", "1. řádek, 24 hodin"},
        {3, "CheckBox6", "λ", "2. řádek, 70%"},
        {3, "CheckBox19", "μ = −(1/t)·ln(1 − G(t))", "1. krok"},
        {3, "CheckBox21", "G(t) = 1 − e^(−μ·t)", "2. krok"},
        {4, "CheckBox5", "T_o", "1. řádek, 400 hodin"},
        {4, "CheckBox25", "t ≥ −(1/μ)·ln(1 − G(t))", "2. krok"},
        {5, "CheckBox5", "g", "1. řádek, 0.0001818 [1/h]"},
        {5, "CheckBox29", "μ = g/e^(−μ·t)", "3. krok"},
    };
    for (const auto& e : expected) {
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(widget(named(page(e.page), e.box)));
        ASSERT_NE(a11y, nullptr);
        EXPECT_EQ(a11y->role(), QAccessible::CheckBox) << e.box;
        EXPECT_EQ(a11y->text(QAccessible::Name), QString::fromUtf8(e.name)) << "Form" << e.page << " " << e.box;
        EXPECT_EQ(a11y->text(QAccessible::Description), QString::fromUtf8(e.group)) << "Form" << e.page << " " << e.box;
    }
}

// Every box of every page: named after the candidate its description pairs it
// with, described by its group, and its checked state told as it changes.
TEST_F(Accessibility, EveryBoxOfEveryPageTellsItsCandidateGroupAndState)
{
    for (int n = 3; n <= 5; ++n) {
        auto* form = static_cast<TExerciseForm*>(page(n));
        form->PageReset();
        form->Show();
        int row = 0;
        for (const exercise::ChoiceGroup& group : form->model().description().groups) {
            const QString title = shownText(named<toolkit::TLabel>(form, group.titleLabel)).trimmed();
            const QString expectedGroup = group.kind == exercise::GroupKind::QuantityRow
                                              ? QStringLiteral("%1. řádek, %2").arg(++row).arg(title)
                                              : title;
            for (const exercise::Candidate& candidate : group.candidates) {
                toolkit::TControl* box = named(form, candidate.checkBox);
                toolkit::TControl* beside = named(form, candidate.control);
                const auto* letter = dynamic_cast<toolkit::TLabel*>(beside);
                QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(widget(box));
                EXPECT_EQ(a11y->text(QAccessible::Name), letter ? shownText(letter) : widget(beside)->accessibleName())
                    << "Form" << n << " " << std::string(candidate.checkBox);
                EXPECT_EQ(a11y->text(QAccessible::Description), expectedGroup) << std::string(candidate.checkBox);
                EXPECT_FALSE(a11y->state().checked);
                click(box);
                EXPECT_TRUE(a11y->state().checked) << "Form" << n << " " << std::string(candidate.checkBox);
                click(box);
            }
        }
        form->SetVisible(false);
    }
}

TEST_F(Accessibility, EveryControlOfEveryExercisePageHasARoleAndAName)
{
    for (int n = 3; n <= 5; ++n) {
        for (const toolkit::ControlRow& row : page(n)->controlTable()) {
            QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(widget(page(n)->control(row.name)));
            ASSERT_NE(a11y, nullptr) << row.name;
            const QAccessible::Role role = row.kind == toolkit::Kind::CheckBox ? QAccessible::CheckBox
                                           : row.kind == toolkit::Kind::Image  ? QAccessible::Graphic
                                           : row.kind == toolkit::Kind::Button ? QAccessible::Button
                                           : row.kind == toolkit::Kind::Memo   ? QAccessible::EditableText
                                                                               : QAccessible::StaticText;
            EXPECT_EQ(a11y->role(), role) << "Form" << n << " " << row.name;
            EXPECT_FALSE(a11y->text(QAccessible::Name).isEmpty()) << "Form" << n << " " << row.name;
        }
    }
}

TEST_F(Accessibility, TheRadioChoiceIsReachableByKeysBeforeAnyIsChecked)
{
    key(Form1->Button1, Qt::Key_Tab);
    key(focusIn(Form1), Qt::Key_Space);
    ASSERT_TRUE(Form2->Visible());
    tabTo(Form2, Form2->RadioButton1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget(Form2->RadioButton1))->text(QAccessible::Name),
              QStringLiteral("Příklad 1"));
    key(Form2->RadioButton1, Qt::Key_Down);
    EXPECT_TRUE(Form2->RadioButton2->Checked());
    EXPECT_EQ(focusIn(Form2), Form2->RadioButton2);
    // Once one is checked, only the checked one is in the tab order.
    tabTo(Form2, Form2->Button1);
    tabTo(Form2, Form2->RadioButton2);
    key(Form2->RadioButton2, Qt::Key_Tab);
    EXPECT_NE(focusIn(Form2), Form2->RadioButton3);
    EXPECT_NE(focusIn(Form2), Form2->RadioButton1);
}

// A screen reader's own actions are a student's clicks: its press of a
// button and its toggle of a radio button or check box run the control's
// handler (the group rule among them), so an exercise is solved by them alone.
TEST_F(Accessibility, AnExerciseIsSolvedByTheScreenReadersActionsAlone)
{
    auto act = [](const toolkit::TControl* control, const QString& action) {
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(widget(control));
        ASSERT_TRUE(a11y->actionInterface()->actionNames().contains(action)) << control->Name();
        a11y->actionInterface()->doAction(action);
    };
    const QString press = QAccessibleActionInterface::pressAction(), toggle = QAccessibleActionInterface::toggleAction();
    act(Form1->Button2, press);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form2->Visible(); }));
    act(Form2->RadioButton1, toggle);
    EXPECT_TRUE(Form2->RadioButton1->Checked());
    act(Form2->Button2, press);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form3->Visible(); }));
    act(Form3->CheckBox1, toggle);
    act(Form3->CheckBox2, toggle);  // the same group: the first box is cleared
    EXPECT_FALSE(Form3->CheckBox1->Checked());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(widget(Form3->CheckBox1))->state().checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(widget(Form3->CheckBox2))->state().checked);
    for (const toolkit::TCheckBox* box : {Form3->CheckBox10, Form3->CheckBox19, Form3->CheckBox22}) act(box, toggle);
    act(Form3->Button3, press);
    ASSERT_TRUE(QTest::qWaitFor([] { return !widget(Form3->Button3)->isVisible(); }));
    EXPECT_TRUE(static_cast<TExerciseForm*>(Form3)->model().resultsShown());
    EXPECT_EQ(shownText(Form3->Label31), withSeparator("0.0502 [1/hodina]"));
}

TEST_F(Accessibility, AnExerciseIsSolvedByKeysAloneAndTheOutcomeComesToTheFocus)
{
    key(Form1->Button1, Qt::Key_Tab);
    key(focusIn(Form1), Qt::Key_Return);
    tabTo(Form2, Form2->RadioButton1);
    key(Form2->RadioButton1, Qt::Key_Space);
    ASSERT_TRUE(Form2->RadioButton1->Checked());
    tabTo(Form2, Form2->Button2);
    key(Form2->Button2, Qt::Key_Return);
    ASSERT_TRUE(Form3->Visible());

    // A first try with row 2 left empty: the focus goes to that row's first
    // box, whose description now carries the verdict.
    for (const toolkit::TCheckBox* box : {Form3->CheckBox2, Form3->CheckBox19, Form3->CheckBox22}) {
        tabTo(Form3, box);
        key(box, Qt::Key_Space);
    }
    tabTo(Form3, Form3->Button3);
    key(Form3->Button3, Qt::Key_Return);
    EXPECT_EQ(focusIn(Form3), Form3->CheckBox6);
    EXPECT_EQ(description(Form3->CheckBox6), QString::fromUtf8("2. řádek, 70%: ŠPATNĚ"));
    EXPECT_EQ(description(Form3->CheckBox2), QString::fromUtf8("1. řádek, 24 hodin: SPRÁVNĚ"));

    tabTo(Form3, Form3->CheckBox10);
    key(Form3->CheckBox10, Qt::Key_Space);
    tabTo(Form3, Form3->Button3);
    key(Form3->Button3, Qt::Key_Space);
    EXPECT_FALSE(widget(Form3->Button3)->isVisible());
    EXPECT_EQ(focusIn(Form3), Form3->Button2);
    EXPECT_EQ(description(Form3->Button2),
              withSeparator("Výsledky: Intenzita obnov = 0.0502 [1/hodina]; "
                            "Střední doba obnovení provozuschopnosti = 19.9340 [hodin]"));
}

}  // namespace
