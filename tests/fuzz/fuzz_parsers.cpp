// libFuzzer target for the number parsers: for any bytes, both parsers end,
// accept exactly the texts of their grammar, give a finite value whenever
// they accept and a position inside the text (or just past it) when not.
// The grammar is checked here independently, with regular expressions.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "core/numparse.h"

namespace {

void Check(bool ok, const char* what, const std::string& text)
{
    if (ok) return;
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

bool IntGrammar(const std::string& t)
{
    static const std::regex decimal("^ *([+-]?)([0-9]+)$");
    static const std::regex hex("^ *[+-]?(\\$|x|X|0x)0*([0-9A-Fa-f]*)$");
    std::smatch m;
    if (std::regex_match(t, m, decimal)) {
        // Within the signed 32-bit range.
        std::string digits = m[2].str();
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        if (digits.size() > 10) return false;
        const long long v = std::stoll(digits);
        return m[1].str() == "-" ? v <= 2147483648LL : v <= 2147483647LL;
    }
    if (std::regex_match(t, m, hex)) {
        // At least one digit after the prefix, at most eight significant ones.
        const std::string prefix = m[1].str();
        const std::size_t afterPrefix = t.find(prefix) + prefix.size();
        return afterPrefix < t.size() && m[2].str().size() <= 8;
    }
    return false;
}

bool RealGrammar(const std::string& t)
{
    static const std::regex real("^ *[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$");
    if (!std::regex_match(t, real)) return false;
    // Beyond a double's range is no number.
    return std::isfinite(std::strtod(t.c_str(), nullptr));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') != std::string::npos) return 0;  // the fields hold no NUL

    const planetovka::IntParse i = planetovka::ParseInt(text);
    Check((i.errorPos == 0) == IntGrammar(text), "integer grammar", text);
    Check(i.errorPos >= 0 && i.errorPos <= static_cast<int>(size) + 1, "integer position", text);

    const planetovka::RealParse r = planetovka::ParseReal(text);
    Check((r.errorPos == 0) == RealGrammar(text), "real grammar", text);
    Check(std::isfinite(r.value), "real value finite", text);
    Check(r.errorPos >= 0 && r.errorPos <= static_cast<int>(size) + 1, "real position", text);
    if (r.errorPos == 0) Check(r.value == std::strtod(text.c_str(), nullptr), "real value", text);
    return 0;
}
