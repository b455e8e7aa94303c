/*
 * Writes and draws how far a count has come towards its target, and words the level that a lock
 * waits for.
 */
#include "widgets/Progress.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace paddock {

void ShowCount(Ref<Text> text, std::int64_t count, std::int64_t target) {
    text->SetText(fmt::format("{}/{}", count, target));
}

void ShowShare(Ref<Image> fill, std::int64_t count, std::int64_t target) {
    // The comparison comes first, so 7 of 5 fills the bar to 1 and 0 of 0 never reaches Share.
    fill->SetFillAmount(count >= target ? 1 : Share(static_cast<float>(count), static_cast<float>(target)));
}

void ShowProgress(Ref<Text> text, Ref<Image> fill, std::int64_t count, std::int64_t target) {
    ShowCount(text, count, target);
    ShowShare(fill, count, target);
}

std::string UnlockLevelText(int level) {
    return fmt::format("马场{}级解锁", level);
}

} // namespace paddock
