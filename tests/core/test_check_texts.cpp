// The checks' texts in the list (cells and tooltips, in the list's general
// format with either decimal point) and the limits' entry fields (ranges,
// messages and the texts the program writes into them).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/check_texts.h"
#include "core/field_rule.h"
#include "core/limit_fields.h"
#include "core/list_checks.h"

using namespace planetovka;

namespace {

// Kept figures by check: εα1S, εαS2, hrot 1, hrot S, hrot 2, podřez 1,
// podřez S, interference S-2, hlava 2, αw 1S, αw S2, vůle 1S, vůle S2,
// tvar 1, tvar S1, tvar S2; those not given pass the default limits (20°,
// 0.25·mn, 0.2·mn).
RowChecks Marked(std::vector<float> figures, const CheckLimits& limits = CheckLimits{})
{
    RowChecks row;
    // Defaults for the checks from index 9 on: two working angles, two clearances, three form
    // figures. The loop below reads rest[c - 9], so a check added past index 15 needs its value
    // here too.
    const float rest[] = {20, 20, 0.25f, 0.25f, 0.2f, 0.2f, 0.2f};
    for (std::size_t c = 9; c < kCheckCount; ++c) row.figures.figure[c] = rest[c - 9];
    // Runs after the defaults so that a test giving more than nine figures replaces them. Nothing
    // fills the first nine checks if the list is shorter, and it must not be longer than
    // kCheckCount.
    for (std::size_t c = 0; c < figures.size(); ++c) row.figures.figure[c] = figures[c];
    // The figures are copied back out of the row by name, so the checks are marked on the same
    // float values that the cells and the tooltip later show.
    CheckFigures f;
    f.contactRatio1S = row.figures.Of(Check::ContactRatio1S);
    f.contactRatioS2 = row.figures.Of(Check::ContactRatioS2);
    f.tipThickness1 = row.figures.Of(Check::Tip1);
    f.tipThicknessS = row.figures.Of(Check::TipS);
    f.tipThickness2 = row.figures.Of(Check::Tip2);
    f.undercut1 = row.figures.Of(Check::Undercut1);
    f.undercutS = row.figures.Of(Check::UndercutS);
    f.interferenceS2 = row.figures.Of(Check::InterferenceS2);
    f.ringTip = row.figures.Of(Check::RingTip);
    f.workingAngle1S = row.figures.Of(Check::WorkingAngle1S);
    f.workingAngleS2 = row.figures.Of(Check::WorkingAngleS2);
    f.clearance1S = row.figures.Of(Check::Clearance1S);
    f.clearanceS2 = row.figures.Of(Check::ClearanceS2);
    f.form1 = row.figures.Of(Check::Form1);
    f.formS1 = row.figures.Of(Check::FormS1);
    f.formS2 = row.figures.Of(Check::FormS2);
    row.failures = MarkChecks(f, limits);
    return row;
}

// The cells of the checks' four columns.
std::vector<std::string> Cells(const RowChecks& row, const char* point)
{
    std::vector<std::string> cells;
    // The loop ends with the verdict column, the fourth; the captions SH, SF and b min belong to
    // columns after it and are left out here.
    for (int c = 0; c <= static_cast<int>(CheckColumn::Verdict); ++c)
        cells.push_back(CheckCellText(row, static_cast<CheckColumn>(c), point));
    return cells;
}

}  // namespace

TEST(CheckTexts, ColumnCaptions)
{
    std::vector<std::string> captions;
    // Casting the running index ties the expected list to the order of the enumerators: moving a
    // column in CheckColumn fails this test.
    for (int c = 0; c < kCheckColumns; ++c) captions.push_back(CheckColumnCaption(static_cast<CheckColumn>(c)));
    EXPECT_EQ(captions, (std::vector<std::string>{"εα1S", "εαS2", "sa/mn", "kontrola", "SH", "SF", "b min"}));
}

TEST(CheckTexts, CellsInTheListsGeneralFormat)
{
    const RowChecks passing =
        Marked({1.65351f, 1.92099f, 0.7374f, 0.7374f, 0.88925f, 0.75467f, 0.75467f, 0.01097f, 1.71383f});
    // The third cell is the least of the three tips at three significant digits, 0.7374 giving
    // 0.737. Every figure meets its default limit, hence OK.
    EXPECT_EQ(Cells(passing, "."), (std::vector<std::string>{"1.65", "1.92", "0.737", "OK"}));
    EXPECT_EQ(Cells(passing, ","), (std::vector<std::string>{"1,65", "1,92", "0,737", "OK"}));

    // The least of the three tips, whichever gear it is; the failed checks in
    // their order.
    const RowChecks failing = Marked({1.3f, 1.05f, 0.4f, 0.6f, 0.0123456f, -0.02f, 0.1f, -0.001f, 0.5f});
    // 1.05 is below the limit 1.1, the tip 0.0123456 below its own, and -0.02 and -0.001 below 0.
    // 1.3 and the undercut figure 0.1 pass, so εα1S and podřez S are not named.
    EXPECT_EQ(Cells(failing, ","),
              (std::vector<std::string>{"1,3", "1,05", "0,0123", "εαS2, hrot 2, podřez 1, interference S-2"}));
    // A decimal point of more than one byte (Arabic "٫").
    EXPECT_EQ(Cells(failing, "٫")[2], "0٫0123");

    // Three significant digits either side of 1, pointed and negative tips.
    const RowChecks odd = Marked({12.345f, 0.98765f, -0.5f, 0.3f, 0.3f, 0.1f, 0.1f, 0.1f, 1.f});
    // Significant digits are counted, not decimals: 12.345 keeps one decimal, 0.98765 keeps three,
    // and -0.5 gets no padding zeros. The least tip is the negative one, of gear 1.
    EXPECT_EQ(Cells(odd, ","), (std::vector<std::string>{"12,3", "0,988", "-0,5", "εαS2, hrot 1"}));

    // A figure that is not a number shows a dash and fails its check.
    const RowChecks broken = Marked({std::numeric_limits<float>::quiet_NaN(), 1.5f, 0.5f, 0.5f,
                                     std::numeric_limits<float>::quiet_NaN(), 0.1f, 0.1f, 0.1f, 1.f});
    // One NaN among the tips turns the shared tip cell into a dash although the other two are 0.5.
    // A comparison with NaN is false, so a bare "figure < limit" test would let both figures pass;
    // the verdict has to name them.
    EXPECT_EQ(Cells(broken, ","), (std::vector<std::string>{"–", "1,5", "–", "εα1S, hrot 2"}));
}

TEST(CheckTexts, ToolTipSaysWhatFailedAndByHowMuch)
{
    const RowChecks failing = Marked({1.3f, 1.05f, 0.22f, 0.4f, 0.6f, -0.02f, 0.1f, -0.001f, 0.5f});
    // The lines follow the order of the checks, not the size of the shortfall. 1.05f is really
    // about 1.04999995, so it falls short of 1.1 by about 0.05000005, which the three significant
    // digits bring back to 0,05. The tip 0.22 passes here and fails under the stricter limits
    // below.
    EXPECT_EQ(CheckToolTip(failing, CheckLimits{}, ","),
              "Nevyhovuje:\n"
              "εαS2: 1,05, mez 1,1, chybí 0,05 – součinitel záběru profilu v záběru S–2 na použitelné evolventě\n"
              "podřez 1: -0,02, mez 0, chybí 0,02 – korekce kola 1 nad mezí podřezání, x1 − x1min\n"
              "interference S-2: -0,001, mez 0, chybí 0,001 – rezerva proti interferenci v záběru S–2 (menší z "
              "evolventní a trochoidní)");

    // Under other limits the same figures fail otherwise.
    CheckLimits strict;
    // Raising this limit makes the tip 0.22 fail by 0.03. The next three are lowered so that 1.05,
    // -0.001 and -0.02, which failed above, now pass.
    strict.tipThickness = 0.25;
    strict.contactRatioS2 = 1;
    strict.interference = -0.01;
    strict.undercut = -0.05;
    // The same limits go to both calls: Marked sets the failure marks under them, and the tooltip
    // needs them for the limits and shortfalls it prints. With different ones the text would not
    // match the marks.
    EXPECT_EQ(CheckToolTip(Marked({1.3f, 1.05f, 0.22f, 0.4f, 0.6f, -0.02f, 0.1f, -0.001f, -0.3f}, strict), strict, "."),
              "Nevyhovuje:\n"
              "hrot 1: 0.22, mez 0.25, chybí 0.03 – tloušťka zubu kola 1 na hlavové kružnici v násobcích mn\n"
              "hlava 2: -0.3, mez 0, chybí 0.3 – hlavová kružnice věnce nad jeho základní kružnicí, "
              "(da2 − db2)/(2·mn)");

    // A row that passes has no tooltip; a figure that is not a number has no
    // shortfall.
    EXPECT_EQ(CheckToolTip(Marked({1.3f, 1.2f, 0.3f, 0.3f, 0.3f, 0.f, 0.f, 0.f, 0.f}), CheckLimits{}, ","), "");
    // The four zeros stand exactly on their limit 0 and are not listed: a figure equal to its
    // limit passes.
    EXPECT_EQ(
        CheckToolTip(Marked({std::numeric_limits<float>::quiet_NaN(), 1.2f, 0.3f, 0.3f, 0.3f, 0.f, 0.f, 0.f, 0.f}),
                     CheckLimits{}, ","),
        "Nevyhovuje:\nεα1S: –, mez 1,1 – součinitel záběru profilu v záběru 1–S na použitelné evolventě");
}

namespace {

// A translation that knows the heading, one sentence (its places in another
// order) and one name.
std::string Translated(const char* czech)
{
    // Held as a std::string so that the comparisons below go by content, not by the address of the
    // literal. A text it does not know comes back in Czech.
    const std::string text = czech;
    if (text == kFailsHeading) return "Fails:";
    if (text == kBelowLimit) return "%1 is %2, short by %4 of %3 (%5)";
    if (text == CheckName(Check::Undercut1)) return "undercut 1";
    return text;
}

}  // namespace

TEST(CheckTexts, ToolTipTranslatesItsSentencesWhole)
{
    // The default RatingInputs is passed just to reach the translation argument. The sentence puts
    // %4 before %3, so the shortfall 0.02 comes out ahead of the limit 0; this fails if places
    // were filled in reading order. The description in brackets stays Czech because Translated
    // does not know it.
    EXPECT_EQ(CheckToolTip(Marked({1.3f, 1.2f, 0.3f, 0.3f, 0.3f, -0.02f, 0.1f, 0.f, 0.5f}), CheckLimits{}, ".",
                           RatingInputs{}, Translated),
              "Fails:\nundercut 1 is -0.02, short by 0.02 of 0 (korekce kola 1 nad mezí podřezání, x1 − x1min)");
}

TEST(LimitFields, RangesAndMessages)
{
    // The names, cases and messages are parallel lists indexed like kLimitFields. A new field
    // needs an entry at the same position in each of them, or the loop below reads past their
    // ends.
    const std::vector<std::string> names = {"ContactRatio1SLimit",  "ContactRatioS2Limit", "TipThicknessLimit",
                                            "UndercutLimit",        "InterferenceLimit",   "WorkingAngleMinLimit",
                                            "WorkingAngleMaxLimit", "ClearanceLimit",      "FormLimit",
                                            "ToolAddendumField",    "ToolTipRadiusField",  "RingAddendumField"};
    struct Case {
        const char* text;
        bool accepted;
    };
    // Each field's admitted range, edges included.
    const std::vector<std::vector<Case>> cases = {
        {{"0", true}, {"3", true}, {"1.25", true}, {"-0.001", false}, {"3.001", false}},
        {{"0", true}, {"3", true}, {"1.1", true}, {"-0.001", false}, {"3.001", false}},
        {{"0", true}, {"1", true}, {"0.25", true}, {"-0.001", false}, {"1.001", false}},
        {{"-1", true}, {"1", true}, {"-0.05", true}, {"-1.001", false}, {"1.001", false}},
        {{"-1", true}, {"1", true}, {"0.002", true}, {"-1.001", false}, {"1.001", false}},
        {{"0", true}, {"45", true}, {"20", true}, {"-0.001", false}, {"45.001", false}},
        {{"90", true}, {"15", true}, {"30", true}, {"-0.001", false}, {"90.001", false}},
        {{"-1", true}, {"1", true}, {"0.15", true}, {"-1.001", false}, {"1.001", false}},
        {{"-1", true}, {"1", true}, {"0.1", true}, {"-1.001", false}, {"1.001", false}},
        {{"0.5", true}, {"2", true}, {"1.4", true}, {"0.499", false}, {"2.001", false}},
        {{"0", true}, {"0.5", true}, {"0.25", true}, {"-0.001", false}, {"0.501", false}},
        {{"0", true}, {"1.5", true}, {"1", true}, {"-0.001", false}, {"1.501", false}},
    };
    const std::vector<std::string> messages = {
        "Mez součinitele záběru εα1S musí být v rozmezí od 0 do 3",
        "Mez součinitele záběru εαS2 musí být v rozmezí od 0 do 3",
        "Mez tloušťky zubu na hlavě musí být v rozmezí od 0 do 1 (v násobcích mn)",
        "Mez korekce nad mezí podřezání musí být v rozmezí od -1 do 1",
        "Mez rezervy proti interferenci musí být v rozmezí od -1 do 1",
        "Dolní mez provozního úhlu záběru musí být v rozmezí od 0 do 45°",
        "Horní mez provozního úhlu záběru musí být v rozmezí od 0 do 90°",
        "Mez hlavové vůle musí být v rozmezí od -1 do 1 (v násobcích mn)",
        "Mez začátku záběru nad tvarovou kružnicí musí být v rozmezí od -1 do 1 (v násobcích mn)",
        "Výška hlavy nástroje musí být v rozmezí od 0.5 do 2 (v násobcích mn)",
        "Poloměr zaoblení hlavy nástroje musí být v rozmezí od 0 do 0.5 (v násobcích mn)",
        "Výška hlavy věnce musí být v rozmezí od 0 do 1.5 (0: hlava podle zkrácení hlavy)",
    };
    for (int i = 0; i < kLimitFieldCount; ++i) {
        const LimitField& field = kLimitFields[i];
        EXPECT_EQ(field.name, names[i]);
        for (const Case& c : cases[i]) {
            // Fresh limits for each case, since a refused value is stored as well and the two
            // working-angle fields look at each other. Carried over, the lower field's last entry
            // 45.001 would make the upper field refuse 15.
            CheckLimits limits;
            const Verdict v = RunFieldRule(LimitRule(field, limits), c.text);
            EXPECT_EQ(v.accepted, c.accepted) << field.name << " " << c.text;
            // Stored at once, as every field stores its value.
            EXPECT_EQ(limits.*field.limit, std::stod(c.text)) << field.name << " " << c.text;
            if (!c.accepted) {
                EXPECT_EQ(v.caption, "  Chyba !");
                // For -0.001 the upper working angle breaks two rules, being below 0 and below the
                // default lower limit. The range message is expected, so the range has to be
                // tested before the order of the two limits.
                EXPECT_EQ(v.message, messages[i]);
            }
        }
        CheckLimits limits;
        // A decimal comma is refused here although the list can print one. The message tells this
        // from a range error, which 1.1 would also cause in the fields that end at 1.
        const Verdict v = RunFieldRule(LimitRule(field, limits), "1,1");
        EXPECT_FALSE(v.accepted);
        EXPECT_EQ(v.message, "Chyba číselného formátu, opakuj zadání");
    }
    // Each field edits its own limit.
    CheckLimits limits;
    // 0.5 is the one value that suits every field: it is the lower edge of the tool addendum and
    // the upper edge of the tool tip radius. The limits are shared on purpose, so a field wired to
    // another's member would leave its own unchanged.
    for (int i = 0; i < kLimitFieldCount; ++i) RunFieldRule(LimitRule(kLimitFields[i], limits), "0.5");
    EXPECT_EQ(limits.contactRatio1S, 0.5);
    EXPECT_EQ(limits.contactRatioS2, 0.5);
    EXPECT_EQ(limits.tipThickness, 0.5);
    EXPECT_EQ(limits.undercut, 0.5);
    EXPECT_EQ(limits.interference, 0.5);
    EXPECT_EQ(limits.workingAngleMin, 0.5);
    EXPECT_EQ(limits.workingAngleMax, 0.5);
    EXPECT_EQ(limits.clearance, 0.5);
    EXPECT_EQ(limits.form, 0.5);
    EXPECT_EQ(limits.toolAddendum, 0.5);
    EXPECT_EQ(limits.toolTipRadius, 0.5);
    EXPECT_EQ(limits.ringAddendum, 0.5);
}

TEST(LimitFields, WorkingAngleLimitsInOrder)
{
    // The upper limit of the working angle below the lower one is refused in
    // either field.
    const LimitField* lower = nullptr;
    // The fields are found by the member they edit, so the test does not depend on their position
    // in the table.
    const LimitField* upper = nullptr;
    for (const LimitField& f : kLimitFields) {
        if (f.limit == &CheckLimits::workingAngleMin) lower = &f;
        if (f.limit == &CheckLimits::workingAngleMax) upper = &f;
    }
    // Both pointers are dereferenced below, so the test has to stop here if a field is not found.
    ASSERT_TRUE(lower && upper);
    CheckLimits limits;
    EXPECT_TRUE(RunFieldRule(LimitRule(*upper, limits), "25").accepted);
    // 14 is below the default lower limit 15 and is refused, yet it stays stored. The next entry,
    // 15, replaces it and also shows that equal limits are accepted.
    Verdict v = RunFieldRule(LimitRule(*upper, limits), "14");
    EXPECT_FALSE(v.accepted);
    EXPECT_EQ(v.message, "Horní mez provozního úhlu záběru nesmí být menší než dolní mez");
    EXPECT_TRUE(RunFieldRule(LimitRule(*upper, limits), "15").accepted);
    // Now the upper limit is 15, so 16 is refused; against the 25 entered first it would have been
    // accepted.
    v = RunFieldRule(LimitRule(*lower, limits), "16");
    EXPECT_FALSE(v.accepted);
    EXPECT_EQ(v.message, "Dolní mez provozního úhlu záběru nesmí být větší než horní mez");
}

TEST(CheckTexts, ToolTipOfAWorkingAngleAboveItsUpperLimit)
{
    CheckLimits upper;
    upper.workingAngleMax = 30;
    // The tenth and eleventh figures replace the default working angles of 20. 35 exceeds the
    // upper limit 30 by 5, and 12 misses the default lower limit 15 by 3, so one kind of check
    // yields both wordings.
    const RowChecks row = Marked({1.3f, 1.2f, 0.3f, 0.3f, 0.3f, 0.f, 0.f, 0.f, 0.f, 35.f, 12.f}, upper);
    EXPECT_EQ(CheckToolTip(row, upper, ","),
              "Nevyhovuje:\n"
              "αw 1S: 35, mez ≤ 30, přebývá 5 – provozní úhel záběru αtw v záběru 1–S [°]\n"
              "αw S2: 12, mez 15, chybí 3 – provozní úhel záběru αtw v záběru S–2 [°]");
}

TEST(LimitFields, TextsReadBackAsTheSameValue)
{
    // The second argument is the least number of decimals: shorter values are padded with zeros up
    // to it.
    EXPECT_EQ(LimitText(1.1, 2), "1.10");
    EXPECT_EQ(LimitText(0.2, 2), "0.20");
    EXPECT_EQ(LimitText(0, 3), "0.000");
    EXPECT_EQ(LimitText(-0.05, 4), "-0.0500");
    // More decimals where the value has them, never a changed limit.
    EXPECT_EQ(LimitText(1.125, 2), "1.125");
    // The double nearest to 0.1 + 0.2 is not the one nearest to 0.3, so rounding to 0.30 would
    // read back as another value; it takes 17 decimals to keep it.
    EXPECT_EQ(LimitText(0.1 + 0.2, 2), "0.30000000000000004");
    // Small values are written out in full rather than with an exponent, and go past the four
    // decimals asked for instead of becoming zero.
    EXPECT_EQ(LimitText(-1e-9, 4), "-0.000000001");
}
