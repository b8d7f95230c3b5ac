// Exercise 3 judged through its description: which boxes make which verdicts.
#include "../exercises/exercise3.h"

#include <gtest/gtest.h>

#include "../exercise/page_model.h"
#include "exercise_case.h"

namespace {

const std::vector<std::string> kSolved{"CheckBox5", "CheckBox17", "CheckBox24", "CheckBox29"};

INSTANTIATE_TEST_SUITE_P(
    Exercise3, ExerciseCase,
    ::testing::Values(
        ExerciseCaseData{"Solved", &exercises::exercise3, kSolved, "RRRR", {"0,000494 [1/h]"}},
        ExerciseCaseData{"SolvedInAnotherOrder", &exercises::exercise3,
                         {"CheckBox29", "CheckBox1", "CheckBox24", "CheckBox17", "CheckBox5"}, "RRRR", {"0,000494 [1/h]"}},
        ExerciseCaseData{"NothingChecked", &exercises::exercise3, {}, "WWWW"},
        // μ = 1/T_o, the formula of step 2, is a trap in steps 1 and 3.
        ExerciseCaseData{"MuFromToInStep1", &exercises::exercise3,
                         {"CheckBox5", "CheckBox18", "CheckBox24", "CheckBox29"}, "RWRR"},
        ExerciseCaseData{"MuFromToInStep3", &exercises::exercise3,
                         {"CheckBox5", "CheckBox17", "CheckBox24", "CheckBox26"}, "RRRW"},
        // μ is the quantity asked for, not the one given.
        ExerciseCaseData{"MuForTheGivenDensity", &exercises::exercise3,
                         {"CheckBox4", "CheckBox17", "CheckBox24", "CheckBox29"}, "WRRR"},
        ExerciseCaseData{"RepairRateInStep2", &exercises::exercise3,
                         {"CheckBox5", "CheckBox17", "CheckBox22", "CheckBox29"}, "RRWR"},
        // The density formula stands in every step and is wrong in each.
        ExerciseCaseData{"DensityEverywhere", &exercises::exercise3,
                         {"CheckBox5", "CheckBox20", "CheckBox23", "CheckBox27"}, "RWWW"}),
    [](const auto& info) { return info.param.name; });

TEST(Exercise3Values, IsTheExactValueToDoublePrecision)
{
    // μ = 0.0001818 · e = 0.00049418363641385442...
    constexpr double kRate = 0.000494183636413854424;
    EXPECT_NEAR(exercises::exercise3RepairRate(), kRate, doublePrecisionAround(kRate));
}

}  // namespace
