/*
 * Answers from the environment whether shortcuts are off, names them, and holds the one tally of
 * their use.
 */
#include "engine/render/Shortcuts.h"

#include <cstdlib>

namespace paddock {

bool IsDrawnWhole() {
    static const bool isWhole = [] {
        const char* value = std::getenv("PADDOCK_DRAW_WHOLE");
        return value && std::string_view(value) == "1";
    }();
    return isWhole;
}

std::string_view NameOf(Shortcut shortcut) {
    // The names stand in the enum's order; one too few would still compile and leave the last name
    // empty.
    constexpr std::array<std::string_view, static_cast<std::size_t>(Shortcut::kCount)> kNames{
        "kept drawing",   "changed areas",  "kept picture",   "kept underlay", "partial present", "cover watch",
        "texture budget", "smaller copies", "largest let go", "pieces",        "figure batch",
    };
    return kNames[static_cast<std::size_t>(shortcut)];
}

ShortcutTally& ShortcutTally::Instance() {
    static ShortcutTally tally;
    return tally;
}

} // namespace paddock
