#include "ui/hub/stable/StablePlace.h"

#include "model/horses/Stable.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"

namespace paddock {

void BuyStablePlace(std::function<void()> onAdded) {
    GameFunction::ShowRewardAd(DataConstant::AdsPosition_HorseSlotLock, [onAdded = std::move(onAdded)] {
        ApiHelper::AddMyHorseSlotCount([&onAdded](int code) {
            if (code == ResultCode::kDone)
                onAdded();
        });
    });
}

} // namespace paddock
