/*
 * Shows one talent on a chip and tells a tap from a long press. Pointer down and up go through
 * TimePress, which notes the time, and FrameTick opens the tip once the press has lasted longer
 * than mPing. ButtonClick runs the stored callback if InitTalent was given one, and otherwise
 * opens the same tip from mTalentInfo.
 */
#include "widgets/HorseTalentWidget.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "widgets/Cells.h"

namespace paddock {

REGISTER_CLASS(HorseTalentWidget)

void HorseTalentWidget::InitTalent(const TalentPtr& talent, ChooseCallback onChosen) {
    const Static_Talent_t* row = talent ? StaticDataInterface::Talent.GetTalent(talent->talentID) : nullptr;
    if (!row)
        return;
    // Also clears an earlier action: a chip filled again without one goes back to opening the tip
    // on a tap.
    mChooseTalentCallBack = std::move(onChosen);
    mTalentNameTxt->SetText(row->Name);
    mTalentInfo = talent;
    if (mSignImg)
        mSignImg->GetNode().SetActive(false);
    EngineHelper::UpdateSprite(mLevelBgPath + std::to_string(talent->talentLevel), mLevelBgImg);
}

void HorseTalentWidget::SetLight(bool isLit) {
    mLightObj->SetActive(isLit);
    if (mNotInEffectObj)
        mNotInEffectObj->SetActive(false);
}

void HorseTalentWidget::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // Works on a copy, so the callback may call InitTalent on this chip and replace the member
    // while it runs. The talent's ID is copied for the same reason.
    if (const ChooseCallback choose = mChooseTalentCallBack) {
        SetLight(true);
        choose(std::string(HorseTalentID()));
    } else {
        OpenTip();
    }
}

void HorseTalentWidget::FrameTick() {
    CustomBehaviour::FrameTick();
    if (mIsStartDown && Clock::Get().Time() - mLastTime > mPing) {
        // Cleared so that one press opens the tip once, not again on the frames that follow while
        // the finger stays down.
        mIsStartDown = false;
        OpenTip();
    }
}

void HorseTalentWidget::TimePress(bool isDown) {
    mIsStartDown = isDown;
    mLastTime = Clock::Get().Time();
}

// A long press that ends as the tip opens is also a tap, and the tip holds a chip of its own.
void HorseTalentWidget::OpenTip() const {
    if (!DialogManager::IsDialogExist(Constant::TalentTipDialog))
        DialogManager::CreateDialog(Constant::TalentTipDialog, {{"TalentTip", mTalentInfo}});
}

void ShowTalents(const std::vector<Ref<HorseTalentWidget>>& chips, const std::vector<TalentPtr>& talents) {
    ShowEach(chips, talents, [](HorseTalentWidget& chip, const TalentPtr& talent) { chip.InitTalent(talent); });
}

} // namespace paddock
