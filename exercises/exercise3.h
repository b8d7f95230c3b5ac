#pragma once
// Exercise 3: the repair rate of a technological object whose restoration
// density at the mean time to restoration is 0.0001818 per hour.
#include "../exercise/exercise_description.h"

namespace exercises {

const exercise::ExerciseDescription& exercise3();

double exercise3RepairRate();  // μ = g / e^(−μ·t) with μ·t = 1, per hour

}  // namespace exercises
