// What a design file holds, apart from how it is written: the calculator's
// mode, bookkeeping and member values with its ratio, the designer's eighteen
// parameters, the limits of the checks, the load rating's inputs and the
// chosen set.
//
// A design read from a file is checked with the rules the windows' own fields
// apply before any of it reaches a window: the ratio with the ratio field's
// range of its mode, the member values with the sanity rules every mode change
// keeps, P = T·n·π/30000 for each member, every parameter with its field's
// tests, every limit and every input of the load rating with its field's range
// (a material with the table's), and the chosen set evaluated
// again with the geometry of the search.  The first value that fails names
// itself in the message, which is Czech, as the fields' messages are.
#pragma once

#include <optional>
#include <string>

#include "core/checks.h"
#include "core/design_params.h"
#include "core/rating.h"
#include "core/search.h"
#include "core/sentence.h"
#include "core/state.h"

namespace planetovka {

// The calculator's part: everything its display follows from.
struct CalculatorDesign {
    int ModeCode = 3;
    int PrevModeCode = 0;
    int SavedModeCode = 3;
    int DiffModeCode = 0;
    int LastInput = 1;
    bool DifferentialEntered = false;
    double u = 4, uTarget = 4, u1U = 0;
    MemberQuantities q;
    // The shared tooth numbers the differential's relations read.
    int z1 = 30, zS = 30, z2 = 90;
};

struct Design {
    CalculatorDesign calculator;
    DesignParams params;
    CheckLimits limits;
    // The load dialog's inputs; the torque and the speeds they rate with are
    // the calculator's (T1 and n1U stay 0 here).
    RatingInputs load;
    std::optional<SolutionRecord> chosen;
};

// The calculator's part of the shared state, and back.  Taking a design in
// leaves the flags of the windows' dialogue (ResultsStale, SketchValid, …)
// to the windows.
CalculatorDesign TakeCalculator(const SessionState& g);
void PutCalculator(const CalculatorDesign& c, SessionState& g);

// The first rule a design breaks, as a Czech sentence; empty when it keeps
// them all.  The derived parameters (angles in radians, the ratio band, the
// shift steps) are computed here from the entered ones, as the fields'
// follow-ups compute them, and a chosen set takes the values the geometry
// gives it (x2, gap, D, aw), which must agree with the file's.  The sentence
// passes through say (the fields' and limits' messages included).
std::string CheckDesign(Design& d, SayText say = AsWritten);

// The sentences of the rules of the calculator's part and of the chosen set
// (the parameters and limits are refused with their fields' messages).
inline constexpr const char* kUnknownModeMessage = "Neznámý režim výpočtu (verze %1)";
inline constexpr const char* kModesDisagreeMessage = "Údaje o režimu výpočtu si odporují";
inline constexpr const char* kTeethOutOfRangeMessage = "Počty zubů kalkulátoru jsou mimo možný rozsah";
inline constexpr const char* kRatioOutOfRangeMessage = "Zadaný převodový poměr je mimo možný rozsah";
inline constexpr const char* kNegativeValuesMessage = "Hodnoty výkonů, otáček a momentů musí být nezáporná čísla";
inline constexpr const char* kHeldMemberTurnsMessage = "Blokovaný člen nemůže mít výkon ani otáčky";
inline constexpr const char* kNoWorkingSetMessage = "Hodnoty výkonů, otáček a momentů nepopisují pracující soukolí";
inline constexpr const char* kMemberDisagreesMessage =
    "Výkon, otáčky a moment členu %1 si neodpovídají (P = T·n·π/30000)";
inline constexpr const char* kNotASetMessage = "Vybrané řešení v souboru není platnou sadou pro zadané parametry";
// The load inputs' material and face width mode (the values with their
// fields' messages).
inline constexpr const char* kUnknownMaterialMessage = "Materiál kola v souboru není žádným z materiálů programu";
inline constexpr const char* kWidthModeMessage = "Šířka ozubení v souboru není zadána v mm ani jako b/d1";

// The text a parameter field shows for a value read from a file (the field
// bound to a scratch copy, which this uses): its start text for its start
// value, else an integer as it is, a real with the decimals of the field's start text or as many
// more as it takes to be read back as the same value.
std::string ParameterText(const DesignField& field);

}  // namespace planetovka
