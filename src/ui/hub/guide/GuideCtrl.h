#pragma once

#include "framework/CustomBehaviour.h"
#include "ui/hub/guide/GuideItem.h"

namespace paddock {

/// The tutorial steps that take place on one screen, its parent. Every frame it offers them to the `GuideManager`, in
/// order.
class GuideCtrl final : public CustomBehaviour {
private:
    void FrameTick() override;
    void Offer(const GuideItem& item);

    std::vector<GuideItem> mGuideList;

    DESCRIBE(GuideCtrl, CustomBehaviour, mGuideList)
};

} // namespace paddock
