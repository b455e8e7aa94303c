/*
 * Places a hand at a hint's position and takes it away at the next pointer release, with the
 * stored item marking that a hint is running.
 */
#include "ui/hub/guide/SoftGuide.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "widgets/GuideHand.h"

namespace paddock {

REGISTER_CLASS(UnforceGuideItem)
REGISTER_CLASS(GuideUnforceNode)
REGISTER_CLASS(UnforceGuideCtrl)

void GuideUnforceNode::Init(const UnforceGuideItem& item) {
    if (!item.mPositionObj) {
        Log::Warning("软引导未设置显示位置");
        return;
    }
    mGuideItem = item;
    GetNode().SetActive(true);
    mHand->StartClickGuideByPos(item.mPositionObj->Position());
}

void GuideUnforceNode::StopGuide() {
    // Emptying the item first makes a release with no hint running do nothing.
    if (!std::exchange(mGuideItem, std::nullopt))
        return;
    mHand->EndGuide();
    GetNode().SetActive(false);
}

void GuideUnforceNode::Update() {
    if (Input::WasPointerReleased())
        StopGuide();
}

} // namespace paddock
