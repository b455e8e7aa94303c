/*
 * Carries out the closing, advert and jump steps that the offer dialogs share, taking the
 * follow-up actions from the opener's parameters.
 */
#include "ui/hub/offers/OfferDialog.h"

#include "engine/scene/Node.h"
#include "framework/dialogs/DialogManager.h"
#include "model/screens/Navigation.h"

namespace paddock {

REGISTER_CLASS(OfferDialog)

OfferDialog::Action OfferDialog::ActionOf(std::string_view key) const {
    return GetParameter<Action>(key, [] {});
}

void OfferDialog::CloseAnd(const Action& action) {
    // The dialog may already be on its way out when an advert ends, so it is not closed twice; the
    // action runs either way.
    if (!GetDestroy())
        Close();
    action();
}

void OfferDialog::CloseAfterAdvert(const std::string& position, Action reward) {
    // The Ref is tested when the advert ends, and both branches run the reward exactly once.
    GameFunction::ShowRewardAd(position, [dialog = Ref<OfferDialog>(this), reward = std::move(reward)] {
        if (dialog)
            dialog->CloseAnd(reward);
        else
            reward();
    });
}

void OfferDialog::JumpUnlessCovered(const Node& cover, TaskType place, std::string_view tip) const {
    if (cover.IsActive())
        DialogManager::AddTipDialog(tip);
    else
        Jump(place);
}

void OfferDialog::Jump(TaskType place) const {
    ActionOf("ResetPos")();
    GameFunction::JumpScene(place, 1);
}

} // namespace paddock
