// Exercise 1 judged through its description: which boxes make which verdicts.
#include "../exercises/exercise1.h"

#include <gtest/gtest.h>

#include "../exercise/page_model.h"
#include "exercise_case.h"

namespace {

const std::vector<std::string> kSolved{"CheckBox2", "CheckBox10", "CheckBox19", "CheckBox22"};

INSTANTIATE_TEST_SUITE_P(
    Exercise1, ExerciseCase,
    ::testing::Values(
        ExerciseCaseData{"Solved", &exercises::exercise1, kSolved, "RRRR",
                         {"0,0502 [1/hodina]", "19,9340 [hodin]"}},
        ExerciseCaseData{"NothingChecked", &exercises::exercise1, {}, "WWWW"},
        // "t" is right in row 1 and wrong in row 2.
        ExerciseCaseData{"LetterTInRow2", &exercises::exercise1,
                         {"CheckBox2", "CheckBox9", "CheckBox19", "CheckBox22"}, "RWRR"},
        ExerciseCaseData{"MuInRow2", &exercises::exercise1,
                         {"CheckBox2", "CheckBox7", "CheckBox19", "CheckBox22"}, "RWRR"},
        ExerciseCaseData{"Row2Empty", &exercises::exercise1, {"CheckBox2", "CheckBox19", "CheckBox22"}, "RWRR"},
        // The formula of step 2 in step 1, and that of step 1 in step 2.
        ExerciseCaseData{"StepsSwapped", &exercises::exercise1,
                         {"CheckBox2", "CheckBox10", "CheckBox20", "CheckBox24"}, "RRWW"},
        ExerciseCaseData{"AlphaInRow1", &exercises::exercise1,
                         {"CheckBox5", "CheckBox10", "CheckBox19", "CheckBox22"}, "WRRR"}),
    [](const auto& info) { return info.param.name; });

TEST(Exercise1Values, AreTheExactValuesToDoublePrecision)
{
    // μ = −ln(0.3) / 24 = 0.0501655335135806663592..., 1/μ = 19.9340050819808968597...
    constexpr double kRate = 0.0501655335135806663592, kMeanTime = 19.9340050819808968597;
    EXPECT_NEAR(exercises::exercise1RepairRate(), kRate, doublePrecisionAround(kRate));
    EXPECT_NEAR(exercises::exercise1MeanTimeToRestore(), kMeanTime, doublePrecisionAround(kMeanTime));
}

}  // namespace
