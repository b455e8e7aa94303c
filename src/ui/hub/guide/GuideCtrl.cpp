#include "ui/hub/guide/GuideCtrl.h"

#include "StaticData/GuideTable.h"
#include "engine/scene/Node.h"
#include "framework/settings/GameSettings.h"
#include "ui/hub/guide/GuideManager.h"

namespace paddock {
namespace {

/// A later step that may open its group waits so long, to let another screen offer the group's first.
constexpr float kLateOpenerDelay = 0.05f;

} // namespace

REGISTER_CLASS(GuideCtrl)

void GuideCtrl::FrameTick() {
    CustomBehaviour::FrameTick();
    if (GameSettings::Instance().GAME_GUIDE_OFF || !GuideManager::Instance())
        return;
    for (const GuideItem& item : mGuideList) {
        if (!GuideManager::Instance()->CheckGuide(item))
            continue;
        if (item.GuideData()->IsBegin && item.GuideData()->Index != 1)
            StartSchedulerOnce([this, &item] { Offer(item); }, kLateOpenerDelay);
        else
            Offer(item);
    }
}

void GuideCtrl::Offer(const GuideItem& item) {
    const Ref<GuideManager> manager = GuideManager::Instance();
    Node& screen = *GetNode().Parent();
    if (manager && manager->CheckGuide(item) && manager->CanInterrupt(item, screen))
        manager->AddGuide(item, screen);
}

} // namespace paddock
