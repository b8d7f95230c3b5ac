#include "exercise1.h"

#include <cmath>

namespace exercises {

using exercise::ChoiceGroup;
using exercise::GroupKind;
using exercise::ResultLine;

// μ = −(1/t)·ln(1 − G(t)) with t = 24 h and G(t) = 0.7, in extended precision,
// then held as a double.
double exercise1RepairRate()
{
    const long double oneMinusG = 0.3L;
    const long double minusOneOverT = -1.0L / 24.0L;
    return static_cast<double>(std::log(oneMinusG) * minusOneOverT);
}

double exercise1MeanTimeToRestore()
{
    const double mu = exercise1RepairRate();
    return static_cast<double>(1.0L / static_cast<long double>(mu));
}

namespace {

constexpr ChoiceGroup kGroups[] = {
    // kind                    title      candidates: box / candidate control, left to right                                                     correct  right      wrong
    {GroupKind::QuantityRow,  "Label3",  {{{"CheckBox1", "Image1"}, {"CheckBox2", "Label6"}, {"CheckBox3", "Image2"}, {"CheckBox4", "Image3"}, {"CheckBox5", "Image4"}}},     2, "Label15", "Label16"},
    {GroupKind::QuantityRow,  "Label4",  {{{"CheckBox6", "Image8"}, {"CheckBox7", "Image7"}, {"CheckBox8", "Label11"}, {"CheckBox9", "Label7"}, {"CheckBox10", "Label10"}}}, 5, "Label17", "Label18"},
    {GroupKind::SolutionStep, "Label14", {{{"CheckBox16", "Image9"}, {"CheckBox17", "Image10"}, {"CheckBox18", "Image11"}, {"CheckBox19", "Image12"}, {"CheckBox20", "Image13"}}}, 4, "Label21", "Label22"},
    {GroupKind::SolutionStep, "Label23", {{{"CheckBox21", "Image14"}, {"CheckBox22", "Image15"}, {"CheckBox23", "Image16"}, {"CheckBox24", "Image17"}, {"CheckBox25", "Image18"}}}, 2, "Label24", "Label25"},
};

constexpr ResultLine kResults[] = {
    // caption    value      formula                       decimals prefix suffix
    {"Label30", "Label31", exercise1RepairRate,         4,       "",    " [1/hodina]"},
    {"Label32", "Label33", exercise1MeanTimeToRestore,  4,       "",    " [hodin]"},
};

constexpr exercise::ExerciseDescription kExercise{kGroups, "Label29", kResults};

}  // namespace

const exercise::ExerciseDescription& exercise1() { return kExercise; }

}  // namespace exercises
