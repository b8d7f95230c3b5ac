#include "exercise3.h"

#include <cmath>

namespace exercises {

using exercise::ChoiceGroup;
using exercise::GroupKind;
using exercise::ResultLine;

// At t = T_o the exponent μ·t is 1, so μ = g / e^(−1) with g = 0.0001818 per
// hour: the exponential first, then the quotient, in extended precision, then
// held as a double.
double exercise3RepairRate()
{
    const long double density = 0.0001818L;
    const long double exponential = std::exp(-1.0L);
    return static_cast<double>(density / exponential);
}

namespace {

constexpr ChoiceGroup kGroups[] = {
    // kind                    title      candidates: box / candidate control, left to right                                                         correct  right      wrong
    {GroupKind::QuantityRow,  "Label3",  {{{"CheckBox1", "Image1"}, {"CheckBox2", "Label6"}, {"CheckBox3", "Image2"}, {"CheckBox4", "Image3"}, {"CheckBox5", "Label11"}}},         5, "Label15", "Label16"},
    {GroupKind::SolutionStep, "Label14", {{{"CheckBox16", "Image9"}, {"CheckBox17", "Image10"}, {"CheckBox18", "Image11"}, {"CheckBox19", "Image12"}, {"CheckBox20", "Image13"}}}, 2, "Label21", "Label22"},
    {GroupKind::SolutionStep, "Label23", {{{"CheckBox21", "Image14"}, {"CheckBox22", "Image15"}, {"CheckBox23", "Image16"}, {"CheckBox24", "Image17"}, {"CheckBox25", "Image18"}}}, 4, "Label24", "Label25"},
    {GroupKind::SolutionStep, "Label26", {{{"CheckBox26", "Image19"}, {"CheckBox27", "Image20"}, {"CheckBox28", "Image21"}, {"CheckBox29", "Image22"}, {"CheckBox30", "Image23"}}}, 4, "Label27", "Label28"},
};

constexpr ResultLine kResults[] = {
    // caption    value      formula               decimals prefix suffix
    {"Label30", "Label31", exercise3RepairRate,  6,       "",    " [1/h]"},
};

constexpr exercise::ExerciseDescription kExercise{kGroups, "Label29", kResults};

}  // namespace

const exercise::ExerciseDescription& exercise3() { return kExercise; }

}  // namespace exercises
