#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"

namespace paddock {

class Animator;

/// Shows an effect and plays one of its clips once. A missing clip is logged and counts as played, so that a tool
/// waiting for it goes on.
void PlayClip(const Ref<Animator>& effect, std::string_view clip, std::function<void()> finished = {});

} // namespace paddock
