/*
 * Offers the talents of one horse as a row of widgets and sends the chosen one to be raised or
 * forgotten. Start takes the horse and the mode from the dialog's parameters, and ShowChoices
 * fills the widgets. A pick returns through ChooseTalentCallBack, which keeps its id in mTalentId.
 * ButtonClick sends that id together with mHorseUId, and both commands end in the callback that
 * CloseWith builds.
 */
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/horses/Stable.h"
#include "widgets/Answers.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/HorseTalentWidget.h"

namespace paddock {

/// Lets the player pick one of a horse's talents, to raise it or, when "UpOrThrow" is false, to forget it.
class UpTalentDialog final : public BaseDialog {
    void Start() override {
        mHorseUId = GetParameter<std::int64_t>("horseUid");
        const MyHorsePtr horse = UserModel::Instance().FindHorse(mHorseUId);
        if (!horse)
            return Log::Error("MyHorseInfo中不存在UID:{}", mHorseUId);

        const bool isUpgrade = GetParameter<bool>("UpOrThrow");
        mUpObj->SetActive(isUpgrade);
        mThrowObj->SetActive(!isUpgrade);
        mHorseObj->SetActive(true);
        mHorseIcon->InitHorseIcon(horse);
        mNameTxt->SetText(HorseNameOf(*horse));
        ShowQualityBadge(mQualityImg, horse->ID);
        ShowChoices(*horse, isUpgrade);
        ChooseTalentCallBack(mHorseTalentWidgets.at(0)->HorseTalentID());
    }

    void ShowChoices(const MyHorseInfo& horse, bool isUpgrade) {
        const std::vector<TalentPtr>& talents = horse.talentInfos;
        for (size_t i = 0; i < mHorseTalentWidgets.size(); ++i) {
            HorseTalentWidget& chip = *mHorseTalentWidgets[i];
            // The size check comes first, so talents[i] is not read past the end: with 2 talents
            // and 4 widgets, widgets 2 and 3 are hidden. Forgetting offers every talent that has a
            // widget, while raising asks for each whether it can go up.
            const bool isChoice =
                i < talents.size() &&
                (!isUpgrade || GameFunction::CanUpLevelHorseTalent(horse.UID, talents[i]->talentID).IsDone());
            chip.GetNode().SetActive(isChoice);
            if (isChoice)
                chip.InitTalent(talents[i], [this](const std::string& id) { ChooseTalentCallBack(id); });
        }
    }

    void ChooseTalentCallBack(const std::string& talentID) {
        mTalentId = talentID;
        // All widgets are compared with the new id, so the light of the previous choice goes out
        // in the same pass.
        for (const Ref<HorseTalentWidget>& chip : mHorseTalentWidgets)
            chip->SetLight(chip->HorseTalentID() == mTalentId);
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "UpTalent") {
            ApiHelper::UpLevelHorseTalent(mHorseUId, mTalentId, CloseWith("升级天赋成功"));
        } else if (name == "ThrowTalent") {
            // Handed to the confirmation instead of being called here. It reads mTalentId when it
            // runs, not when the button is pressed.
            const auto forget = [this] {
                ApiHelper::RemoveHorseTalent(mHorseUId, mTalentId, CloseWith("遗忘天赋成功"));
            };
            DialogManager::AddPopDialog("确定要遗忘该天赋吗?", WhileAlive(forget), [] {});
        } else if (name == "Close") {
            Close();
        }
    }

    // The callback keeps the bare pointer until the answer comes, so successTip must outlive the
    // request, as the string literals passed here do.
    CodeCallback CloseWith(const char* successTip) {
        return IfDone([this, successTip] {
            DialogManager::AddTipDialog(successTip);
            Close();
        });
    }

    std::vector<Ref<HorseTalentWidget>> mHorseTalentWidgets;
    Ref<Node> mUpObj;
    Ref<Node> mThrowObj;
    Ref<Node> mHorseObj;
    Ref<HorseIconWidget> mHorseIcon;
    Ref<Text> mNameTxt;
    Ref<Image> mQualityImg;
    std::int64_t mHorseUId = 0;

    /// Empty while nothing is selected.
    std::string mTalentId;

    DESCRIBE(UpTalentDialog, BaseDialog, mHorseTalentWidgets, mUpObj, mThrowObj, mHorseObj, mHorseIcon, mNameTxt,
             mQualityImg, ButtonClick)
};

REGISTER_CLASS(UpTalentDialog)

} // namespace paddock
