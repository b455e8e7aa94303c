/*
 * Writes the text behind a fixed prefix and restarts the animation, so a call during a running
 * banner replaces its text and begins it again.
 */
#include "framework/overlays/ShowFinishedEffectComponent.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace paddock {

REGISTER_CLASS(ShowFinishedEffectComponent)

void ShowFinishedEffectComponent::ShowEffect(std::string_view text) {
    if (const auto banner = Instance()) {
        banner->mText->SetText(std::string("完成主线：").append(text));
        banner->mEffectAnim->Restart("Show");
    }
}

} // namespace paddock
