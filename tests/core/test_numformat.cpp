#include <gtest/gtest.h>

#include "numformat.h"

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
        {80, 2, 3, "80.00"},          {0, 2, 3, "0.00"},         {0, 0, 3, "  0"},
        {13000, 0, 3, "13000"},       {58.76490206, 2, 3, "58.76"}, {176.2947062, 2, 3, "176.29"},
        {235.0596083, 2, 3, "235.06"}, {0.4, 0, 3, "  0"},        {0.5, 0, 3, "  1"},
        {2.5, 0, 0, "3"},             {-2.5, 0, 0, "-3"},        {0.125, 2, 0, "0.13"},
        {1.005, 2, 0, "1.00"},        {4, 3, 0, "4.000"},        {9.9999, 3, 0, "10.000"},
        {-1.5, 2, 0, "-1.50"},        {-0.001, 2, 0, "0.00"},    {999.5, 0, 3, "1000"},
        {30, 0, 3, " 30"},            {1e20, 0, 0, "100000000000000000000"},
        {0.004, 2, 0, "0.00"},        {0.005, 2, 0, "0.01"},     {9750, 0, 3, "9750"},
        {0.0001, 0, 3, "  0"},        {1.0 / 3, 3, 0, "0.333"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals, c.width), c.text) << c.value << " / " << c.decimals;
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
        {0.5, 4, "0,5"},         {-0.125, 4, "-0,125"},   {12.3456, 4, "12,35"},
        {1234.56, 4, "1235"},    {12345, 4, "1,235E4"},   {0.000123, 4, "0,000123"},
        {0.0000123, 4, "1,23E-5"}, {0, 4, "0"},           {-2.7755575615628914e-17, 4, "-2,776E-17"},
        {27, 4, "27"},           {27.5, 4, "27,5"},       {-1.126806, 4, "-1,127"},
        {19.96152, 3, "20"},     {9999.6, 4, "1E4"},      {1000, 4, "1000"},
        {0.001, 3, "0,001"},     {-3.98801, 4, "-3,988"}, {100, 3, "100"},
    };
    for (const GeneralCase& c : cases) EXPECT_EQ(FormatGeneral(c.value, c.precision, ','), c.text) << c.value;
    EXPECT_EQ(FormatGeneral(12.3456, 4, '.'), "12.35");
}

}  // namespace
