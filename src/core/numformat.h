// Number formats of the labels, fields and the solution list.
#pragma once

#include <string>

namespace planetovka {

// Fixed-point with the given number of decimals and a point, rounded half away
// from zero, a leading "-" for negative values, padded with leading blanks to
// minWidth (a longer result is never cut).  A value that rounds to zero is
// written without a sign.
std::string FormatFixed(double value, int decimals, int minWidth = 0);

// A whole number in decimal, padded with leading blanks to minWidth.
std::string FormatInt(long long value, int minWidth = 0);

// General format: rounded to `precision` significant digits, trailing zeros
// dropped, plain notation for decimal exponents from -3 to precision, else
// scientific ("1,235E4", "1,23E-5"), with the given decimal separator.
std::string FormatGeneral(double value, int precision, char separator);

}  // namespace planetovka
