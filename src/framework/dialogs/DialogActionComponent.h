#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace paddock {

class Image;

/// A dialog's way in and out: a dark backdrop that fades, and a panel that springs up and shrinks away. Either may be
/// left out. On its way out the dialog takes no touches, so that none of its buttons acts a second time.
class DialogActionComponent final : public Component, public HitFilter {
public:
    void DialogIn();

    /// Blocks input while it plays, then calls back. A second call drops the first one's callback.
    void DialogOut(std::function<void()> cb = {});

    void ClearTween();

private:
    void Start() override;
    void OnDestroy() override;
    bool AcceptsHit(Vec2) const override { return !mHasClosed; }
    void Unblock();

    Ref<Image> mMaskImage;
    Ref<Node> mActionNode;
    Tween mDOFade;
    Tween mDOScale;
    bool mHasClosed = false;
    bool mIsBlocking = false;

    DESCRIBE(DialogActionComponent, Component, mMaskImage, mActionNode)
};

} // namespace paddock
