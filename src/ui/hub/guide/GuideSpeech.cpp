#include "ui/hub/guide/GuideSpeech.h"

#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace paddock {
namespace {

constexpr float kBackdropAlpha = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kCloseDelay = 0.05f;
/// Above and below the tip's lines, within its bubble.
constexpr float kTipPadding = 56;

template <class Fading>
Tween FadeAndHide(Fading& fading, Node& node) {
    return TweenFade(fading, 0, kFadeSeconds).SetDelay(kCloseDelay).OnComplete([&node] { node.SetActive(false); });
}

} // namespace

REGISTER_CLASS(GuideDialogue)
REGISTER_CLASS(TipCtrl)

void GuideDialogue::Init(std::string_view text, Vec2 position, bool darken) {
    mTween.Kill();
    GetNode().SetActive(true);
    mIsVailed = true;
    mText->SetText(text);
    mRootAnimator->SetLocalPosition({position, 0});
    mRootAnimator->SetActive(true);
    mMask->SetAlpha(darken ? kBackdropAlpha : 0);
}

void GuideDialogue::Close() {
    if (!std::exchange(mIsVailed, false))
        return;
    mRootAnimator->SetActive(false);
    mTween = FadeAndHide(*mMask, GetNode());
}

void TipCtrl::Init(std::string_view text, Vec2 position) {
    mTween.Kill();
    mIsVailed = !text.empty();
    GetNode().SetActive(mIsVailed);
    if (!mIsVailed)
        return;
    mText->SetText(text);
    // The bubble is no taller than its words, so that it hides as little of the screen as it can.
    if (mFullHeight == 0)
        mFullHeight = GetNode().Size().y;
    const float height = std::min(mText->PreferredSize().y + kTipPadding, mFullHeight);
    GetNode().SetSize({GetNode().Size().x, height});
    mFace->SetScale(height / mFullHeight);
    // Where it is placed next is measured at once.
    Arranger::SettleAll();
    GetNode().SetLocalPosition({position, 0});
    mTween = TweenFade(*mBg, 1, kFadeSeconds);
}

void TipCtrl::Close() {
    if (!std::exchange(mIsVailed, false))
        return;
    mTween.Kill();
    mTween = FadeAndHide(*mBg, GetNode());
}

} // namespace paddock
