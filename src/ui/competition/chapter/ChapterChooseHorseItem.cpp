/*
 * Fills a cell from a horse's uid and opens the stable dialog to swap that horse. The set-up is
 * layered: `InitChooseMacth` calls `InitTrainChoose`, which calls `CommonInit`. A choice made in
 * the dialog comes back through `MatchChooseCallBack`, which sets the cell up again with the tags
 * and callback it has kept, and then tells the owner.
 */
#include "ui/competition/chapter/ChapterChooseHorseItem.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/races/ChapterRace.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/Prices.h"
#include "widgets/ShownNumbers.h"

namespace paddock {

REGISTER_CLASS(ChapterChooseHorseItem)

void ChapterChooseHorseItem::InitChooseMacth(std::int64_t uid, std::vector<std::string> roadTags,
                                             ChooseCallback onChosen) {
    mSignStrs = std::move(roadTags);
    mMathChooseCallBack = std::move(onChosen);
    mIsClick = true;
    InitTrainChoose(uid);
    if (const MyHorsePtr horse = UserModel::Instance().FindHorse(uid)) {
        // Replaces the power `InitTrainChoose` has just shown, so this has to come after that
        // call.
        SetPower(GameFunction::GetHorseFightPower(horse, false, mSignStrs));
        ShowCondition(horse->tiredValue);
    }
}

void ChapterChooseHorseItem::InitTrainChoose(std::int64_t uid) {
    mCurUId = uid;
    const MyHorsePtr horse = UserModel::Instance().FindHorse(uid);
    CommonInit(horse);
    if (horse)
        SetPower(GameFunction::GetHorseFightPower(horse, true));
}

void ChapterChooseHorseItem::CommonInit(const HorsePtr& horse) {
    // Without a horse only the placeholder shows; the icon, badge and frame keep their last
    // pictures under the hidden node.
    mBaseHorseObj->SetActive(horse != nullptr);
    mChooseRemainObj->SetActive(!horse);
    RefreshMood();
    if (!horse)
        return;
    iconWidget->InitHorseIcon(horse);
    ShowQualityBadge(mQualityICon, horse->ID);
    ShowQualityFrame(mQualityFrame, horse->ID);
}

void ChapterChooseHorseItem::SetPower(std::int64_t power) {
    ShowShortNumber(mFightTxt, power);
}

void ChapterChooseHorseItem::ShowCondition(float tiredness) {
    const float boost = ChapterRace::Current().UpHorseMorale;
    // A boost hides the tiredness, so at most one of the two labels shows. Tiredness is rounded
    // up: 12.1 reads as 13%.
    mPiLaoObj->SetActive(tiredness != 0 && boost == 0);
    mPiLaoTxt->SetText(fmt::format("{}%", std::ceil(tiredness)));
    mGuWuObj->SetActive(boost != 0);
    mGuWuTxt->SetText(fmt::format("{}%", GameFunction::WholePercent(boost)));
}

void ChapterChooseHorseItem::ButtonClick() {
    // Only `InitChooseMacth` sets this, so a cell filled by `InitTrainChoose` alone ignores taps.
    if (!mIsClick)
        return;
    AudioManager::PlayDefaultClickSound();
    const ChooseCallback onChosen = WhileAlive([this](std::int64_t uid) { MatchChooseCallBack(uid); });
    Parameters chooser{{"Tille", std::string("Match")},
                       {"IsPvp", mSecondsLeft != nullptr},
                       {"ChooseHorse", HorseUIDs{mCurUId}},
                       {"MatchBy", onChosen},
                       {"signStrs", mSignStrs}};
    // Present only after `SetReadyClock`. Otherwise the chooser gets no time and `IsPvp` is false.
    if (mSecondsLeft) {
        chooser.Set("time", mSecondsLeft());
        chooser.Set("refreshTime", std::function<void(int)>(WhileAlive([this](int seconds) {
                        if (mHandBackTime)
                            mHandBackTime(seconds);
                    })));
    }
    DialogManager::CreateDialog(Constant::StableDialog, std::move(chooser));
}

void ChapterChooseHorseItem::SetReadyClock(std::function<int()> secondsLeft, std::function<void(int)> handBack) {
    mSecondsLeft = std::move(secondsLeft);
    mHandBackTime = std::move(handBack);
}

void ChapterChooseHorseItem::BadMoodClick() {
    DialogManager::CreateDialog(Constant::HorseMoodMsgDialog);
}

void ChapterChooseHorseItem::MatchChooseCallBack(std::int64_t uid) {
    // The local copy keeps the callable alive through the call below, even if the owner sets this
    // cell up again from inside it and so replaces the member.
    const ChooseCallback onChosen = mMathChooseCallBack;
    InitChooseMacth(uid, mSignStrs, onChosen);
    if (onChosen)
        onChosen(uid);
}

} // namespace paddock
