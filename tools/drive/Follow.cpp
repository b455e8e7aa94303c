#include "drive/Follow.h"

#include "drive/Driver.h"
#include "drive/Hints.h"
#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Hits.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "ui/hub/guide/GuideManager.h"
#include "ui/hub/guide/LeadHand.h"
#include "widgets/GuideHand.h"

namespace paddock::drive {
namespace {

constexpr float kGlanceSeconds = 0.25f;
constexpr double kLongestFollowSeconds = 900;

/// A hint that shows through another screen's backdrop points at nothing of its own.
bool PointsAtItsOwnScreen(const Node& hand, Vec2 tip) {
    const Ref<Node> hit = FrontHitAt(tip);
    const Ref<BaseDialog> screen = hit ? hit->GetAbove<BaseDialog>() : nullptr;
    return screen && hand.IsWithin(screen->GetNode()) && TouchableAbove(*hit);
}

/// The hand that leads on from a task's 前往 lies above every screen, and shows only over a target that takes the tap.
bool IsLeadHand(const Node& hand) {
    const Ref<LeadHand> lead = LeadHand::Instance();
    return lead && hand.IsWithin(lead->GetNode());
}

/// The screen point that the player is being asked to tap.
std::optional<Vec2> Asked() {
    const GuideItem* step = GuideManager::Instance()->GetCurGuideItem();
    if (step &&
        (step->mGuideType == GuideType::Dialogue || step->mClickGuideContineType == GuideContinueType::ClickAll))
        return kScreenRect.Centre();

    for (const Node* node : ShownNodes()) {
        if (!node->TryGet<GuideHand>())
            continue;
        const Vec2 tip = LocalToScreen(*node, {});
        if (step ? node->IsWithin(GuideManager::Instance()->GetNode()) && !IsLeadHand(*node)
                 : IsLeadHand(*node) || PointsAtItsOwnScreen(*node, tip))
            return tip;
    }
    return std::nullopt;
}

bool IsInsideAGroup() {
    return Guide::Instance().IsGuiding() ||
           (RunningManager::Instance()->mIsInited && UserModel::Instance().mGuideGroupID != 0);
}

} // namespace

bool FollowOnce(Driver& driver) {
    const std::optional<Vec2> point = Asked();
    if (point) {
        // What the player is asked about must be there to read.
        if (const std::vector<std::string> hidden = TextsUnderHints(); !hidden.empty())
            throw StepFailure(fmt::format("{}", fmt::join(hidden, "; ")));
        driver.TapAt(FlipY(*point));
    }
    driver.Wait(kGlanceSeconds);
    return point.has_value();
}

void Follow(Driver& driver, float quietSeconds, const std::function<bool()>& enough) {
    const Clock& clock = Clock::Get();
    const double start = clock.UnscaledTime();
    for (double busy = start; clock.UnscaledTime() - busy < quietSeconds && !(enough && enough());) {
        if (FollowOnce(driver) || IsInsideAGroup())
            busy = clock.UnscaledTime();
        if (busy - start > kLongestFollowSeconds) {
            throw StepFailure(fmt::format("still being led after {} s, at step {} of group {}", kLongestFollowSeconds,
                                          UserModel::Instance().mGuideIndexID, UserModel::Instance().mGuideGroupID));
        }
    }
}

} // namespace paddock::drive
