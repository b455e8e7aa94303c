#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

namespace paddock {

/// A button that acts while it is held. The template's `press` handler is given the node's name as the pointer goes
/// down, and `release` is given `releaseArgument` as it comes up again, wherever that is.
class HoldButton final : public Control, public ClickHandler {
public:
    HoldButton() : Control(true) {}

    void OnPointerDown(const PointerEvent& event) override {
        Control::OnPointerDown(event);
        if (IsInteractable())
            Raise(mPress, GetNode().Name(), 1);
    }

    void OnPointerUp(const PointerEvent& event) override {
        Control::OnPointerUp(event);
        Raise(mRelease, mReleaseArgument, 0);
    }

    /// Keeps the click from whatever the button stands on.
    void OnClick(const PointerEvent&) override {}

private:
    Handler mPress;
    Handler mRelease;
    std::string mReleaseArgument;

    DESCRIBE(HoldButton, Control, mPress, mRelease, mReleaseArgument)
};

REGISTER_CLASS(HoldButton)

} // namespace paddock
