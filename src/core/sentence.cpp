/*
 * Fills a pattern's numbered places in one pass from left to right, so a "%1" inside an argument
 * is copied, never filled in turn.
 */
#include "core/sentence.h"

#include <vector>

namespace planetovka {

std::string AsWritten(const char* czech) { return czech; }

std::string Sentence(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> args(arguments);
    std::string text;
    // Sixteen bytes an argument is only a guess; longer ones make the text grow.
    text.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // One digit counts: "%12" gives the first argument, then "2".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto place = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (place < args.size()) {
                text += args[place];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

}  // namespace planetovka
