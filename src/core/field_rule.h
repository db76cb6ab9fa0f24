// One numeric entry field's rule: the variable it is bound to, the kind of
// number, the ordered limit tests with their messages and the follow-up action.
//
// Running a rule parses the text, stores the value at once (also a partial
// value after a format error) and applies the tests in order; the follow-up
// runs only when all pass.  The verdict carries the parse result; the window
// layer records it, shows the verdict's message and puts the focus back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planetovka {

enum class NumberKind { Integer, Real };

inline constexpr const char* kFormatErrorMessage = "Chyba číselného formátu, opakuj zadání";
inline constexpr const char* kErrorCaption = "  Chyba !";
inline constexpr const char* kInfoCaption = "  Info !";

struct LimitTest {
    std::function<bool()> fails;  // reads the stored variable
    std::string message;
    // Optional correction of a refused value: rewrites the variable and returns
    // the text the field shows once the message is closed.
    std::function<std::string()> correct;
};

struct FieldRule {
    NumberKind kind = NumberKind::Real;
    int* intTarget = nullptr;
    double* realTarget = nullptr;
    std::vector<LimitTest> tests;
    std::function<void()> followUp;
};

struct Verdict {
    bool accepted = true;
    int parseStatus = 0;  // 0: the text parsed, else its first rejected position
    std::string caption;  // of the message box, when there is one
    std::string message;
    std::optional<std::string> newText;  // field text to show after the box
};

// Parses text into the rule's variable and returns 0 when it was accepted,
// else the parser's error position.
int StoreParsed(const FieldRule& rule, std::string_view text);

// The whole validator: store, test, follow up.
Verdict RunFieldRule(const FieldRule& rule, std::string_view text);

Verdict Refusal(std::string message);
// The refusal of a text that is no number, rejected at parseStatus.
Verdict FormatError(int parseStatus);

}  // namespace planetovka
