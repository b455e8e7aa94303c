/*
 * Sets up one step's icon from the maintenance table, then switches its highlight, connector and
 * visibility on request.
 */
#include "ui/training/care/RepaireTitleItem.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/helpers/EngineHelper.h"

namespace paddock {

REGISTER_CLASS(RepaireTitleItem)

void RepaireTitleItem::Init(MaintainType maintainType) {
    mCurMaintainType = maintainType;
    // The literal 0 is an int, so this picks the overload that empties the connector; a bool would
    // pick the one that shows or hides it.
    SetSlider(0);
    if (const Static_Maintenance_t* row = StaticDataInterface::Maintenance.GetData(static_cast<int>(maintainType)))
        EngineHelper::UpdateSprite(mIconPath + row->Icon, mContentImg, true);
}

void RepaireTitleItem::SetLight(MaintainType maintainType) const {
    mLightObj->SetActive(maintainType == mCurMaintainType);
}

void RepaireTitleItem::SetSlider(int fill) const {
    mSliderImg->SetFillAmount(static_cast<float>(fill));
}

void RepaireTitleItem::SetSlider(bool shown) const {
    mSliderObj->SetActive(shown);
}

void RepaireTitleItem::SetActive(bool shown) const {
    GetNode().SetActive(shown);
}

} // namespace paddock
