/*
 * Runs each ExerciseCaseData row against a PageModel built from the row's description. The boxes
 * are ticked through groupRule in click order, then the solution is checked with a comma
 * separator. The verdicts, the result values and the model's invariants are compared with the row.
 */
#include "exercise_case.h"

namespace {

// One letter per group, in group order: R for Correct, W for Wrong, and '-' for any other verdict.
std::string verdictString(const exercise::PageModel& model)
{
    std::string text;
    for (std::size_t g = 0; g < model.groupCount(); ++g) {
        const auto v = model.group(g).verdict;
        text += v == exercise::Verdict::Correct ? 'R' : v == exercise::Verdict::Wrong ? 'W' : '-';
    }
    return text;
}

TEST_P(ExerciseCase, GivesTheVerdictsAndResults)
{
    const ExerciseCaseData& c = GetParam();
    exercise::PageModel model(c.description());
    for (const std::string& box : c.checked) {
        const auto place = model.locate(box);
        // The assertion stops the row before groupRule is handed a box that locate could not
        // place.
        ASSERT_TRUE(place.has_value()) << box << " is not a box of this exercise";
        model.groupRule(place->group, place->position);
    }
    model.solutionCheck(",");
    EXPECT_EQ(verdictString(model), c.verdicts);
    EXPECT_EQ(model.resultsShown(), !c.values.empty());
    if (!c.values.empty()) {
        ASSERT_EQ(model.resultCount(), c.values.size());
        for (std::size_t line = 0; line < c.values.size(); ++line) EXPECT_EQ(model.valueText(line), c.values[line]);
    }
    EXPECT_TRUE(model.invariantsHold());
}

}  // namespace
