/*
 * Presents rewards: those just granted, with a dialog, a cheering host and confetti, and those
 * still to come, with a details dialog chosen by their type.
 */
#include "ui/hub/rewards/Payout.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "model/horses/RewardHorses.h"
#include "model/screens/Navigation.h"

namespace paddock {

void CelebratePayout(const GoodsList& goods, Ref<Animator> host) {
    if (goods.empty())
        return;
    GameFunction::OpenRewardDialog(goods);
    if (host)
        host->Restart("Cheer");

    // It belongs to the scene, since the screen that paid may close at once.
    const Ref<Node> confetti = Instantiate("Common/Prefab/Confetti");
    // The confetti removes itself when its animation ends, so callers have nothing to clean up.
    confetti->Get<Animator>()->Restart("Burst", [confetti] { confetti->Destroy(); });
}

// Types other than props and horses open nothing, and neither does a horse whose id has no entry.
void PreviewReward(const GoodsInfo& reward) {
    if (reward.type == GoodsType::Props) {
        GameFunction::OpenPropInfoDaialog(reward);
    } else if (reward.type == GoodsType::Horse) {
        if (const HorsePtr horse = GameFunction::GetRewardHorseInfo(reward.ID))
            GameFunction::OpenHorseInfoDialog(horse);
    }
}

} // namespace paddock
