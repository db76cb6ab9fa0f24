#include "core/field_rule.h"

#include "core/numparse.h"

namespace planetovka {

int StoreParsed(const FieldRule& rule, std::string_view text)
{
    int pos = 0;
    if (rule.kind == NumberKind::Integer) {
        const IntParse p = ParseInt(text);
        if (rule.intTarget) *rule.intTarget = p.value;
        pos = p.errorPos;
    } else {
        const RealParse p = ParseReal(text);
        if (rule.realTarget) *rule.realTarget = p.value;
        pos = p.errorPos;
    }
    return pos;
}

Verdict Refusal(std::string message)
{
    Verdict v;
    v.accepted = false;
    v.caption = kErrorCaption;
    v.message = std::move(message);
    return v;
}

Verdict FormatError(int parseStatus)
{
    Verdict v = Refusal(kFormatErrorMessage);
    v.parseStatus = parseStatus;
    return v;
}

Verdict RunFieldRule(const FieldRule& rule, std::string_view text)
{
    if (const int pos = StoreParsed(rule, text)) return FormatError(pos);
    for (const LimitTest& test : rule.tests) {
        if (test.fails && test.fails()) {
            Verdict v = Refusal(test.message);
            if (test.correct) v.newText = test.correct();
            return v;
        }
    }
    if (rule.followUp) rule.followUp();
    return Verdict{};
}

}  // namespace planetovka
