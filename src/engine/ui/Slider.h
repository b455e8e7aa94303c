#pragma once

#include "engine/ui/Control.h"

namespace paddock {

class Image;

/// A value between two bounds, chosen along the node's width. The template's `change` handler is given the value.
class Slider final : public Control, public DragHandler {
public:
    Slider() : Control(false) {}

    Signal<float> Changed;

    float GetValue() const { return mValue; }

    /// Raises the events if that is a change.
    void SetValue(float value);
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Wake() override { ShowValue(); }
    void ShowValue() const;

    float mValue = 0;
    float mMin = 0;
    float mMax = 1;
    bool mWhole = false;

    /// Filled as far as the value.
    Ref<Image> mBar;

    /// Moved along its parent's width.
    Ref<Node> mKnob;
    Handler mChange;

    DESCRIBE(Slider, Control, mValue, mMin, mMax, mWhole, mBar, mKnob, mChange)
};

} // namespace paddock
