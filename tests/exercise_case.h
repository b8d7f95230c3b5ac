#pragma once
// A table row for judging an exercise through its description alone: the
// boxes a student checks (by name, in click order), the verdict of each group
// in check order ('R' right, 'W' wrong) and, when solved, the value texts
// under a comma.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../exercise/exercise_description.h"
#include "../exercise/page_model.h"

struct ExerciseCaseData {
    const char* name;
    const exercise::ExerciseDescription& (*description)();
    std::vector<std::string> checked;
    std::string verdicts;
    std::vector<std::string> values = {};  // empty: not solved
};

class ExerciseCase : public ::testing::TestWithParam<ExerciseCaseData> {};


// A few units in the last place of a double around `exact`: what a value
// worked out in long double and held as a double may be off by on any
// platform (long double is 80 bits wide on x86, 64 or 128 bits elsewhere).
inline double doublePrecisionAround(double exact)
{
    return 4 * std::numeric_limits<double>::epsilon() * std::fabs(exact);
}
