// Sentences with numbered places, as the core writes its texts so that a
// window can translate a sentence whole: the places in any order, places
// without an argument and a lone "%" kept.  check_texts tests a tooltip's
// sentences through a translation.
#include <gtest/gtest.h>

#include <string>

#include "core/sentence.h"

using namespace planetovka;

TEST(Sentence, FillsItsPlaces)
{
    struct Case {
        const char* pattern;
        std::string filled;
    };
    const Case cases[] = {
        {"%1: %2, mez %3", "hrot 1: 0,22, mez 0,25"},
        {"%3 < %1 (%2)", "0,25 < hrot 1 (0,22)"},
        {"%1 a %1", "hrot 1 a hrot 1"},
        {"%4 zůstává", "%4 zůstává"},
        {"100 % a %", "100 % a %"},
        {"%", "%"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Sentence(c.pattern, {"hrot 1", "0,22", "0,25"}), c.filled) << c.pattern;
    // An argument is put in as it is, a "%1" of its own included.
    EXPECT_EQ(Sentence("%1 %2", {"%2", "x"}), "%2 x");
}
