#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "core/design_params.h"
#include "core/field_rule.h"

using namespace planetovka;

namespace {

constexpr double kPi = std::numbers::pi;

class DesignFieldsTest : public ::testing::Test {
protected:
    DesignParams p;
    double uTarget = 4;
    std::vector<DesignField> fields = DesignFields(p, uTarget);

    Verdict Enter(int edit, const char* text) { return RunFieldRule(fields.at(edit - 1).rule, text); }
};

TEST_F(DesignFieldsTest, EighteenFieldsWithTheirStartTexts)
{
    const char* const texts[] = {" 3",     "27",    "30",  "27",    "30",    "120",   "0.0",   "1.000",  "20.0000",
                                 "0.0000", "1.000", "0.0", "0.000", "0.000", "0.000", "0.000", "-5.000", "0.000"};
    ASSERT_EQ(fields.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(fields[i].name, "Edit" + std::to_string(i + 1));
        EXPECT_EQ(fields[i].defaultText, texts[i]) << fields[i].name;
        const bool integer = i < 6;
        EXPECT_EQ(fields[i].rule.kind, integer ? NumberKind::Integer : NumberKind::Real) << fields[i].name;
    }
}

// Entering every start text again must leave the start values, including the
// deviation, whose "0.0" stands for 1e-5.
TEST_F(DesignFieldsTest, StartTextsGiveTheStartValues)
{
    const DesignParams start;
    for (DesignField& f : fields) {
        const Verdict v = RunFieldRule(f.rule, f.defaultText);
        EXPECT_TRUE(v.accepted) << f.name << ": " << v.message;
    }
    EXPECT_EQ(p.k, start.k);
    EXPECT_EQ(p.z1min, start.z1min);
    EXPECT_EQ(p.z1max, start.z1max);
    EXPECT_EQ(p.zSmin, start.zSmin);
    EXPECT_EQ(p.zSmax, start.zSmax);
    EXPECT_EQ(p.z2max, start.z2max);
    EXPECT_EQ(p.Delta, 1e-5);
    EXPECT_EQ(p.mn, start.mn);
    EXPECT_EQ(p.alphaNDeg, 20);
    EXPECT_NEAR(p.alphaN, kPi / 9, 1e-15);
    EXPECT_EQ(p.betaDeg, 0);
    EXPECT_EQ(p.beta, 0);
    EXPECT_EQ(p.haS, start.haS);
    EXPECT_EQ(p.xStep, 0);
    EXPECT_EQ(p.x1min, 0);
    EXPECT_EQ(p.x1max, 0);
    EXPECT_EQ(p.xSmin, 0);
    EXPECT_EQ(p.xSmax, 0);
    EXPECT_EQ(p.x2min, -5);
    EXPECT_EQ(p.x2max, 0);
}

struct EntryCase {
    int edit;
    const char* text;
    double stored;        // the value in the field's variable afterwards
    const char* message;  // "" when accepted
};

TEST_F(DesignFieldsTest, LimitsAndMessages)
{
    const char* fmt = kFormatErrorMessage;
    const EntryCase cases[] = {
        {1, " 3", 3, ""},
        {1, "3 ", 3, fmt},
        {1, "1", 1, "Počet satelitů musí být nejméně dva"},
        {1, "2", 2, ""},
        {1, "1000", 1000, ""},
        {2, "4", 4, "Minimální počet zubů pro centrální kolo je 5"},
        {2, "5", 5, ""},
        {3, "200", 200, ""},
        {3, "201", 201, "Maximální počet zubů pro centrální kolo je 200"},
        {4, "4", 4, "Minimální počet zubů pro satelit je 5"},
        {4, "5", 5, ""},
        {5, "201", 201, "Maximální počet zubů pro satelit je 200"},
        {5, "-7", -7, ""},
        {6, "2000", 2000, ""},
        {6, "2001", 2001, "Maximální počet zubů pro korunové kolo je 2000"},
        {7, "20", 20, ""},
        {7, "20.5", 20.5, "Přípustná odchylka celkového převodu je v rozsahu od 0 do 20 %"},
        {7, "-0.1", -0.1, "Přípustná odchylka celkového převodu je v rozsahu od 0 do 20 %"},
        {7, "2,5", 2, fmt},
        {8, "0", 0, "Normálný modul musí být větší než nula"},
        {8, "1e3", 1000, ""},
        {9, "40", 40, ""},
        {9, "40.001", 40.001, "Normálný úhel profilu musí být v rozmezí od 0 do 40°"},
        {9, "0", 0, "Normálný úhel profilu musí být v rozmezí od 0 do 40°"},
        {10, "0", 0, ""},
        {10, "50", 50, ""},
        {10, "-1", -1, "Úhel sklonu zubů musí být v rozmezí od 0 do 50°"},
        {10, "51", 51, "Úhel sklonu zubů musí být v rozmezí od 0 do 50°"},
        {11, "0", 0, "Jednotková výška hlavy zubu satelitu musí být v rozmezí od 0 do 3"},
        {11, "3", 3, ""},
        {11, "3.1", 3.1, "Jednotková výška hlavy zubu satelitu musí být v rozmezí od 0 do 3"},
        {12, "0", 0, ""},
        {12, "-0.1", -0.1, "Výpočetní krok dělení korekcí x1 a xS nesmí být záporný"},
        {13, "-1.5", -1.5, ""},
        {13, "-1.6", -1.6, "Minimální jednotková korekce centrálního kola je -1.5"},
        {14, "3", 3, ""},
        {14, "3.5", 3.5, "Maximální jednotková korekce centrálního kola 3"},
        {15, "-1.5", -1.5, ""},
        {15, "-1.6", -1.6, "Minimální jednotková korekce satelitu je -1.5"},
        {16, "3.01", 3.01, "Maximální jednotková korekce satelitu je 3"},
        {17, "-10", -10, ""},
        {17, "-10.5", -10.5, "Minimální jednotková korekce korunového kola je -10"},
        {18, "5", 5, ""},
        {18, "5.5", 5.5, "Maximální jednotková korekce korunového kola je 5"},
    };
    for (const EntryCase& c : cases) {
        const FieldRule& rule = fields.at(c.edit - 1).rule;
        const Verdict v = RunFieldRule(rule, c.text);
        const std::string where = "Edit" + std::to_string(c.edit) + " \"" + c.text + '"';
        EXPECT_EQ(v.accepted, *c.message == '\0') << where;
        EXPECT_EQ(v.message, c.message) << where;
        if (!v.accepted) {
            EXPECT_EQ(v.caption, kErrorCaption) << where;
        }
        const double stored = rule.kind == NumberKind::Integer ? *rule.intTarget : *rule.realTarget;
        EXPECT_EQ(stored, c.stored) << where;
    }
}

TEST_F(DesignFieldsTest, ZeroDeviationMeansTheNarrowestBand)
{
    uTarget = -4;  // the follow-up reads the target at the time of the entry
    EXPECT_TRUE(Enter(7, "0").accepted);
    EXPECT_EQ(p.Delta, 1e-5);
    EXPECT_EQ(p.uLow, 4 * (100 - 1e-5) / 100);
    EXPECT_EQ(p.uHigh, 4 * (100 + 1e-5) / 100);

    EXPECT_TRUE(Enter(7, "20").accepted);
    EXPECT_DOUBLE_EQ(p.uLow, 3.2);
    EXPECT_DOUBLE_EQ(p.uHigh, 4.8);

    // A refused entry keeps the band of the last accepted one.
    EXPECT_FALSE(Enter(7, "20.5").accepted);
    EXPECT_EQ(p.Delta, 20.5);
    EXPECT_DOUBLE_EQ(p.uHigh, 4.8);
}

TEST_F(DesignFieldsTest, AnglesAreStoredInDegreesAndUsedInRadians)
{
    EXPECT_TRUE(Enter(9, "40").accepted);
    EXPECT_EQ(p.alphaN, kPi * 40 / 180);
    EXPECT_FALSE(Enter(9, "0").accepted);
    EXPECT_EQ(p.alphaNDeg, 0);
    EXPECT_EQ(p.alphaN, kPi * 40 / 180);

    EXPECT_TRUE(Enter(10, "12.5").accepted);
    EXPECT_EQ(p.beta, kPi * 12.5 / 180);
    EXPECT_FALSE(Enter(10, "60").accepted);
    EXPECT_EQ(p.betaDeg, 60);
    EXPECT_EQ(p.beta, kPi * 12.5 / 180);
}

TEST(RatioBand, AroundTheMagnitudeOfTheTarget)
{
    DesignParams p;
    p.Delta = 1;
    ComputeRatioBand(p, -4);
    EXPECT_EQ(p.uLow, 4 * 99.0 / 100);
    EXPECT_EQ(p.uHigh, 4 * 101.0 / 100);
    p.Delta = -1;  // stored although refused: the band turns over
    ComputeRatioBand(p, 4);
    EXPECT_GT(p.uLow, p.uHigh);
}

TEST(ShiftSteps, ARangeNarrowerThanTheStepIsOneValue)
{
    struct Case {
        double step, lo, hi, expected;
    };
    const Case cases[] = {
        {0.5, 0, 1, 0.5},    {0.5, 0, 0.5, 0.5}, {0.5, 0, 0.4, 0},     {0, 0, 1, 0},
        {0.1, -0.3, 0, 0.1}, {0.5, 1, 0, 0},     {0.1, 0.9, 1.0, 0.1},  // 1.0 − 0.9 is a hair below 0.1 in double: still one step
        {-0.1, 0, 1, 0},  // negative, stored although refused: one value, not an endless range
    };
    for (const Case& c : cases) {
        DesignParams p;
        p.xStep = c.step;
        p.x1min = c.lo;
        p.x1max = c.hi;
        p.xSmin = c.lo;
        p.xSmax = c.hi;
        ComputeShiftSteps(p);
        EXPECT_EQ(p.x1Step, c.expected) << c.step << " " << c.lo << ".." << c.hi;
        EXPECT_EQ(p.xSStep, c.expected) << c.step << " " << c.lo << ".." << c.hi;
    }
    DesignParams p;
    p.xStep = 0.5;
    p.x1max = 1;
    ComputeShiftSteps(p);
    EXPECT_EQ(p.x1Step, 0.5);
    EXPECT_EQ(p.xSStep, 0);
}

}  // namespace
