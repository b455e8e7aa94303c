/*
 * Starts effect clips for the care tools and keeps their callbacks running.
 */
#include "ui/training/care/CareSession.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace paddock {

void PlayClip(const Ref<Animator>& effect, std::string_view clip, std::function<void()> finished) {
    if (!effect || !effect->HasState(clip)) {
        Log::Error("the care screen has no clip \"{}\"", clip);
        // Runs before PlayClip returns, so callers must have their state ready before the call.
        if (finished)
            finished();
        return;
    }
    effect->GetNode().SetActive(true);
    effect->Restart(clip, std::move(finished));
}

} // namespace paddock
