#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

namespace paddock {

/// What a game command answers as the first argument of its callback. Commands run to their end inside the call,
/// and every callback may be left empty.
namespace ResultCode {
inline constexpr int kDone = 0;
/// As a rule a tip has told the player why.
inline constexpr int kRefused = 10;
inline constexpr int kBookCoinsShort = 11;
inline constexpr int kBookGoldShort = 12;
inline constexpr int kTeamHorseMissing = 13;
/// The farm could not be saved, so a race that a crash must not undo was not started, and what it took came back.
inline constexpr int kNotSaved = 14;
/// The screen may offer more gold for an advert.
inline constexpr int kGoldShort = 10001;

/// Every code above, each of which a screen tells from the others; a new code is listed here too.
inline constexpr int kAll[] = {kDone, kRefused, kBookCoinsShort, kBookGoldShort, kTeamHorseMissing, kGoldShort};

consteval bool AreDistinct() {
    for (size_t i = 0; i < std::size(kAll); ++i)
        for (size_t j = i + 1; j < std::size(kAll); ++j)
            if (kAll[i] == kAll[j])
                return false;
    return true;
}
static_assert(AreDistinct(), "two result codes share a number");
} // namespace ResultCode

/// A command's query form: what it would answer now, and the tip that a refusal shows. A screen that must know before
/// it acts (before an advert or an animation) asks this, and the command refuses by the same verdict.
struct Verdict {
    int code = ResultCode::kDone;
    std::string tip;

    bool IsDone() const { return code == ResultCode::kDone; }
};

using CodeCallback = std::function<void(int code)>;
using NumberCallback = std::function<void(int code, std::int64_t number)>;
using FlagCallback = std::function<void(int code, bool flag)>;

} // namespace paddock
