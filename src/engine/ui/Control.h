#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Pointer.h"

namespace paddock {

/// What buttons, switches, sliders and input fields share. One that is not interactable looks dull and still stops
/// the pointer. Dipping changes only how it is drawn, so the node's scale stays free for tweens.
class Control : public DrawScope, public PressHandler {
public:
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    bool IsPressed() const { return mPressed; }

    void OnPointerDown(const PointerEvent&) override { mPressed = mInteractable; }
    void OnPointerUp(const PointerEvent&) override { mPressed = false; }

    float ScopeZoom() const override;
    float ScopeBrightness() const override;

protected:
    explicit Control(bool dips) : mDips(dips) {}

    void OnDisable() override { mPressed = false; }

    /// Calls a template's handler with the node, `value`, and `name`.
    void Raise(const Handler& handler, std::string name, float value) const;

private:
    bool mInteractable = true;
    bool mDips;
    bool mPressed = false;

    DESCRIBE(Control, DrawScope, mInteractable, mDips)
};

} // namespace paddock
