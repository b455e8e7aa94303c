#pragma once

#include "engine/core/Ref.h"
#include "model/player/Goods.h"

namespace paddock {

class Animator;

/// Shows what a claim has granted under a burst of confetti, while the screen's host, the kit's HostHorse, jumps for
/// joy. The host may be missing or gone.
void CelebratePayout(const GoodsList& goods, Ref<Animator> host = {});

/// Opens the details of a reward that has not been granted. The id of a horse names a row of the reward-horse table.
void PreviewReward(const GoodsInfo& reward);

} // namespace paddock
