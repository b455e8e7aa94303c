#pragma once

#include <string_view>

#include "framework/SingleInstance.h"
#include "framework/overlays/RisingLabels.h"

namespace paddock {

/// Shows short texts over everything else. Ask for them through `DialogManager`.
class TipComponent final : public Component, public SingleInstance<TipComponent> {
public:
    static Ref<TipComponent> GetInstance() { return Instance(); }

    /// A tip that floats up, pushing earlier ones ahead of it.
    void AddTip(std::string_view content);

    /// A tip that pops up in the middle, in place of any earlier one.
    void ShowTip(std::string_view content);

private:
    void Wake() override { BecomeInstance(); }
    void Update() override { mTipTemplateObjects.Advance(*mTipTemplate); }

    Ref<Node> mTipTemplate;
    RisingLabels mTipTemplateObjects;
    Ref<Node> mTip;
    Ref<Node> mShownTip;

    DESCRIBE(TipComponent, Component, mTipTemplate, mTip)
};

} // namespace paddock
