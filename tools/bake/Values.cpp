/*
 * Fills the `{...}` places of a sheet's text with named values or the results of sums. Fill tries
 * the inside as a name first and otherwise passes it to Calculate, which puts values in place of
 * names and leaves the arithmetic to muParser. Parser and known results are kept for each thread,
 * so no lock is needed.
 */
#include "bake/Values.h"

#include <fmt/format.h>
#include <muParser.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace paddock::bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";

/// A number in 0..1 that looks random and is the same on every bake.
double Noise(double seed) {
    // Seeds are rounded to thousandths, so 1 and 1.0004 give the same number. The top 24 bits are
    // divided by 2 to the 24th, so 1 itself is never reached.
    auto bits = static_cast<uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>(bits >> 40) / (1 << 24);
}

mu::Parser MakeParser() {
    mu::Parser parser;
    parser.DefineFun("sin", +[](double degrees) { return std::sin(degrees * kRadiansPerDegree); });
    parser.DefineFun("cos", +[](double degrees) { return std::cos(degrees * kRadiansPerDegree); });
    parser.DefineFun("floor", +[](double value) { return std::floor(value); });
    // The result takes the sign of `value`: mod(-1, 3) is -1.
    parser.DefineFun("mod", +[](double value, double by) { return std::fmod(value, by); });
    parser.DefineFun("noise", Noise);
    return parser;
}

} // namespace

// The end must be reached, so "12px" fails, as do empty text, leading blanks and a plus sign.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

const std::string* Values::Find(std::string_view name) const {
    if (const auto found = mValues.find(name); found != mValues.end()) {
        return &found->second;
    }
    return mOuter != nullptr ? mOuter->Find(name) : nullptr;
}

// A named value goes in as it stands, without being filled again; a sum is rounded to three
// decimals, so {1/3} gives 0.333.
std::string Values::Fill(std::string_view text) const {
    std::string filled;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("a { is never closed");
        }
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const std::string* value = Find(inside);
        filled += text.substr(0, open);
        // Adding zero turns -0 into 0.
        filled += value != nullptr ? *value : fmt::format("{}", std::round(Calculate(inside) * 1000) / 1000 + 0.0);
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

double Values::Calculate(std::string_view expression) const {
    std::string numeric;
    for (size_t at = 0; at < expression.size();) {
        // An operator is no name letter, so the search stops where it began; at + 1 still moves on
        // by one character.
        const size_t end =
            std::max(at + 1, std::min(expression.size(), expression.find_first_not_of(kNameLetters, at)));
        const std::string_view word = expression.substr(at, end - at);
        const std::string* value = Find(word);
        // Brackets keep a value whole: with w as "2+3", w*2 becomes (2+3)*2 = 10 and not 8. Words
        // without a value, such as sin or 10, pass unchanged.
        numeric += value != nullptr ? "(" + *value + ")" : std::string(word);
        at = end;
    }

    // Families repeat the same few sums, and the parser is slow to start on each.
    thread_local std::map<std::string, double> known;
    thread_local mu::Parser parser = MakeParser();
    // The key is the text after values went in, so the same sum with other values is not mistaken
    // for it.
    if (const auto found = known.find(numeric); found != known.end()) {
        return found->second;
    }
    try {
        parser.SetExpr(numeric);
        // The right side is evaluated first, so a sum that fails leaves no entry behind.
        return known[numeric] = parser.Eval();
    } catch (const mu::Parser::exception_type& error) {
        throw std::invalid_argument(fmt::format("{{{}}} is no known name or sum: {}", expression, error.GetMsg()));
    }
}

} // namespace paddock::bake
