#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "core/numparse.h"

using namespace planetovka;

namespace {

struct IntCase {
    const char* text;
    int value;
    int errorPos;
};

TEST(ParseInt, AcceptedAndRefusedForms)
{
    const IntCase cases[] = {
        {" 3", 3, 0},
        {"3", 3, 0},
        {"3 ", 3, 2},
        {"", 0, 1},
        {"   ", 0, 4},
        {"-", 0, 2},
        {"+", 0, 2},
        {"+12", 12, 0},
        {"-12", -12, 0},
        {"12a", 12, 3},
        {"-12a", 12, 4},
        {"1.5", 1, 2},
        {"$FF", 255, 0},
        {"xff", 255, 0},
        {"X10", 16, 0},
        {"0x1F", 31, 0},
        {"-$10", -16, 0},
        {"$", 0, 2},
        {"0x", 0, 3},
        {"$FFFFFFFF", -1, 0},
        {"$000000001", 1, 0},
        {"$123456789", 0x12345678, 10},
        {"$1G", 1, 3},
        {"2147483647", 2147483647, 0},
        {"-2147483648", -2147483647 - 1, 0},
        {"2147483648", 214748364, 10},
        {"99999999999", 999999999, 10},
        {"qqq", 0, 1},
        {" 3 ", 3, 3},
        {"\t3", 0, 1},
    };
    for (const IntCase& c : cases) {
        const IntParse r = ParseInt(c.text);
        EXPECT_EQ(r.errorPos, c.errorPos) << '"' << c.text << '"';
        EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
    }
}

struct RealCase {
    const char* text;
    double value;
    int errorPos;
};

TEST(ParseReal, AcceptedAndRefusedForms)
{
    const RealCase cases[] = {
        {"2.5", 2.5, 0},      {"2,5", 2, 2},    {"1e2", 100, 0},       {"1E2", 100, 0},       {"1e+2", 100, 0},
        {"1e-2", 0.01, 0},    {".5", 0.5, 0},   {"5.", 5, 0},          {"  -3.25", -3.25, 0}, {"+7", 7, 0},
        {"", 0, 1},           {"-", 0, 2},      {".", 0, 2},           {"1e", 1, 3},          {"1e+", 1, 4},
        {"1.5x", 15, 4},      {"1e2x", 12, 4},  {"qqq", 0, 1},         {"4.000", 4, 0},       {"4.000 ", 4000, 6},
        {"1.2.3", 12, 4},     {"-0", 0, 0},     {"00012.50", 12.5, 0}, {"e5", 0, 1},          {"1e400", 1400, 1},
        {" -1e400", 1400, 2}, {"1e-400", 0, 0},
    };
    for (const RealCase& c : cases) {
        const RealParse r = ParseReal(c.text);
        EXPECT_EQ(r.errorPos, c.errorPos) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(r.value, c.value) << '"' << c.text << '"';
    }
}

TEST(ParseReal, IgnoresTheProcessLocale)
{
    // A Czech locale writes a comma; the parser must still take only the point.
    // scripts/install-deps.sh generates cs_CZ.UTF-8.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    struct Restore {
        std::string saved;
        ~Restore() { std::setlocale(LC_ALL, saved.c_str()); }
    } restore{previous ? previous : "C"};
    if (!std::setlocale(LC_ALL, "cs_CZ.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma on this machine (cs_CZ.UTF-8, de_DE.UTF-8)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ParseReal("2.5").errorPos, 0);
    EXPECT_DOUBLE_EQ(ParseReal("2.5").value, 2.5);
    EXPECT_EQ(ParseReal("2,5").errorPos, 2);
    EXPECT_EQ(ParseReal("1e2").value, 100);
}

TEST(ParseReal, RefusedValuesStayFinite)
{
    // Hundreds of digits before a bad character still give a finite partial value.
    const std::string many(400, '9');
    const RealParse r = ParseReal(many + "x");
    EXPECT_EQ(r.errorPos, 401);
    EXPECT_TRUE(std::isfinite(r.value));
    EXPECT_EQ(ParseReal(many).errorPos, 1);
    EXPECT_EQ(ParseReal("0." + many).errorPos, 0);
}

}  // namespace
