// Number formats of the labels, fields and the solution list.
#pragma once

#include <string>
#include <string_view>

namespace planetovka {

// Fixed-point with the given number of decimals and a point, rounded half away
// from zero, a leading "-" for negative values, padded with leading blanks to
// minWidth (a longer result is never cut).  A value that rounds to zero is
// written without a sign.
std::string FormatFixed(double value, int decimals, int minWidth = 0);

// A whole number in decimal, padded with leading blanks to minWidth.
std::string FormatInt(long long value, int minWidth = 0);

// General format: rounded half away from zero to `precision` significant
// digits (1 to 17) of the value's exact decimal expansion, trailing zeros
// dropped, plain notation for decimal exponents from -3 to precision, else
// scientific ("1,235E4", "1,23E-5"), with the given decimal separator.
std::string FormatGeneral(double value, int precision, std::string_view separator);

// The same written to out, which has room for kMostGeneralChars plus the
// separator; returns the end of the text.  Allocates nothing: the list's
// copy and export write millions of cells with it.
inline constexpr int kMostGeneralChars = 32;
char* WriteGeneral(char* out, double value, int precision, std::string_view separator);

}  // namespace planetovka
