#include "ui/hub/offers/OfferDialog.h"

#include "model/screens/Navigation.h"

namespace paddock {

REGISTER_CLASS(OfferDialog)

OfferDialog::Action OfferDialog::ActionOf(std::string_view key) const {
    return GetParameter<Action>(key, [] {});
}

void OfferDialog::CloseAnd(const Action& action) {
    if (!GetDestroy())
        Close();
    action();
}

void OfferDialog::CloseAfterAdvert(const std::string& position, Action reward) {
    GameFunction::ShowRewardAd(position, [dialog = Ref<OfferDialog>(this), reward = std::move(reward)] {
        if (dialog)
            dialog->CloseAnd(reward);
        else
            reward();
    });
}

} // namespace paddock
