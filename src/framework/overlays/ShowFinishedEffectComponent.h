#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/SingleInstance.h"

namespace paddock {

class Animator;
class Text;

/// The banner that announces a finished main task, in whatever scene it is finished.
class ShowFinishedEffectComponent final : public Component, public SingleInstance<ShowFinishedEffectComponent> {
public:
    /// Plays the banner from its beginning. Does nothing where there is no banner.
    static void ShowEffect(std::string_view text);

private:
    void Wake() override { BecomeInstance(); }

    Ref<Animator> mEffectAnim;
    Ref<Text> mText;

    DESCRIBE(ShowFinishedEffectComponent, Component, mEffectAnim, mText)
};

} // namespace paddock
