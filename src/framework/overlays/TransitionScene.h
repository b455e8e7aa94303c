#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "framework/SingleInstance.h"

namespace paddock {

class Graphic;

/// The cover that hides the screen, and takes its input, while one scene replaces another. Each operation stops the
/// one before, whose callback then never runs.
class TransitionScene final : public Component, public SingleInstance<TransitionScene> {
public:
    /// Covers the screen at once.
    void ShowMask();

    /// Covers the screen, then uncovers it through a hole that grows from the middle.
    void DoMaskOut(std::function<void()> callBack = {});

    /// Covers the screen, then fades the cover away.
    void DoFadeOut();

    void Clear() { mTween.Kill(); }
    bool IsUp() const { return mCutTranf->IsActive(); }

private:
    void Wake() override { BecomeInstance(); }

    /// The hole. The cover lies below it in the tree, so hiding it hides both.
    Ref<Node> mCutTranf;
    Ref<Graphic> mImage;
    Tween mTween;

    DESCRIBE(TransitionScene, Component, mCutTranf, mImage)
};

} // namespace paddock
