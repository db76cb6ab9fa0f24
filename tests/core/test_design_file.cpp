// A design read from a file is held to the rules of the windows' fields
// before any of it is shown: a table of designs each broken in one place, and
// the start design with the set (27, 27, 81), whose figures are worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "core/design_file.h"
#include "core/state.h"

using namespace planetovka;

namespace {

// The program's start values, the default parameters and limits, and the
// unshifted set (27, 27, 81) with three satellites: aw = (27 + 27)·1/2 = 27
// mm; gap = 2·aw·sin(π/3) − daS = 54·0.8660254037844386 − (27 + 2) =
// 17.76537180435968 mm.
Design StartDesign()
{
    SessionState g;
    SetCalculatorStartValues(g);
    Design d;
    d.calculator = TakeCalculator(g);
    SolutionRecord set;
    set.z1 = 27;
    set.zS = 27;
    set.z2 = 81;
    set.aw = 27;
    set.gap = 17.76537180435968;
    d.chosen = set;
    return d;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(DesignFile, TheStartDesignPassesWithItsDerivedValues)
{
    Design d = StartDesign();
    d.chosen.reset();  // a set of straight teeth is none of helical ones
    d.params.betaDeg = 12;
    d.params.alphaN = 0;  // derived: computed again, whatever the file says
    EXPECT_EQ(CheckDesign(d), "");
    EXPECT_DOUBLE_EQ(d.params.alphaN, std::numbers::pi / 9);
    EXPECT_NEAR(d.params.beta, 0.20943951023931953, 1e-15);  // 12° = π/15
    // The band of Δ = 1e-5 % around u = 4.
    EXPECT_DOUBLE_EQ(d.params.uLow, 3.9999996);
    EXPECT_DOUBLE_EQ(d.params.uHigh, 4.0000004);
}

TEST(DesignFile, TheChosenSetIsTheGeometrysOwn)
{
    Design d = StartDesign();
    ASSERT_EQ(CheckDesign(d), "");
    ASSERT_TRUE(d.chosen);
    EXPECT_NEAR(d.chosen->aw, 27, 1e-12);
    EXPECT_NEAR(d.chosen->gap, 17.76537180435968, 1e-9);
    EXPECT_EQ(d.chosen->x2, 0);
}

struct Broken {
    const char* name;
    std::function<void(Design&)> breakIt;
    const char* message;  // a part of it
};

class DesignFileBroken : public ::testing::TestWithParam<Broken> {};

TEST_P(DesignFileBroken, IsRefusedWithItsRule)
{
    Design d = StartDesign();
    GetParam().breakIt(d);
    const std::string message = CheckDesign(d);
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    OnePlace, DesignFileBroken,
    ::testing::Values(
        Broken{"mode0", [](Design& d) { d.calculator.ModeCode = 0; }, "Neznámý režim"},
        Broken{"mode16", [](Design& d) { d.calculator.ModeCode = 16; }, "Neznámý režim"},
        Broken{"savedModeDifferential", [](Design& d) { d.calculator.SavedModeCode = 7; }, "si odporují"},
        Broken{"lastInput10", [](Design& d) { d.calculator.LastInput = 10; }, "si odporují"},
        Broken{"enteredOutside", [](Design& d) { d.calculator.DifferentialEntered = true; }, "si odporují"},
        // Mode 3 admits u > 2 only.
        Broken{"ratioOutOfMode", [](Design& d) { d.calculator.u = 1.5; }, "mimo možný rozsah"},
        Broken{"ratioNaN", [](Design& d) { d.calculator.u = kNaN; }, "mimo možný rozsah"},
        Broken{"targetInfinite", [](Design& d) { d.calculator.uTarget = kInf; }, "mimo možný rozsah"},
        Broken{"negativePower", [](Design& d) { d.calculator.q.P1 = -80; }, "nezáporná"},
        Broken{"infiniteTorque", [](Design& d) { d.calculator.q.T1 = kInf; }, "nezáporná"},
        // 58.76490206·13000·π/30000 = 80.000 kW, not 81.
        Broken{"powerAgainstTorque", [](Design& d) { d.calculator.q.P1 = 81; }, "členu 1 si neodpovídají"},
        Broken{"heldMemberTurns", [](Design& d) { d.calculator.q.n2 = 5; }, "Blokovaný člen"},
        Broken{"toothNumberZero", [](Design& d) { d.calculator.z1 = 0; }, "Počty zubů"},
        Broken{"oneSatellite", [](Design& d) { d.params.k = 1; }, "Počet satelitů musí být nejméně dva"},
        Broken{"z1max201", [](Design& d) { d.params.z1max = 201; }, "centrální kolo je 200"},
        Broken{"delta21", [](Design& d) { d.params.Delta = 21; }, "od 0 do 20 %"},
        Broken{"moduleZero", [](Design& d) { d.params.mn = 0; }, "modul musí být větší"},
        Broken{"moduleNaN", [](Design& d) { d.params.mn = kNaN; }, "Chyba číselného formátu"},
        Broken{"angle41", [](Design& d) { d.params.alphaNDeg = 41; }, "od 0 do 40°"},
        Broken{"helix51", [](Design& d) { d.params.betaDeg = 51; }, "od 0 do 50°"},
        Broken{"addendum3.5", [](Design& d) { d.params.haS = 3.5; }, "od 0 do 3"},
        Broken{"ringShift-11", [](Design& d) { d.params.x2min = -11; }, "korunového kola je -10"},
        Broken{"contactLimit3.5", [](Design& d) { d.limits.contactRatio1S = 3.5; }, "εα1S musí být"},
        Broken{"undercutLimit-2", [](Design& d) { d.limits.undercut = -2; }, "podřezání musí být"},
        Broken{"loadWidthZero", [](Design& d) { d.load.b = 0; }, "Šířka ozubení musí být větší než nula"},
        Broken{"loadLifeNaN", [](Design& d) { d.load.lifeHours = kNaN; }, "Požadovaná životnost musí být"},
        Broken{"loadSharing0.5", [](Design& d) { d.load.Kgamma = 0.5; }, "Kγ musí být 0"},
        Broken{"loadMaterial6", [](Design& d) { d.load.materialS = 6; }, "Materiál kola v souboru"},
        Broken{"loadWidthMode", [](Design& d) { d.load.widthMode = static_cast<FaceWidthMode>(2); }, "v mm ani"},
        Broken{"setCentreDistance", [](Design& d) { d.chosen->aw = 27.5; }, "není platnou sadou"},
        Broken{"setGap", [](Design& d) { d.chosen->gap = 18; }, "není platnou sadou"},
        Broken{"setTeeth4", [](Design& d) { d.chosen->z1 = 4; }, "není platnou sadou"},
        Broken{"setShift4", [](Design& d) { d.chosen->x1 = 4; }, "není platnou sadou"},
        // 27 + 82 = 109 is no multiple of 3: the satellites do not mount.
        Broken{"setNotMountable", [](Design& d) { d.chosen->z2 = 82; }, "není platnou sadou"},
        Broken{"setDeviationNaN", [](Design& d) { d.chosen->D = kNaN; }, "není platnou sadou"}),
    [](const ::testing::TestParamInfo<Broken>& param) {
        std::string name = param.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });
