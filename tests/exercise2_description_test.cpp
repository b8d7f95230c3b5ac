// Exercise 2 judged through its description: which boxes make which verdicts.
#include "../exercises/exercise2.h"

#include <gtest/gtest.h>

#include "../exercise/page_model.h"
#include "exercise_case.h"

namespace {

const std::vector<std::string> kSolved{"CheckBox5", "CheckBox8", "CheckBox19", "CheckBox25"};

INSTANTIATE_TEST_SUITE_P(
    Exercise2, ExerciseCase,
    ::testing::Values(
        ExerciseCaseData{"Solved", &exercises::exercise2, kSolved, "RRRR", {">= 1287,5503 [hodin]"}},
        // Wrong first choices corrected before the check: the result is the same.
        ExerciseCaseData{"SolvedAfterCorrections", &exercises::exercise2,
                         {"CheckBox23", "CheckBox19", "CheckBox6", "CheckBox25", "CheckBox8", "CheckBox5"}, "RRRR",
                         {">= 1287,5503 [hodin]"}},
        ExerciseCaseData{"NothingChecked", &exercises::exercise2, {}, "WWWW"},
        // The ≤ form of the time bound in step 2.
        ExerciseCaseData{"TimeAtMostInStep2", &exercises::exercise2,
                         {"CheckBox5", "CheckBox8", "CheckBox19", "CheckBox23"}, "RRRW"},
        // μ = 1/T_o is wrong in step 1, although the result uses μ = 1/400.
        ExerciseCaseData{"MuFromToInStep1", &exercises::exercise2,
                         {"CheckBox5", "CheckBox8", "CheckBox17", "CheckBox25"}, "RRWR"},
        // The small g (density) instead of the capital G in row 2.
        ExerciseCaseData{"SmallGInRow2", &exercises::exercise2,
                         {"CheckBox5", "CheckBox6", "CheckBox19", "CheckBox25"}, "RWRR"},
        // The bold letter t instead of T_o in row 1.
        ExerciseCaseData{"BoldTInRow1", &exercises::exercise2,
                         {"CheckBox3", "CheckBox8", "CheckBox19", "CheckBox25"}, "WRRR"}),
    [](const auto& info) { return info.param.name; });

TEST(Exercise2Values, TheTimeBoundIs800Ln5ToDoublePrecision)
{
    // −ln(0.04) / 0.0025 = 400·ln 25 = 800·ln 5 = 1287.55032994728029968...
    constexpr double kBound = 1287.55032994728029968;
    EXPECT_NEAR(exercises::exercise2TimeBound(), kBound, doublePrecisionAround(kBound));
}

}  // namespace
