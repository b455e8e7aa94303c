#pragma once

#include <string>
#include <string_view>

/// The one check of every name that a player types. A name is kept without the spaces around it; it must have
/// something left, be drawn by the game's typeface as it was typed, and fit where it is shown.
namespace paddock::Names {

/// In characters. The name fields of the rename dialogs have the same `limit`.
inline constexpr size_t kNickNameLength = 8;
inline constexpr size_t kHorseNameLength = 6;

struct Verdict {
    /// The name to keep: what was typed, less the spaces around it.
    std::string name;
    /// Why it cannot be kept; empty when it can.
    std::string refusal;

    bool IsAccepted() const { return refusal.empty(); }
};

/// `typed` less every kind of space and of invisible character at either end.
std::string Trimmed(std::string_view typed);

/// The same refusal always has the same tip, whichever name is asked for.
Verdict Check(std::string_view typed, size_t maxLength);

/// "名字最多八个字", for a field that has cut what was typed.
std::string TooLongTip(size_t maxLength);

} // namespace paddock::Names
