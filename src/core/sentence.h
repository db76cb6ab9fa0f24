// Sentences with their figures: the core writes its Czech texts from whole
// sentences with numbered places ("%1: %2, mez %3"), so that a window can pass
// each sentence through its translation before the figures go in, and the
// words may stand in another order around them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace planetovka {

// A text of the core as the user reads it: the window's translation of a
// Czech text, or the text itself.
using SayText = std::string (*)(const char* czech);

// The Czech text itself (UTF-8).
std::string AsWritten(const char* czech);

// The pattern with %1 … %9 replaced by the arguments in their order; a place
// without an argument, and a "%" followed by no digit, stay as written.
std::string Sentence(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace planetovka
