#include "core/numparse.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace planetovka {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Pos(std::size_t index) { return static_cast<int>(index) + 1; }

// strtod in the "C" locale, whatever the process locale is.
double StrtodC(const char* s, bool& overflow)
{
    static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    errno = 0;
    const double v = strtod_l(s, nullptr, c_locale);
    overflow = errno == ERANGE && std::isinf(v);
    return v;
}

}  // namespace

IntParse ParseInt(std::string_view t)
{
    IntParse r;
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }

    bool hex = false;
    if (i < t.size() && (t[i] == '$' || t[i] == 'x' || t[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && t[i + 1] == 'x') {
        hex = true;
        i += 2;
    }

    if (i >= t.size()) {  // empty, blanks only, a lone sign or a bare prefix
        r.errorPos = Pos(i);
        return r;
    }

    if (hex) {
        std::uint32_t bits = 0;
        int significant = 0;
        for (; i < t.size(); ++i) {
            const int d = HexDigit(t[i]);
            if (d < 0 || (significant == 8)) {
                r.value = static_cast<int>(bits);
                r.errorPos = Pos(i);
                return r;
            }
            if (significant > 0 || d != 0) ++significant;
            bits = (bits << 4) | static_cast<std::uint32_t>(d);
        }
        if (negative) bits = 0u - bits;
        r.value = static_cast<int>(bits);
        return r;
    }

    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (; i < t.size(); ++i) {
        if (!IsDigit(t[i])) {
            r.value = static_cast<int>(magnitude);
            r.errorPos = Pos(i);
            return r;
        }
        const std::int64_t next = magnitude * 10 + (t[i] - '0');
        if (next > limit) {
            r.value = static_cast<int>(magnitude);
            r.errorPos = Pos(i);
            return r;
        }
        magnitude = next;
    }
    r.value = static_cast<int>(negative ? -magnitude : magnitude);
    return r;
}

RealParse ParseReal(std::string_view t)
{
    RealParse r;
    double digitsValue = 0;  // every digit read, as one whole number
    auto fail = [&](std::size_t index) {
        // The partial value has no use; keep it finite all the same.
        r.value = std::isinf(digitsValue) ? DBL_MAX : digitsValue;
        r.errorPos = Pos(index);
        return r;
    };
    auto take = [&](char c) { digitsValue = digitsValue * 10 + (c - '0'); };

    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    const std::size_t start = i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;

    int mantissaDigits = 0;
    while (i < t.size() && IsDigit(t[i])) {
        take(t[i++]);
        ++mantissaDigits;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) {
            take(t[i++]);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return fail(i);

    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        int exponentDigits = 0;
        while (i < t.size() && IsDigit(t[i])) {
            take(t[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) return fail(i);
    }
    if (i < t.size()) return fail(i);

    const std::string number(t.substr(start));
    bool overflow = false;
    const double v = StrtodC(number.c_str(), overflow);
    if (overflow) return fail(start);  // fits the grammar, but is no finite number
    r.value = v;
    return r;
}

}  // namespace planetovka
