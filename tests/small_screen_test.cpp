// Pages on screens smaller than they were designed for (run on an 800 x 600
// screen): scroll bars only where the controls really do not fit, and a
// check that leaves the view on the student's results.
#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QScrollBar>
#include <string>

#include "../exercises/exercise_form.h"
#include "gui_support.h"

namespace {

using SmallScreen = ProgramTest;

// The rectangle the page's controls cover, in the view's coordinates.
QRect controlsInView(toolkit::TForm* page)
{
    QRect covered;
    toolkit::FormWindow* view = window(page);
    for (QWidget* control : view->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        covered |= QRect(control->mapTo(view->viewport(), QPoint(0, 0)), control->size());
    return covered;
}

// Content sizes: the selection page's controls end at 651 x 465 and start at
// 16, 16; exercise 3's end at 897 x 497 and start at 8, 8. A bar is 14 px.
// The margin before the controls gives way to 2 px from the edge before a
// bar is shown: 14 px on the selection page, 6 px on an exercise page.
TEST_F(SmallScreen, ABarAppearsOnlyWhereTheControlsDoNotFit)
{
    const struct {
        const char* name;
        int page, width, height;
        bool across, down;
    } cases[] = {
        // A 911 x 512 screen (1366 x 768 at 150 %) inside the window frame:
        // exercise 3 needs the vertical bar, and then lacks 2 px across,
        // which its left margin gives.
        {"exercise 3, 911 x 512 screen", 5, 909, 488, false, true},
        // The same page under Windows, whose bar is 17 px: it lacks 5 px
        // across, and a bar for them hid the row of buttons behind it.
        {"exercise 3, the vertical bar on, 5 px short across", 5, 906, 488, false, true},
        {"exercise 3, the vertical bar on, 6 px short across", 5, 905, 488, false, true},
        {"exercise 3, the vertical bar on, 7 px short across", 5, 904, 488, true, true},
        // The same screen with a 48 px panel: 1 px too low.
        {"selection page, 48 px panel", 2, 696, 464, false, false},
        {"selection page, 14 px too low", 2, 696, 451, false, false},
        {"selection page, 15 px too low", 2, 696, 450, false, true},
        {"exercise 3, designed client area", 5, 926, 537, false, false},
        {"exercise 3, exactly its controls", 5, 897, 497, false, false},
        {"exercise 3, 6 px short either way", 5, 891, 491, false, false},
        {"exercise 3, 7 px too narrow", 5, 890, 520, true, false},
        // Too narrow; the horizontal bar then takes 14 px of the height.
        {"exercise 3, narrow, height for the bar", 5, 800, 511, true, false},
        {"exercise 3, narrow, the bar's height less 6 px", 5, 800, 505, true, false},
        {"exercise 3, narrow, the bar costs the height", 5, 800, 504, true, true},
        {"exercise 3, too small both ways", 5, 700, 400, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page(c.page)->Show();
        toolkit::FormWindow* form = window(page(c.page));
        form->resize(c.width, c.height);
        QApplication::processEvents();
        EXPECT_EQ(form->horizontalScrollBar()->isVisible(), c.across);
        EXPECT_EQ(form->verticalScrollBar()->isVisible(), c.down);
        // Where there is no bar, every control is in the view, at least
        // 2 px from the edge.
        const QRect controls = controlsInView(page(c.page));
        const QRect view = form->viewport()->rect();
        if (!c.across) {
            EXPECT_GE(controls.left(), 2);
            EXPECT_LE(controls.right(), view.right());
        }
        if (!c.down) {
            EXPECT_GE(controls.top(), 2);
            EXPECT_LE(controls.bottom(), view.bottom());
        }
        // Asked to show the page's top left corner (as the focus, a wheel or
        // a key may ask), the view keeps them so.
        form->ensureVisible(0, 0, 0, 0);
        if (!c.across) EXPECT_LE(controlsInView(page(c.page)).right(), view.right());
        if (!c.down) EXPECT_LE(controlsInView(page(c.page)).bottom(), view.bottom());
    }
}

// On 800 x 600 exercises 1 and 3 are wider than the screen. Solving them
// leaves the view where it was, on the results, with the focus on "Zpět na
// zadání příkladů".
TEST_F(SmallScreen, ACorrectCheckLeavesTheViewOnTheResults)
{
    ASSERT_EQ(QApplication::primaryScreen()->geometry().size(), QSize(800, 600));
    for (int n : {1, 3}) {
        SCOPED_TRACE("exercise " + std::to_string(n));
        openExercise(n);
        auto* form = static_cast<TExerciseForm*>(page(n + 2));
        toolkit::FormWindow* view = window(form);
        ASSERT_TRUE(view->horizontalScrollBar()->isVisible());
        const int across = view->horizontalScrollBar()->value(), down = view->verticalScrollBar()->value();
        for (const exercise::ChoiceGroup& group : form->model().description().groups)
            click(named<toolkit::TCheckBox>(form, group.candidates[group.correct - 1].checkBox));
        form->Button3->SetFocus();
        click(form->Button3);
        ASSERT_TRUE(form->model().resultsShown());
        EXPECT_EQ(focusIn(form), form->Button2);
        EXPECT_EQ(view->horizontalScrollBar()->value(), across);
        EXPECT_EQ(view->verticalScrollBar()->value(), down);
        for (const char* label : {"Label29", "Label30", "Label31"}) {
            QWidget* shown = widget(named(form, label));
            EXPECT_TRUE(view->viewport()->rect().contains(QRect(shown->mapTo(view->viewport(), QPoint(0, 0)), shown->size())))
                << label << " is out of the view";
        }
        click(form->Button2);
    }
}

// Scrolled away from them (to the right end, by its bar), the results come
// into view after the check, as far as it takes.
TEST_F(SmallScreen, ResultsOutOfTheViewComeIntoItAfterACorrectCheck)
{
    openExercise(1);
    auto* form = static_cast<TExerciseForm*>(page(3));
    for (const exercise::ChoiceGroup& group : form->model().description().groups)
        click(named<toolkit::TCheckBox>(form, group.candidates[group.correct - 1].checkBox));
    QScrollBar* across = window(form)->horizontalScrollBar();
    across->setValue(across->maximum());
    const int left = widget(form->Label30)->x();
    ASSERT_GT(left, 0);
    ASSERT_LT(left, across->value());
    click(form->Button3);
    ASSERT_TRUE(form->model().resultsShown());
    EXPECT_EQ(across->value(), left);
}

}  // namespace
