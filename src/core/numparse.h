// Number parsers of the entry fields.  They do not depend on the locale: the
// point is the only decimal separator.
//
// On an error the parser still returns a partial value (the digits read
// before the rejected character, as a whole number, without sign, point or
// exponent) and the 1-based position of the first rejected character.
#pragma once

#include <string_view>

namespace planetovka {

struct IntParse {
    int value = 0;
    int errorPos = 0;  // 0: accepted
};

struct RealParse {
    double value = 0;
    int errorPos = 0;  // 0: accepted
};

// Leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "x", "X" or "0x" (at most eight significant ones, taken as a
// 32-bit pattern).  Nothing may follow.
IntParse ParseInt(std::string_view text);

// Leading blanks, an optional sign, digits with at most one ".", an optional
// exponent "E"/"e" with an optional sign and at least one digit.  Nothing may
// follow.  A value beyond the range of a double is refused.
RealParse ParseReal(std::string_view text);

}  // namespace planetovka
