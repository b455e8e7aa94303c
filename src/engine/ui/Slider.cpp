/*
 * Maps a pointer's place along the track to a value, and the value back to the bar's fill and the
 * knob's anchors. Presses, drags and range changes all pass through SetValue, which limits, shows
 * and announces it.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace paddock {

REGISTER_CLASS(Slider)

void Slider::SetValue(float value) {
    // Rounding comes before the limits, so a bound of 2.5 can still be the value of a whole-number
    // slider.
    value = std::max(mMin, std::min(mMax, mWhole ? std::round(value) : value));
    const bool changed = std::exchange(mValue, value) != value;
    // Shown even when unchanged, because after SetRange the same value may be a different share: 5
    // is half of 0 to 10 but a quarter of 0 to 20.
    ShowValue();
    if (changed) {
        Raise(mChange, GetNode().Name(), value);
        Changed.Emit(value);
    }
}

void Slider::SetRange(float min, float max) {
    mMin = min;
    mMax = max;
    SetValue(mValue);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<Node> track = mKnob ? mKnob->Parent() : &GetNode();
    const std::optional<Vec2> point = ScreenToLocal(*track, event.position);
    if (point && IsInteractable())
        SetValue(Lerp(mMin, mMax, Share(point->x - track->LocalRect().min.x, track->Size().x)));
}

void Slider::ShowValue() const {
    const float share = Share(mValue - mMin, mMax - mMin);
    if (mBar)
        mBar->SetFillAmount(share);
    if (mKnob) {
        const Placement& placement = mKnob->GetPlacement();
        mKnob->SetAnchors({share, placement.anchorMin.y}, {share, placement.anchorMax.y});
    }
}

} // namespace paddock
