#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"
#include "model/player/Goods.h"

namespace paddock {

/// Asks whether an unlike pair is to breed as it is ("One"), with a ticket ("Two") or not at all ("Three").
/// "BreedPrompt" lists the three actions, any of which may be empty.
class BreederPromptDialog final : public BaseDialog {
    using Action = std::function<void()>;

    void Start() override {
        const auto actions = GetParameter("BreedPrompt", std::vector<Action>());
        if (actions.empty())
            return;
        OneCallBack = actions.at(0);
        TwoCallBack = actions.at(1);
        ThreeCallBack = actions.at(2);

        const std::int64_t tickets = UserModel::Instance().GetPropCount(Constant::Ticket_Wenyu);
        mIsHasProp = tickets > 0;
        mButton->SetSprite(mSprite.at(mIsHasProp ? 0 : 1));
        mWenYu->SetNumber(tickets);
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "One")
            Answer(OneCallBack);
        else if (name == "Two" && !ApiHelper::PropsIsEnough(Constant::Ticket_Wenyu, -1, true))
            return; // The breeding would refuse it too; the question stays for another answer.
        else if (name == "Two")
            Answer(TwoCallBack);
        else if (name == "Three")
            Answer(ThreeCallBack);
    }

    void Answer(const Action& action) {
        if (action)
            action();
        Close();
    }

    Ref<Image> mButton;
    /// The ticket button with tickets, and without.
    std::vector<SpritePtr> mSprite;
    Ref<Text> mWenYu;

    Action OneCallBack, TwoCallBack, ThreeCallBack;
    bool mIsHasProp = false;

    DESCRIBE(BreederPromptDialog, BaseDialog, mButton, mSprite, mWenYu, ButtonClick)
};

REGISTER_CLASS(BreederPromptDialog)

} // namespace paddock
