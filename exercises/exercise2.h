#pragma once
// Exercise 2: the time within which a device restored on average once every
// 400 hours is restored with a probability above 0.96.
#include "../exercise/exercise_description.h"

namespace exercises {

const exercise::ExerciseDescription& exercise2();

double exercise2TimeBound();  // t = −ln(0.04) / 0.0025 hours

}  // namespace exercises
