#pragma once
// Exercise 1: the repair rate and the mean time to restoration of a device
// restored within 24 hours in 70 % of cases.
#include "../exercise/exercise_description.h"

namespace exercises {

const exercise::ExerciseDescription& exercise1();

double exercise1RepairRate();          // μ = −ln(0.3) / 24 per hour
double exercise1MeanTimeToRestore();   // T_o = 1 / μ hours

}  // namespace exercises
