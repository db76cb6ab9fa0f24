// libFuzzer target for the design file's reader: for any bytes it ends,
// gives either a design or a message, never both and never neither; a design
// it accepts keeps every rule of the windows' fields (checked again here) and
// is written and read back as the same design.
#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/design_json.h"

namespace {

void Check(bool ok, const char* what)
{
    if (ok) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool SameDesign(const planetovka::Design& a, const planetovka::Design& b)
{
    const auto& p = a.params;
    const auto& q = b.params;
    return a.calculator.ModeCode == b.calculator.ModeCode && a.calculator.u == b.calculator.u &&
           a.calculator.q.P1 == b.calculator.q.P1 && a.calculator.q.TU == b.calculator.q.TU && p == q &&
           a.limits.contactRatio1S == b.limits.contactRatio1S && a.chosen.has_value() == b.chosen.has_value() &&
           (!a.chosen || (a.chosen->z2 == b.chosen->z2 && a.chosen->aw == b.chosen->aw));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const planetovka::DesignRead read = planetovka::DesignFromJson(bytes);
    Check(read.design.has_value() != !read.problem.isEmpty(), "a design and a message, or neither");
    if (!read.design) return 0;

    const planetovka::Design& d = *read.design;
    Check(d.params.k >= 2 && d.params.mn > 0 && std::isfinite(d.params.mn), "a parameter its field refuses");
    Check(d.calculator.ModeCode >= 1 && d.calculator.ModeCode <= 15, "an unknown mode");
    Check(std::isfinite(d.calculator.q.P1) && d.calculator.q.P1 >= 0, "a member value no field gives");
    planetovka::Design again = d;
    Check(planetovka::CheckDesign(again).empty(), "an accepted design that breaks a rule");

    const planetovka::DesignRead back = planetovka::DesignFromJson(planetovka::DesignToJson(d));
    Check(back.design.has_value(), "an accepted design not read back");
    Check(SameDesign(d, *back.design), "a design read back as another");
    return 0;
}
