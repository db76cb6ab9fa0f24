#include "core/numformat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace planetovka {

namespace {

// The exact decimal expansion of a finite, non-negative double in fixed
// notation: every digit of its integer part and of its fraction (a double's
// fraction ends after at most 1074 binary places, and so does its decimal
// fraction).  Large values get all their digits, never a padding.
std::string ExactFixed(double magnitude)
{
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);  // magnitude = m · 2^e, 0.5 <= m < 1
    // The last bit of the 53-bit significand stands at 2^(e − 53).
    const int fractionDigits = magnitude == 0 ? 0 : std::clamp(53 - binaryExponent, 0, 1074);
    // 309 integer digits at most, the point, the fraction.
    char buf[309 + 1 + 1074 + 16];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, fractionDigits);
    return std::string(buf, res.ptr);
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
    if (decimals < 0) decimals = 0;
    const std::string exact = ExactFixed(std::abs(value));

    // Integer part and fraction of the exact expansion; the fraction ends
    // where the value's bits end, and zeros follow it.
    const std::size_t point = exact.find('.');
    std::string intPart = exact.substr(0, point);
    const std::string fracAll = point == std::string::npos ? std::string() : exact.substr(point + 1);
    std::string frac = fracAll.substr(0, std::min<std::size_t>(fracAll.size(), static_cast<std::size_t>(decimals)));
    frac.append(static_cast<std::size_t>(decimals) - frac.size(), '0');

    // Half away from zero: up exactly when the first dropped digit is 5 or more,
    // whatever follows it.
    const bool up = fracAll.size() > static_cast<std::size_t>(decimals) &&
                    fracAll[static_cast<std::size_t>(decimals)] >= '5';
    if (up) {
        std::string digits = intPart + frac;
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0)
            ++digits[static_cast<std::size_t>(i)];
        else
            digits.insert(digits.begin(), '1');
        intPart = digits.substr(0, digits.size() - frac.size());
        frac = digits.substr(digits.size() - frac.size());
    }

    std::string s = intPart;
    if (decimals > 0) {
        s += '.';
        s += frac;
    }
    const bool zero = s.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !zero) s.insert(s.begin(), '-');
    return Pad(s, minWidth);
}

std::string FormatInt(long long value, int minWidth) { return Pad(std::to_string(value), minWidth); }

namespace {

char* Copy(char* out, std::string_view text)
{
    for (const char c : text) *out++ = c;
    return out;
}

// Whether magnitude is exactly digits × 10^exp10, digits being odd (it ends
// in 5).  That number is odd × 2^exp10 with odd = digits × 5^exp10, a double
// only when odd is a whole number of at most 53 bits.
bool IsExactly(double magnitude, std::uint64_t digits, int exp10)
{
    std::uint64_t odd = digits;
    constexpr std::uint64_t kMostOdd = std::uint64_t{1} << 53;
    for (int i = 0; i < exp10; ++i) {
        if (odd >= kMostOdd) return false;
        odd *= 5;
    }
    for (int i = 0; i < -exp10; ++i) {
        if (odd % 5 != 0) return false;
        odd /= 5;
    }
    if (odd >= kMostOdd) return false;
    const double exact = std::ldexp(static_cast<double>(odd), exp10);
    // Below the normal range ldexp may round; a rounded number is no tie.
    return exact == magnitude && std::ldexp(exact, -exp10) == static_cast<double>(odd);
}

// The first decimals + 1 significant digits of magnitude, correctly rounded
// (to_chars works on the exact value), and its decimal exponent:
// magnitude ≈ d0.d1d2… × 10^exponent.
int ScientificDigits(double magnitude, int decimals, char* digits)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, decimals);
    const char* p = buf;
    *digits++ = *p++;
    if (*p == '.')
        for (++p; *p != 'e'; ++p) *digits++ = *p;
    ++p;  // 'e'
    if (*p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, res.ptr, exponent);
    return exponent;
}

// The kept digits by the exact value: one digit more than kept, correctly
// rounded by to_chars.  Unless it is a 5 it rounds as the value does; a 5 is
// either a tie of the value itself (away from zero) or a digit rounded from
// the value's next ones, and then the kept digits rounded directly are right.
int ExactDigits(double magnitude, int precision, char* d)
{
    int exponent = ScientificDigits(magnitude, precision, d);
    bool up = d[precision] > '5';
    if (d[precision] == '5') {
        std::uint64_t digits = 0;
        for (int i = 0; i <= precision; ++i) digits = digits * 10 + static_cast<std::uint64_t>(d[i] - '0');
        up = IsExactly(magnitude, digits, exponent - precision);
        if (!up) exponent = ScientificDigits(magnitude, precision - 1, d);
    }
    if (up) {
        int i = precision - 1;
        while (i >= 0 && d[i] == '9') d[i--] = '0';
        if (i >= 0) {
            ++d[i];
        } else {
            d[0] = '1';
            ++exponent;
        }
    }
    return exponent;
}

constexpr double kPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Rounded, all but 10^0: each within half a unit in its last place.
constexpr double kNegativePowersOf10[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                          1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                          1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
constexpr int kPowers = 22;

// The same in a few operations for most values: magnitude scaled by a power
// of ten into [10^(precision−1), 10^precision).  The scaled double is within
// two units in its last place of the exact product (one rounding of the
// power, one of the product); unless it lies that close to a half, it
// rounds as the exact product does.  False when it cannot tell.
bool ScaledDigits(double magnitude, int precision, char* d, int& exponent)
{
    // magnitude in [2^(binary−1), 2^binary); floor(log10(magnitude)) is
    // decimal or one more.
    const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1022;
    int decimal = (binary - 1) * 1233 >> 12;  // 1233 / 4096 is log10(2) to 4 decimals, low enough
    double scaled = 0;
    for (int tries = 0;; ++tries) {
        const int k = precision - 1 - decimal;
        if (k > kPowers || k < -kPowers || tries == 2 || binary == -1022) return false;  // -1022: subnormal
        scaled = k >= 0 ? magnitude * kPowersOf10[k] : magnitude * kNegativePowersOf10[-k];
        if (scaled >= kPowersOf10[precision]) {
            ++decimal;
        } else if (scaled < kPowersOf10[precision - 1]) {
            --decimal;
        } else {
            break;
        }
    }
    // Below 10^17, within 64 bits.
    const auto below = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(below);
    if (std::abs(fraction - 0.5) <= scaled * 0x1p-50) return false;
    std::uint64_t n = fraction > 0.5 ? below + 1 : below;
    if (n == static_cast<std::uint64_t>(kPowersOf10[precision])) {
        n /= 10;
        ++decimal;
    }
    std::to_chars(d, d + precision, n);
    exponent = decimal;
    return true;
}

}  // namespace

char* WriteGeneral(char* out, double value, int precision, std::string_view separator)
{
    if (!std::isfinite(value)) return Copy(out, std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"));
    if (value == 0) return Copy(out, "0");
    precision = std::clamp(precision, 1, 17);
    const double magnitude = std::abs(value);

    // magnitude ≈ d0.d1d2… × 10^exponent
    char d[24];
    int exponent = 0;
    if (!ScaledDigits(magnitude, precision, d, exponent)) exponent = ExactDigits(magnitude, precision, d);
    int n = precision;
    while (n > 1 && d[n - 1] == '0') --n;

    // value = 0.d0d1… × 10^E
    const int E = exponent + 1;
    if (value < 0) *out++ = '-';
    if (E >= -3 && E <= precision) {
        if (E <= 0) {
            *out++ = '0';
            out = Copy(out, separator);
            for (int i = 0; i < -E; ++i) *out++ = '0';
            out = Copy(out, std::string_view(d, static_cast<std::size_t>(n)));
        } else {
            for (int i = 0; i < E; ++i) *out++ = i < n ? d[i] : '0';
            if (n > E) {
                out = Copy(out, separator);
                out = Copy(out, std::string_view(d + E, static_cast<std::size_t>(n - E)));
            }
        }
    } else {
        *out++ = d[0];
        if (n > 1) {
            out = Copy(out, separator);
            out = Copy(out, std::string_view(d + 1, static_cast<std::size_t>(n - 1)));
        }
        *out++ = 'E';
        out = std::to_chars(out, out + 8, E - 1).ptr;
    }
    return out;
}

std::string FormatGeneral(double value, int precision, std::string_view separator)
{
    char buf[kMostGeneralChars + 16];
    if (separator.size() > 16) separator = separator.substr(0, 16);
    return std::string(buf, WriteGeneral(buf, value, precision, separator));
}

}  // namespace planetovka
