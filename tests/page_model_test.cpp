/*
 * Drives PageModel through a three-group exercise of five boxes each, whose right boxes are 3, 1
 * and 5. groupRule keeps at most one box checked per group; solutionCheck records a verdict for
 * every group, moving the page to Marked, or to Solved with formatted results when all are right;
 * pageReset returns to Fresh. Every test builds its own model over the shared constexpr
 * description, so no state passes between tests.
 */
#include "../exercise/page_model.h"

#include <gtest/gtest.h>

namespace {

using exercise::GroupKind;
using exercise::PageModel;
using exercise::PageState;
using exercise::Verdict;

// 0.03125 lies exactly halfway at four decimals, so the expected "0,0313" pins rounding up rather
// than down.
double half() { return 0.03125; }
// Its long tail shows that only four decimals survive: 1287.55032... becomes 1287,5503.
double big() { return 1287.5503299472801; }

// A small exercise: one quantity row and two steps, two result lines.
constexpr exercise::ChoiceGroup kGroups[] = {
    {GroupKind::QuantityRow, "Given", {{{"A1", "a1"}, {"A2", "a2"}, {"A3", "a3"}, {"A4", "a4"}, {"A5", "a5"}}}, 3, "RightA", "WrongA"},
    {GroupKind::SolutionStep, "Step1", {{{"B1", "b1"}, {"B2", "b2"}, {"B3", "b3"}, {"B4", "b4"}, {"B5", "b5"}}}, 1, "RightB", "WrongB"},
    {GroupKind::SolutionStep, "Step2", {{{"C1", "c1"}, {"C2", "c2"}, {"C3", "c3"}, {"C4", "c4"}, {"C5", "c5"}}}, 5, "RightC", "WrongC"},
};
// Each line names its caption and value labels and gives the function producing the number, the
// decimals (4), a prefix and a suffix; the second line's ">= " prefix lands before the digits.
constexpr exercise::ResultLine kResults[] = {
    {"Caption1", "Value1", half, 4, "", " [h]"},
    {"Caption2", "Value2", big, 4, ">= ", " [hodin]"},
};
constexpr exercise::ExerciseDescription kSmall{kGroups, "Heading", kResults};

// Checks each group's right position from kGroups; on a group with nothing checked each call
// simply checks that box.
void solve(PageModel& model)
{
    model.groupRule(0, 3);
    model.groupRule(1, 1);
    model.groupRule(2, 5);
}

// Verdicts in group order, so a whole page compares in one expectation.
std::vector<Verdict> verdicts(const PageModel& model)
{
    std::vector<Verdict> v;
    for (std::size_t g = 0; g < model.groupCount(); ++g) v.push_back(model.group(g).verdict);
    return v;
}

TEST(GroupRule, ChecksOneBoxAndClearsTheRestOfItsGroupOnly)
{
    PageModel model(kSmall);
    model.groupRule(0, 2);
    model.groupRule(1, 4);
    // Choosing 5 replaces 2 in group 0, while group 1 keeps its 4.
    model.groupRule(0, 5);
    EXPECT_EQ(model.group(0).checked, 5);
    EXPECT_EQ(model.group(1).checked, 4);
    EXPECT_EQ(model.group(2).checked, 0);
    model.groupRule(0, 5);  // the checked box again: the group is empty
    EXPECT_EQ(model.group(0).checked, 0);
    EXPECT_EQ(model.group(1).checked, 4);
    // Checking boxes alone never leaves Fresh; only solutionCheck does.
    EXPECT_EQ(model.state(), PageState::Fresh);
}

TEST(GroupRule, IgnoresPlacesOutsideThePage)
{
    PageModel model(kSmall);
    // Group 3 is past the last of the three groups, and 0 and 6 lie outside positions 1 to 5; none
    // of these calls changes a box.
    model.groupRule(3, 1);
    model.groupRule(0, 0);
    model.groupRule(0, 6);
    for (std::size_t g = 0; g < model.groupCount(); ++g) EXPECT_EQ(model.group(g).checked, 0);
}

TEST(GroupRule, LeavesVerdictsAndResultsAlone)
{
    PageModel model(kSmall);
    model.groupRule(0, 1);
    model.solutionCheck(",");
    const auto before = verdicts(model);
    // Verdicts stay those of the last check: a box change does not re-mark a group.
    model.groupRule(0, 3);
    EXPECT_EQ(verdicts(model), before);
    EXPECT_TRUE(model.checkButtonShown());
}

TEST(SolutionCheck, WithNothingCheckedMarksEveryGroupWrong)
{
    PageModel model(kSmall);
    model.solutionCheck(",");
    EXPECT_EQ(verdicts(model), (std::vector{Verdict::Wrong, Verdict::Wrong, Verdict::Wrong}));
    EXPECT_FALSE(model.resultsShown());
    EXPECT_TRUE(model.checkButtonShown());
    EXPECT_EQ(model.state(), PageState::Marked);
}

TEST(SolutionCheck, OneWrongGroupKeepsTheResultsHidden)
{
    PageModel model(kSmall);
    solve(model);
    model.groupRule(1, 2);  // another box of step 1
    model.solutionCheck(",");
    EXPECT_EQ(verdicts(model), (std::vector{Verdict::Correct, Verdict::Wrong, Verdict::Correct}));
    EXPECT_FALSE(model.resultsShown());
    EXPECT_EQ(model.valueText(0), "");
}

TEST(SolutionCheck, AllCorrectShowsTheResultsAndHidesTheButton)
{
    PageModel model(kSmall);
    solve(model);
    model.solutionCheck(",");
    EXPECT_EQ(verdicts(model), (std::vector{Verdict::Correct, Verdict::Correct, Verdict::Correct}));
    EXPECT_TRUE(model.resultsShown());
    EXPECT_FALSE(model.checkButtonShown());
    EXPECT_EQ(model.valueText(0), "0,0313 [h]");
    EXPECT_EQ(model.valueText(1), ">= 1287,5503 [hodin]");
    EXPECT_EQ(model.state(), PageState::Solved);
}

TEST(SolutionCheck, ACorrectedGroupIsRightAtTheNextCheck)
{
    PageModel model(kSmall);
    model.groupRule(0, 3);
    model.solutionCheck(".");
    model.groupRule(1, 1);
    model.groupRule(2, 5);
    // These are still the first check's verdicts, taken when groups 1 and 2 were empty.
    EXPECT_EQ(verdicts(model), (std::vector{Verdict::Correct, Verdict::Wrong, Verdict::Wrong}));
    model.solutionCheck(".");
    EXPECT_EQ(model.state(), PageState::Solved);
    EXPECT_EQ(model.valueText(0), "0.0313 [h]");
}

TEST(SolutionCheck, ASolvedPageStaysSolvedWhateverIsClicked)
{
    PageModel model(kSmall);
    solve(model);
    model.solutionCheck(",");
    model.groupRule(0, 3);  // unchecks a correct box
    model.groupRule(1, 2);
    model.solutionCheck(".");  // no further check until a reset
    EXPECT_EQ(model.state(), PageState::Solved);
    EXPECT_EQ(verdicts(model), (std::vector{Verdict::Correct, Verdict::Correct, Verdict::Correct}));
    EXPECT_EQ(model.valueText(0), "0,0313 [h]");
    EXPECT_TRUE(model.invariantsHold());
}

TEST(PageReset, ReturnsEveryStateToFresh)
{
    for (const PageState from : {PageState::Fresh, PageState::Marked, PageState::Solved}) {
        PageModel model(kSmall);
        // A wrong box in group 2, so the Marked case starts from a checked page.
        model.groupRule(2, 4);
        if (from == PageState::Marked) model.solutionCheck(",");
        if (from == PageState::Solved) {
            // The same box again empties group 2 before solve checks the right boxes.
            model.groupRule(2, 4);
            solve(model);
            model.solutionCheck(",");
        }
        ASSERT_EQ(model.state(), from);
        model.pageReset();
        EXPECT_EQ(model.state(), PageState::Fresh);
        for (std::size_t g = 0; g < model.groupCount(); ++g) {
            EXPECT_EQ(model.group(g).checked, 0);
            EXPECT_EQ(model.group(g).verdict, Verdict::None);
        }
        EXPECT_TRUE(model.checkButtonShown());
        EXPECT_FALSE(model.resultsShown());
        EXPECT_TRUE(model.invariantsHold());
    }
}

TEST(PageReset, KeepsTheLastValueTextsForTheNextSuccessfulCheck)
{
    // Value texts are not cleared by a reset, yet the next successful check rewrites them with its
    // own separator.
    PageModel model(kSmall);
    solve(model);
    model.solutionCheck(",");
    model.pageReset();
    EXPECT_EQ(model.valueText(0), "0,0313 [h]");
    solve(model);
    model.solutionCheck(".");  // a changed separator is used at the next check
    EXPECT_EQ(model.valueText(0), "0.0313 [h]");
}

TEST(Locate, FindsEachBoxByNameAndNothingElse)
{
    PageModel model(kSmall);
    const auto b4 = model.locate("B4");
    ASSERT_TRUE(b4.has_value());
    EXPECT_EQ(b4->group, 1u);
    EXPECT_EQ(b4->position, 4);
    // Only checkbox names are found, and case counts: "b4" is a candidate control and "RightA" a
    // label.
    EXPECT_FALSE(model.locate("b4").has_value());
    EXPECT_FALSE(model.locate("RightA").has_value());
}

}  // namespace
