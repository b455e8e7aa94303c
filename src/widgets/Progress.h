#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace paddock {

class Image;
class Text;

/// Writes "count/target".
void ShowCount(Ref<Text> text, std::int64_t count, std::int64_t target);

/// Fills a bar as far as the count has come. A target of 0 has been reached.
void ShowShare(Ref<Image> fill, std::int64_t count, std::int64_t target);

/// Both at once, for the kit's Bar.
void ShowProgress(Ref<Text> text, Ref<Image> fill, std::int64_t count, std::int64_t target);

/// What a lock says that opens at that account level.
std::string UnlockLevelText(int level);

} // namespace paddock
