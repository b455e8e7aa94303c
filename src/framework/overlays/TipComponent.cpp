/*
 * Offers two kinds of tip, each a copy of its own template. Rising tips are handed to
 * `RisingLabels`, which `Update` advances and which destroys them at their limit. The centred tip
 * runs on a tween sequence, and `mShownTip` remembers it so that the next one can replace it.
 */
#include "framework/overlays/TipComponent.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace paddock {

REGISTER_CLASS(TipComponent)

namespace {

constexpr Vec3 kRisingTipStart{0, 200, 0};
constexpr float kCentredTipStartScale = 1.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kHoldSeconds = 1;
constexpr float kFadeSeconds = 0.2f;

} // namespace

void TipComponent::AddTip(std::string_view content) {
    Node& tip = *Instantiate(*mTipTemplate, &GetNode());
    tip.SetScale(1);
    tip.SetLocalPosition(kRisingTipStart);
    tip.Find("TextTip")->Get<Text>()->SetText(content);
    tip.SetActive(true);
    // Comes after the positioning, because `Add` works out from it how far to push the older tips.
    mTipTemplateObjects.Add(tip, *mTipTemplate);
}

void TipComponent::ShowTip(std::string_view content) {
    // The reference is null before the first tip and again once a tip has destroyed itself.
    if (mShownTip)
        mShownTip->Destroy();
    mShownTip = Instantiate(*mTip, &GetNode());

    Node& tip = *mShownTip;
    Text& text = *tip.Get<Text>();
    tip.SetScale(kCentredTipStartScale);
    text.SetText(content);
    tip.SetActive(true);
    // Lasts 0.2 + 1 + 0.2 = 1.4 seconds in all.
    Sequence(tip)
        .Append(TweenScale(tip, 1.0f, kPopSeconds))
        .AppendInterval(kHoldSeconds)
        .Append(TweenFade(text, 0, kFadeSeconds))
        .OnComplete([&tip] { tip.Destroy(); });
}

} // namespace paddock
