/*
 * Keeps the gold, the book coins and the account level on screen in step with the player's data by
 * redrawing them on messages. Start subscribes first and then draws once: the purses for every
 * instance, the level only where its node is set. Clicks are told apart by the button's name and
 * open dialogs.
 */
#include "ui/hub/home/HeadWidget.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/overlays/ShowRewardComponent.h"
#include "model/UserModel.h"
#include "model/tasks/Tasks.h"
#include "widgets/Prices.h"

namespace paddock {

REGISTER_CLASS(HeadWidget)

void HeadWidget::Start() {
    Listen(Constant::MSG_UPDATE_PROPS, [this] { UpdatePurses(); });
    ShowRewardComponent::GoldLanded().Connect(*this, [this] { UpdatePurses(); });
    UpdatePurses();
    // Without the level's node the bar has only purses. Returning here leaves the level's
    // listeners unmade, so UpdateAccountLevel never runs and the level's text, images and markers
    // may stay unset.
    if (!mAccountLevelObj)
        return;
    Listen(Constant::MSG_NOTIFY_UPDATE_ACCOUNT_LEVEL, [this] { UpdateAccountLevel(); });
    Listen(Constant::MSG_NOTIFY_SHOW_HORSELEVEL, [this] { mAccountLevelObj->SetActive(true); });
    Listen(Constant::MSG_NOTIFY_HIDE_HORSELEVEL, [this] { mAccountLevelObj->SetActive(false); });
    UpdateAccountLevel();
}

void HeadWidget::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "setting")
        DialogManager::CreateDialog(Constant::SetUpDialog);
    else if (name == "accountLevel")
        DialogManager::CreateDialog(Constant::RacetrackInfoDialog);
}

// The gold counts up as its coins land.
void HeadWidget::UpdatePurses() {
    // Gold still in flight is already counted in PlayerGold(), so it is taken off: with 500 owned
    // and 200 in flight the text reads 300, and it reaches 500 as the landings redraw it.
    ShowShortNumber(mGoldTxt, PlayerGold() - ShowRewardComponent::GoldOnItsWay());
    UpdateBookCoin();
}

void HeadWidget::UpdateBookCoin() {
    mBookCoinTxt->SetNumber(UserModel::Instance().GetPropCount(Constant::BookCoin_ID));
}

void HeadWidget::UpdateAccountLevel() {
    const int level = UserModel::Instance().mAccountLevel;
    mAccountLevelTxt->SetNumber(level);

    const Static_MainLevel_t* row = StaticDataInterface::MainLevel.GetMainLevel(level);
    const bool canRise = GameFunction::CanReceiveAccountTaskReward().IsDone();
    for (const Ref<Node>& marker : mLevelUpObjs)
        marker->SetActive(canRise);
    // A level without a row keeps the flag it had, while the number and the markers above are
    // already up to date.
    if (!row)
        return;

    const std::string flag = mLevelFlagPath + row->LevelIcon;
    EngineHelper::UpdateSprite(flag + ".png", mLevelImg, true);
    EngineHelper::UpdateSprite(flag + "_light.png", mLevelLightImg, true);
}

} // namespace paddock
