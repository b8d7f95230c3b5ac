/*
 * Turns a double into fixed-point text with a given number of decimals. It first takes 18
 * significant decimal digits from printf's "%.17e". It then copies the digits from the highest
 * integer place down to 10^-decimals and rounds on the first dropped digit, carrying through the
 * copied string. Finally it strips leading zeros and adds the sign, separator and left padding.
 * NaN and infinities skip the digit work but are still padded.
 */
#include "fixed_point.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace exercise {

namespace {

// Decimal digits of |value| to 18 significant places: digits[i] is the digit
// of weight 10^(exponent - i).
struct Decimal {
    // The 18 digits of "%.17e". For example, 0.03125 prints as 3.12500000000000000e-02, giving
    // digits "312500000000000000" and exponent -2.
    std::string digits;
    int exponent = 0;
};

// Takes a non-negative magnitude; zero gives eighteen '0' digits with exponent 0.
Decimal eighteenDigits(double magnitude)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", magnitude);  // d.ddddddddddddddddde±x
    Decimal d;
    for (const char* p = buffer; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    const char* e = std::strchr(buffer, 'e');
    d.exponent = e ? std::atoi(e + 1) : 0;
    return d;
}

}  // namespace

std::string fixedPointText(double value, int decimals, int minWidth, std::string_view separator)
{
    // A negative count is treated as zero decimals.
    if (decimals < 0) decimals = 0;
    std::string text;
    if (std::isnan(value)) {
        text = "NAN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-INF" : "INF";
    } else {
        const Decimal d = eighteenDigits(std::fabs(value));
        // Digits at places 10^k for k from max(exponent, 0) down to -decimals.
        const int top = d.exponent > 0 ? d.exponent : 0;
        // Places outside the 18 digits read as 0. For 0.03125, place 0 gives index -2, so it reads
        // 0.
        auto digitAt = [&](int place) -> int {
            const int index = d.exponent - place;
            return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] - '0' : 0;
        };
        std::string kept;  // most significant first, one extra leading place for a carry
        kept.push_back('0');
        // 0.03125 with 4 decimals gives kept "000312", the leading carry slot followed by places
        // 10^0 to 10^-4.
        for (int place = top; place >= -decimals; --place) kept.push_back(static_cast<char>('0' + digitAt(place)));
        // Only the first dropped digit decides, and it is a digit of the magnitude, so halves
        // round away from zero. Here place -5 reads 5, so "000312" becomes "000313".
        if (value != 0.0 && digitAt(-decimals - 1) >= 5) {
            // A 9 turns to 0 and the carry moves left. The leading slot absorbs the last carry:
            // "099999" becomes "100000".
            for (int i = static_cast<int>(kept.size()) - 1; i >= 0; --i) {
                if (kept[i] == '9') { kept[i] = '0'; continue; }
                ++kept[i];
                break;
            }
        }
        // "000313" has 6 characters; with 4 decimals, 2 are integer places. "00" reduces to "0",
        // and the result is "0,0313".
        const std::size_t integerCount = kept.size() - static_cast<std::size_t>(decimals);
        std::string integer = kept.substr(0, integerCount);
        const std::size_t firstNonZero = integer.find_first_not_of('0');
        integer = firstNonZero == std::string::npos ? "0" : integer.substr(firstNonZero);
        if (value < 0) text = "-";
        text += integer;
        if (decimals > 0) {
            text += separator;
            text += kept.substr(integerCount);
        }
    }
    // With minWidth 0 or less there is no padding. With 4, "7" becomes "   7", while "0,0313" is
    // already wider.
    const auto width = static_cast<std::size_t>(minWidth > 0 ? minWidth : 0);
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace exercise
