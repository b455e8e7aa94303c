#pragma once

#include "engine/ui/Control.h"

namespace paddock {

/// Is on or off, and changes with a tap. The template's `change` handler is given the state as a bool, or the node's
/// name as text.
class Switch final : public Control, public ClickHandler {
public:
    Switch() : Control(true) {}

    Signal<bool> Changed;

    bool IsOn() const { return mOn; }

    /// Raises the events if that is a change.
    void SetOn(bool on) { Set(on, true); }
    void SetOnQuietly(bool on) { Set(on, false); }

    void OnClick(const PointerEvent&) override;

private:
    void Wake() override { ShowState(); }
    void Set(bool on, bool raise);
    void ShowState() const;

    bool mOn = false;
    Ref<Node> mOnMark;
    Ref<Node> mOffMark;
    Handler mChange;

    DESCRIBE(Switch, Control, mOn, mOnMark, mOffMark, mChange)
};

/// Of the switches below its node, at most one is on.
class SwitchGroup final : public Component {
public:
    /// Whether a tap on the one that is on turns it off.
    bool AllowsNone() const { return mAllowNone; }

private:
    bool mAllowNone = false;

    DESCRIBE(SwitchGroup, Component, mAllowNone)
};

} // namespace paddock
