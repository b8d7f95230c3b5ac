#pragma once
// The number format of every result: a fixed number of decimals, a minimum
// width and the regional decimal separator. Plain C++, no toolkit.
#include <string>
#include <string_view>

namespace exercise {

// The value is first taken to 18 significant decimal digits (rounded to
// nearest), then cut to `decimals` places with halves rounded away from zero.
// No digit grouping; "-" for a negative value; blanks in front up to
// `minWidth`. So 0.03125 with 4 decimals gives "0,0313", where printf's
// round-half-even of the binary value would give "0,0312".
std::string fixedPointText(double value, int decimals, int minWidth, std::string_view separator);

}  // namespace exercise
