#include "numformat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace planetovka {

namespace {

// The decimal digits of |value| rounded half away from zero to `keep`
// significant digits: value ≈ 0.digits × 10^exponent.  keep may be 0 or
// negative (nothing kept: the result is either 0 or one unit of the last kept
// place after rounding).  Returns digits without trailing-zero trimming.
struct Decimal {
    std::string digits;  // empty means zero
    int exponent = 0;
};

// Exact enough: a double's relative spacing is ~1e-16, so 40 significant
// digits decide every rounding, ties included, exactly.
constexpr int kExactDigits = 40;

Decimal Digits(double magnitude)
{
    Decimal d;
    if (magnitude == 0) return d;
    char buf[128];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                             kExactDigits - 1);
    std::string s(buf, res.ptr);
    const auto e = s.find('e');
    d.digits.reserve(kExactDigits);
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits.push_back(s[i]);
    d.exponent = std::atoi(s.c_str() + e + 1) + 1;
    return d;
}

// Rounds to `keep` leading digits, half away from zero.
Decimal RoundTo(Decimal d, int keep)
{
    if (d.digits.empty()) return d;
    if (keep < 0) return Decimal{};
    const bool up = keep < static_cast<int>(d.digits.size()) && d.digits[keep] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            if (keep == 0) d.digits = "1";
            ++d.exponent;
        }
    }
    if (d.digits.find_first_not_of('0') == std::string::npos) return Decimal{};
    return d;
}

std::string Pad(std::string s, int minWidth)
{
    if (static_cast<int>(s.size()) < minWidth) s.insert(0, minWidth - s.size(), ' ');
    return s;
}

}  // namespace

std::string FormatFixed(double value, int decimals, int minWidth)
{
    if (!std::isfinite(value)) return Pad(std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"), minWidth);
    const Decimal exact = Digits(std::abs(value));
    const Decimal r = RoundTo(exact, exact.exponent + decimals);

    // Integer part and fraction from 0.digits × 10^exponent.
    std::string intPart, frac;
    const int n = static_cast<int>(r.digits.size());
    for (int pos = 0; pos < r.exponent; ++pos) intPart.push_back(pos < n ? r.digits[pos] : '0');
    if (intPart.empty()) intPart = "0";
    for (int k = 0; k < decimals; ++k) {
        const int pos = r.exponent + k;
        frac.push_back(pos >= 0 && pos < n ? r.digits[pos] : '0');
    }
    std::string s = intPart;
    if (decimals > 0) s += "." + frac;
    if (value < 0 && !r.digits.empty()) s.insert(0, "-");
    return Pad(s, minWidth);
}

std::string FormatInt(long long value, int minWidth) { return Pad(std::to_string(value), minWidth); }

std::string FormatGeneral(double value, int precision, char separator)
{
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    Decimal r = RoundTo(Digits(std::abs(value)), precision);
    if (r.digits.empty()) return "0";
    while (!r.digits.empty() && r.digits.back() == '0') r.digits.pop_back();

    const int E = r.exponent;
    const int n = static_cast<int>(r.digits.size());
    std::string s = value < 0 ? "-" : "";
    if (E >= -3 && E <= precision) {
        if (E <= 0) {
            s += '0';
            s += separator;
            s.append(static_cast<std::size_t>(-E), '0');
            s += r.digits;
        } else {
            for (int i = 0; i < E; ++i) s.push_back(i < n ? r.digits[i] : '0');
            if (n > E) {
                s += separator;
                s += r.digits.substr(static_cast<std::size_t>(E));
            }
        }
    } else {
        s += r.digits[0];
        if (n > 1) {
            s += separator;
            s += r.digits.substr(1);
        }
        s += 'E';
        s += std::to_string(E - 1);
    }
    return s;
}

}  // namespace planetovka
