// The page set and its navigation, driven through the real pages.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../app/Unit1.h"
#include "../app/Unit2.h"
#include "../app/page_set.h"
#include "../exercises/Unit3.h"
#include "../exercises/Unit4.h"
#include "../exercises/Unit5.h"
#include "gui_support.h"

namespace {

using Navigation = ProgramTest;

TEST_F(Navigation, StartsOnTheMainPageWithKonecFocused)
{
    ASSERT_EQ(visiblePages(), std::vector<toolkit::TForm*>{Form1});
    EXPECT_EQ(window(Form1)->frameGeometry().topLeft(), QPoint(175, 144));
    EXPECT_EQ(window(Form1)->frameGeometry().size(), QSize(696, 480));  // no window manager: outer size is the client size
    EXPECT_EQ(focusIn(Form1), Form1->Button1);
    EXPECT_EQ(widget(Form1->Button1)->text(), QString::fromUtf8("Konec"));
    for (int n = 2; n <= 5; ++n) EXPECT_FALSE(page(n)->Visible());
}

TEST_F(Navigation, PagesOpenAtTheirDesignedPlaces)
{
    const struct { int page; QRect outer; } designed[] = {
        {2, {231, 119, 696, 508}}, {3, {76, 147, 929, 496}}, {4, {75, 151, 927, 465}}, {5, {52, 145, 926, 537}}};
    for (const auto& d : designed) {
        page(d.page)->Show();
        EXPECT_EQ(window(page(d.page))->frameGeometry(), d.outer) << "Form" << d.page;
        EXPECT_EQ(window(page(d.page))->windowTitle(), QStringLiteral("Form%1").arg(d.page));
    }
}

struct Step {
    int fromPage;
    const char* button;
    int toPage;
};

// Every row of the navigation table leaves exactly its target page visible.
TEST_F(Navigation, EveryButtonHidesItsPageAndShowsTheTarget)
{
    const Step tour[] = {
        {1, "Button2", 2},                                      // Příklady k procvičení
        {2, "Button1", 1}, {1, "Button2", 2},                   // Zpět na hlavní stránku
        {2, "RadioButton1", 2}, {2, "Button2", 3},              // Řešení příkladu: exercise 1
        {3, "Button2", 2}, {2, "Button2", 3}, {3, "Button1", 1}, {1, "Button2", 2},
        {2, "RadioButton2", 2}, {2, "Button2", 4},
        {4, "Button2", 2}, {2, "Button2", 4}, {4, "Button1", 1}, {1, "Button2", 2},
        {2, "RadioButton3", 2}, {2, "Button2", 5},
        {5, "Button2", 2}, {2, "Button2", 5}, {5, "Button1", 1},
    };
    for (const Step& step : tour) {
        ASSERT_EQ(visiblePages(), std::vector<toolkit::TForm*>{page(step.fromPage)}) << step.button;
        click(named(page(step.fromPage), step.button));
        EXPECT_EQ(visiblePages(), std::vector<toolkit::TForm*>{page(step.toPage)})
            << "after " << step.button << " on Form" << step.fromPage;
    }
}

TEST_F(Navigation, SolvingWithNoExerciseChosenDoesNothing)
{
    click(Form1->Button2);
    click(Form2->Button2);
    EXPECT_EQ(visiblePages(), std::vector<toolkit::TForm*>{Form2});
}

TEST_F(Navigation, TheRadioChoiceSurvivesEveryWayBack)
{
    openExercise(2);
    ASSERT_EQ(visiblePages(), std::vector<toolkit::TForm*>{Form4});
    click(Form4->Button2);
    EXPECT_TRUE(Form2->RadioButton2->Checked());
    click(Form2->Button1);
    click(Form1->Button2);
    EXPECT_TRUE(Form2->RadioButton2->Checked());
    EXPECT_FALSE(Form2->RadioButton1->Checked());
}

TEST_F(Navigation, AnExercisePageIsFreshAfterEveryWayBackToIt)
{
    for (const char* wayBack : {"Button1", "Button2"}) {
        openExercise(1);
        click(Form3->CheckBox2);
        click(Form3->Button3);  // marked, one group right
        ASSERT_TRUE(widget(Form3->Label15)->isVisible());
        click(named(Form3, wayBack));
        if (Form1->Visible()) click(Form1->Button2);
        click(Form2->Button2);
        EXPECT_FALSE(Form3->CheckBox2->Checked()) << wayBack;
        EXPECT_FALSE(widget(Form3->Label15)->isVisible()) << wayBack;
        EXPECT_FALSE(widget(Form3->Label16)->isVisible()) << wayBack;
        EXPECT_TRUE(widget(Form3->Button3)->isVisible()) << wayBack;
        click(Form3->Button1);
    }
}

TEST_F(Navigation, FocusGoesToTheFirstControlThenBackToTheLastOne)
{
    click(Form1->Button2);
    EXPECT_EQ(focusIn(Form2), Form2->Button1);  // "Zpět na hlavní stránku" on first show
    Form2->Memo2->SetFocus();
    click(Form2->Button1);  // the click moves the focus to the button itself
    click(Form1->Button2);
    EXPECT_EQ(focusIn(Form2), Form2->Button1);
    Form2->Memo3->SetFocus();
    key(Form2->Memo3, Qt::Key_Tab);  // on to the next control in the tab order
    EXPECT_EQ(focusIn(Form2), Form2->RadioButton1);
    Form1->Show();
    Form2->SetVisible(false);
    Form1->SetVisible(false);
    Form2->Show();
    EXPECT_EQ(focusIn(Form2), Form2->RadioButton1);
    EXPECT_EQ(focusIn(Form1), Form1->Button2);
}

TEST_F(Navigation, AMovedOrResizedPageComesBackAsItWasLeft)
{
    click(Form1->Button2);
    window(Form2)->move(10, 20);
    window(Form2)->resize(400, 300);
    click(Form2->Button1);
    click(Form1->Button2);
    EXPECT_EQ(window(Form2)->pos(), QPoint(10, 20));
    EXPECT_EQ(window(Form2)->size(), QSize(400, 300));
}

// A click that comes as no input event (a screen reader's press, a click
// from code) while the later pages are still waiting finds every page: they
// are built before its handler runs. The main page is shown by itself here,
// so that neither its first frame nor the deadline builds them first.
TEST(WaitingPages, AClickThatIsNoInputFindsEveryPageBuilt)
{
    const struct {
        const char* name;
        std::function<void()> press;
    } paths[] = {
        {"a screen reader's press",
         [] {
             QAccessibleInterface* button = QAccessible::queryAccessibleInterface(widget(Form1->Button2));
             button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
        {"a click from code", [] { Form1->Button2->Click(); }},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        auto application = std::make_unique<toolkit::TApplication>();
        application->Initialize();
        app::createPages(*application);
        Form1->Show();
        ASSERT_TRUE(application->LaterFormsWaiting());
        path.press();
        EXPECT_TRUE(QTest::qWaitFor([] { return Form2 && Form2->Visible(); }));
        EXPECT_FALSE(Form1->Visible());
        destroyProgram(application);
    }
}

// The run loop ends with status 0 whichever way the program is ended.
class Ending : public ProgramTest {
protected:
    int runUntil(std::function<void()> action)
    {
        QTimer::singleShot(0, action);
        return application->Run();
    }
};

TEST_F(Ending, KonecEndsTheProgram)
{
    EXPECT_EQ(runUntil([] { QTest::mouseClick(widget(Form1->Button1), Qt::LeftButton); }), 0);
    EXPECT_EQ(Form1, nullptr);  // every page destroyed
    EXPECT_EQ(Form5, nullptr);
}

TEST_F(Ending, EnterOrSpaceAtStartPressesKonec)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        if (!Form1) {
            app::createPages(*application);
            application->ShowMainForm();
            application->CreateLaterForms();
        }
        EXPECT_EQ(runUntil([key] {
                      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(Form1)->focusWidget(), key);
                  }),
                  0);
        EXPECT_EQ(Form1, nullptr);
    }
}

TEST_F(Ending, ClosingAnyPageThroughItsFrameEndsTheProgram)
{
    for (int number = 1; number <= 5; ++number) {
        if (!Form1) {
            app::createPages(*application);
            application->ShowMainForm();
            application->CreateLaterForms();
        }
        toolkit::TForm* target = page(number);
        EXPECT_EQ(runUntil([target] {
                      Form1->SetVisible(false);
                      target->Show();
                      window(target)->close();  // what the window manager's close button does
                  }),
                  0);
        EXPECT_EQ(Form1, nullptr) << "Form" << number;
    }
}

}  // namespace
