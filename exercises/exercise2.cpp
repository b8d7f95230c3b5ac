#include "exercise2.h"

#include <cmath>

namespace exercises {

using exercise::ChoiceGroup;
using exercise::GroupKind;
using exercise::ResultLine;

// t ≥ −(1/μ)·ln(1 − G(t)) with μ = 1/400 = 0.0025 per hour and G(t) = 0.96:
// the logarithm of 0.04, its sign changed, divided by 0.0025, in extended
// precision, then held as a double.
double exercise2TimeBound()
{
    const long double oneMinusG = 0.04L;
    const long double mu = 0.0025L;
    return static_cast<double>(-std::log(oneMinusG) / mu);
}

namespace {

constexpr ChoiceGroup kGroups[] = {
    // kind                    title      candidates: box / candidate control, left to right                                                     correct  right      wrong
    {GroupKind::QuantityRow,  "Label3",  {{{"CheckBox1", "Image1"}, {"CheckBox2", "Label6"}, {"CheckBox3", "Label5"}, {"CheckBox4", "Image3"}, {"CheckBox5", "Image4"}}},     5, "Label15", "Label16"},
    {GroupKind::QuantityRow,  "Label4",  {{{"CheckBox6", "Image8"}, {"CheckBox7", "Label7"}, {"CheckBox8", "Label11"}, {"CheckBox9", "Image7"}, {"CheckBox10", "Image2"}}},  3, "Label17", "Label18"},
    {GroupKind::SolutionStep, "Label14", {{{"CheckBox16", "Image9"}, {"CheckBox17", "Image10"}, {"CheckBox18", "Image11"}, {"CheckBox19", "Image12"}, {"CheckBox20", "Image13"}}}, 4, "Label21", "Label22"},
    {GroupKind::SolutionStep, "Label23", {{{"CheckBox21", "Image14"}, {"CheckBox22", "Image15"}, {"CheckBox23", "Image16"}, {"CheckBox24", "Image17"}, {"CheckBox25", "Image18"}}}, 5, "Label24", "Label25"},
};

constexpr ResultLine kResults[] = {
    // caption    value      formula              decimals prefix  suffix
    {"Label30", "Label31", exercise2TimeBound,  4,       ">= ",  " [hodin]"},
};

constexpr exercise::ExerciseDescription kExercise{kGroups, "Label29", kResults};

}  // namespace

const exercise::ExerciseDescription& exercise2() { return kExercise; }

}  // namespace exercises
