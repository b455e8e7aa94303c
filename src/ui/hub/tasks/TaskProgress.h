#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace paddock {

class Image;
class Text;

/// Writes "count/target" and fills the bar by as much.
void ShowTaskProgress(Ref<Text> text, Ref<Image> fill, std::int64_t count, std::int64_t target);

} // namespace paddock
