/*
 * Chains two steps: the request for a place is sent only from the advert's callback, and its
 * result reaches the caller through IfDone.
 */
#include "ui/hub/stable/StablePlace.h"

#include "model/horses/Stable.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "widgets/Answers.h"

namespace paddock {

void BuyStablePlace(std::function<void()> onAdded) {
    GameFunction::ShowRewardAd(DataConstant::AdsPosition_HorseSlotLock,
                               [onAdded = std::move(onAdded)] { ApiHelper::AddMyHorseSlotCount(IfDone(onAdded)); });
}

} // namespace paddock
