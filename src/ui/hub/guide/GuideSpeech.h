#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace paddock {

class Graphic;
class Group;
class Text;

/// The guide's full speech, over a backdrop that is tapped to go on.
class GuideDialogue final : public Component {
public:
    void Init(std::string_view text, Vec2 position, bool darken);
    void Close();

    /// Shown, and not yet closing.
    bool IsVailed() const { return mIsVailed; }

private:
    Ref<Text> mText;
    Ref<Node> mRootAnimator;
    Ref<Graphic> mMask;
    Tween mTween;
    bool mIsVailed = false;

    DESCRIBE(GuideDialogue, Component, mText, mRootAnimator, mMask)
};

/// The line that the guide says beside a step's target.
class TipCtrl final : public Component {
public:
    /// An empty text hides the tip.
    void Init(std::string_view text, Vec2 position);
    void Close();

    bool IsVailed() const { return mIsVailed; }

private:
    Ref<Text> mText;
    Ref<Group> mBg;
    Ref<Node> mFace;
    Tween mTween;
    bool mIsVailed = false;
    /// The bubble's height as it is made, which is enough for the longest words.
    float mFullHeight = 0;

    DESCRIBE(TipCtrl, Component, mText, mBg, mFace)
};

} // namespace paddock
