/*
 * Shows progress both as text and as a bar.
 */
#include "ui/hub/tasks/TaskProgress.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace paddock {

void ShowTaskProgress(Ref<Text> text, Ref<Image> fill, std::int64_t count, std::int64_t target) {
    text->SetText(fmt::format("{}/{}", count, target));
    // A target of zero or less gives a full bar instead of a division by zero.
    fill->SetFillAmount(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1);
}

} // namespace paddock
