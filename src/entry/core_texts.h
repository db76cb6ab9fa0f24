// The core's texts in the language in force.  The core keeps its Czech texts
// (its tests read them); the windows show each through this one table, whose
// Czech entries are the source texts of the translation catalogue.
#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>

namespace planetovka {

// The context of the core's texts in the catalogue.
inline constexpr const char* kCoreTextsContext = "planetovka::CoreTexts";

// A text of the core, as the user reads it: its translation where the table
// holds it, else the text itself (numbers, symbols, "OK").
QString CoreText(std::string_view czech);
// The same in UTF-8, for the core's sentences (SayText).
std::string CoreTextUtf8(const char* czech);

// Every Czech text of the table, in the table's order.
std::span<const char* const> CoreTexts();

}  // namespace planetovka
