#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "core/numformat.h"
#include "core/numparse.h"

using namespace planetovka;

namespace {

struct FixedCase {
    double value;
    int decimals, width;
    const char* text;
};

TEST(FormatFixed, RoundsHalfAwayFromZeroAndPads)
{
    const FixedCase cases[] = {
        {80, 2, 3, "80.00"},
        {0, 2, 3, "0.00"},
        {0, 0, 3, "  0"},
        {13000, 0, 3, "13000"},
        {58.76490206, 2, 3, "58.76"},
        {176.2947062, 2, 3, "176.29"},
        {235.0596083, 2, 3, "235.06"},
        {0.4, 0, 3, "  0"},
        {0.5, 0, 3, "  1"},
        {2.5, 0, 0, "3"},
        {-2.5, 0, 0, "-3"},
        {0.125, 2, 0, "0.13"},
        {1.005, 2, 0, "1.00"},
        {4, 3, 0, "4.000"},
        {9.9999, 3, 0, "10.000"},
        {-1.5, 2, 0, "-1.50"},
        {-0.001, 2, 0, "0.00"},
        {999.5, 0, 3, "1000"},
        {30, 0, 3, " 30"},
        {1e20, 0, 0, "100000000000000000000"},
        {0.004, 2, 0, "0.00"},
        {0.005, 2, 0, "0.01"},
        {9750, 0, 3, "9750"},
        {0.0001, 0, 3, "  0"},
        {1.0 / 3, 3, 0, "0.333"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals, c.width), c.text) << c.value << " / " << c.decimals;
}

// Every digit of a large value is written, as its exact decimal expansion
// (figures from an exact decimal conversion of the doubles), never a NUL or
// a padding; and the text read back gives the same double.
TEST(FormatFixed, WritesEveryDigitOfLargeValues)
{
    const FixedCase cases[] = {
        {1e20, 0, 0, "100000000000000000000"},
        {1e38, 2, 3, "99999999999999997748809823456034029568.00"},
        {1e39, 1, 0, "999999999999999939709166371603178586112.0"},
        {-1e50, 2, 0, "-100000000000000007629769841091887003294964970946560.00"},
        {1e100, 2, 3,
         "10000000000000000159028911097599180468360808563945281389781327557747838772170381060813469985856815104.00"},
        {1e308, 0, 0,
         "100000000000000001097906362944045541740492309677311846336810682903157585404911491537163328978494688899061"
         "249669721172515611590283743140088328307009198146046031271664502933027185697489699588559043338384466165001"
         "178426897626212945177628091195786707458122783970171784415105291802893207873272974885715430223118336"},
        {1.7976931348623157e308, 0, 0,
         "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540"
         "458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133"
         "942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368"},
        {1e-300, 2, 0, "0.00"},
        {5e-324, 3, 0, "0.000"},
        {2.675, 2, 0, "2.67"},  // 2.67499999999999982236431605997495353221893310546875
    };
    for (const FixedCase& c : cases) {
        const std::string text = FormatFixed(c.value, c.decimals, c.width);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(text.find('\0'), std::string::npos) << c.value;
        if (std::abs(c.value) >= 1e20) {  // whole numbers: the text is exact
            const RealParse back = ParseReal(text);
            EXPECT_EQ(back.errorPos, 0) << text;
            EXPECT_EQ(back.value, c.value) << text;
        }
    }
}

TEST(FormatInt, Pads)
{
    EXPECT_EQ(FormatInt(30, 3), " 30");
    EXPECT_EQ(FormatInt(1234, 3), "1234");
    EXPECT_EQ(FormatInt(-5, 0), "-5");
}

struct GeneralCase {
    double value;
    int precision;
    const char* text;
};

TEST(FormatGeneral, SignificantDigitsAndNotation)
{
    const GeneralCase cases[] = {
        {0.5, 4, "0,5"},
        {-0.125, 4, "-0,125"},
        {12.3456, 4, "12,35"},
        {1234.56, 4, "1235"},
        {12345, 4, "1,235E4"},
        {0.000123, 4, "0,000123"},
        {0.0000123, 4, "1,23E-5"},
        {0, 4, "0"},
        {-2.7755575615628914e-17, 4, "-2,776E-17"},
        {27, 4, "27"},
        {27.5, 4, "27,5"},
        {-1.126806, 4, "-1,127"},
        {19.96152, 3, "20"},
        {9999.6, 4, "1E4"},
        {1000, 4, "1000"},
        {0.001, 3, "0,001"},
        {-3.98801, 4, "-3,988"},
        {100, 3, "100"},
    };
    for (const GeneralCase& c : cases) EXPECT_EQ(FormatGeneral(c.value, c.precision, ","), c.text) << c.value;
    EXPECT_EQ(FormatGeneral(12.3456, 4, "."), "12.35");
}

// Halves are rounded away from zero only where the double is exactly the
// half (12345, 1.0625 and 0.015625 are); a double just below or above a
// printed half rounds by its own value.  The separator may be longer than
// one byte (a locale's U+066B).
TEST(FormatGeneral, ExactHalvesAwayFromZero)
{
    const GeneralCase cases[] = {
        {12345, 4, "1,235E4"},      {-12345, 4, "-1,235E4"},
        {1.0625, 4, "1,063"},       {-1.0625, 4, "-1,063"},
        {0.015625, 4, "0,01563"},   {1234.5, 4, "1235"},
        {1233.5, 4, "1234"},        {1.125, 3, "1,13"},
        {99.95, 3, "100"},          {2.675, 3, "2,67"},
        {0.0012345, 4, "0,001234"}, {9.9995, 4, "9,999"},
        {99995, 4, "1E5"},          {0.00099995, 4, "0,001"},
        {1e-310, 4, "1E-310"},      {-1.7976931348623157e308, 4, "-1,798E308"},
    };
    // The doubles' exact values (Python's decimal.Decimal): 99.95 is
    // 99.95000000000000284…, 2.675 is 2.67499999999999982…, 9.9995 is
    // 9.99949999999999938…, 0.0012345 is 0.00123449999999999992…, 0.00099995
    // is 0.00099995000000000010…, 1e-310 is 9.99999999999999694…E-311.
    for (const GeneralCase& c : cases) EXPECT_EQ(FormatGeneral(c.value, c.precision, ","), c.text) << c.value;
    EXPECT_EQ(FormatGeneral(-1.0625, 4, "\xd9\xab"), "-1\xd9\xab"
                                                     "063");
}

// The digits against the exact decimal expansion that printf gives (glibc
// prints every digit of a double exactly), rounded half away from zero by
// hand, for values around the list's magnitudes and many halves.
TEST(FormatGeneral, DigitsOfTheExactExpansion)
{
    std::mt19937_64 random(15);
    for (int i = 0; i < 40000; ++i) {
        double v;
        switch (i % 4) {
        case 0: v = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 80) - 60); break;
        case 1: v = static_cast<double>(static_cast<std::int64_t>(random() % 200000) - 100000) / 16; break;
        case 2:
            v = static_cast<double>(random() % 100000 * 10 + 5) / std::pow(10.0, static_cast<int>(random() % 9));
            break;
        default: v = std::bit_cast<double>(random()); break;
        }
        if (!std::isfinite(v) || v == 0) continue;
        const int precision = 3 + i % 2;
        // d.ddd…e±x with every digit of the expansion.
        char exact[1200];
        std::snprintf(exact, sizeof exact, "%.1100e", std::abs(v));
        std::string digits;
        const char* p = exact;
        for (; *p != 'e'; ++p)
            if (*p != '.') digits += *p;
        int exponent = std::atoi(p + 1) + 1;  // v = 0.digits × 10^exponent
        const bool up = digits[static_cast<std::size_t>(precision)] >= '5';
        digits.resize(static_cast<std::size_t>(precision));
        if (up) {
            int at = precision - 1;
            while (at >= 0 && digits[static_cast<std::size_t>(at)] == '9') digits[static_cast<std::size_t>(at--)] = '0';
            if (at >= 0) {
                ++digits[static_cast<std::size_t>(at)];
            } else {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            }
        }
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        const std::string text = FormatGeneral(v, precision, ",");
        // The text's digits and place, read back.
        std::string shown;
        int point = 0;
        bool seenPoint = false, scientific = false;
        int shownExponent = 0;
        for (std::size_t at = v < 0 ? 1 : 0; at < text.size(); ++at) {
            const char c = text[at];
            if (c == 'E') {
                scientific = true;
                shownExponent = std::atoi(text.c_str() + at + 1);
                break;
            }
            if (c == ',') {
                seenPoint = true;
            } else {
                shown += c;
                if (!seenPoint) ++point;
            }
        }
        const std::size_t lead = shown.find_first_not_of('0');
        ASSERT_NE(lead, std::string::npos) << text;
        const int shownE = scientific ? shownExponent + 1 : point - static_cast<int>(lead);
        shown = shown.substr(lead);
        while (shown.size() > 1 && shown.back() == '0') shown.pop_back();
        ASSERT_EQ(shown, digits) << text << " for " << exact;
        ASSERT_EQ(shownE, exponent) << text << " for " << exact;
        ASSERT_EQ(scientific, exponent < -3 || exponent > precision) << text;
        ASSERT_EQ(text[0] == '-', v < 0) << text;
    }
}

}  // namespace
