// The two dialogs that a dodge game opens over its field: the pause and the end.

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/helpers/Utils.h"
#include "model/adventures/Adventures.h"
#include "model/screens/HubVisit.h"
#include "widgets/Pictures.h"

namespace paddock {

namespace {

void ShowResult(const BaseDialog& dialog, const Ref<Text>& time, const Ref<Image>& grade) {
    const auto seconds = dialog.GetParameter<std::int64_t>("timer");
    const auto score = dialog.GetParameter<ScoreType>("scoreType");
    time->SetText("当前挑战已进行:" + Utils::GetTimeHMS(seconds));
    ShowGradeLetter(grade, static_cast<int>(score), true);
}

} // namespace

/// The game stands still behind it: go on exactly where it stopped, or leave with the grade reached so far.
class AdventurePauseDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (mIsAnswered)
            return;
        if (name == "CloseBtn") {
            mIsAnswered = true;
            Close();
            if (const auto resume = GetParameter<std::function<void()>>("continueCallBack", {}))
                resume();
        } else if (name == "ExitGame") {
            mIsAnswered = true;
            if (const auto exit = GetParameter<std::function<void()>>("exitCallBack", {}))
                exit();
            Close();
        }
    }

private:
    void Start() override {
        mPartyId = GetParameter<std::string>("partyId", {});
        mScoreType = GetParameter<ScoreType>("scoreType");
        ShowResult(*this, mTimeTxt, mScoreImg);
        if (const Static_PartyData_t* game = StaticDataInterface::PartyData.GetPartyDateByID(mPartyId))
            mDesTxt->SetText(game->dimension);
    }

    Ref<Text> mDesTxt;
    Ref<Text> mTimeTxt;
    Ref<Image> mScoreImg;
    std::string mPartyId;
    ScoreType mScoreType = ScoreType::None;
    bool mIsAnswered = false;

    DESCRIBE(AdventurePauseDialog, BaseDialog, mDesTxt, mTimeTxt, mScoreImg, ButtonClick)
};

REGISTER_CLASS(AdventurePauseDialog)

/// The end of a dodge game: the time survived and its grade, recorded once as the player leaves for the farm.
/// "isRecorded": bool, present when leaving from the pause has recorded the grade already.
class AdventureOverDialog final : public BaseDialog {
public:
    void CloseBtnClick() {
        AudioManager::PlayDefaultClickSound();
        if (std::exchange(mIsLeaving, true))
            return;
        if (GetParameter("isRecorded").HasValue())
            return Leave();
        ApiHelper::EndPartGame(mPartyId, mScoreType, WhileAlive([this](int code) {
                                   if (code == ResultCode::kDone)
                                       Leave();
                               }));
    }

private:
    void Start() override {
        mPartyId = GetParameter<std::string>("partyId", {});
        mScoreType = GetParameter<ScoreType>("scoreType");
        ShowResult(*this, mTimeTxt, mScoreImg);
    }

    void Leave() {
        Close();
        HubVisit::Current().ReopenOnReturn(OpenDialogType::MaoXianPaidui);
        EngineHelper::LoadSceneAsync(Constant::TrainScene);
    }

    Ref<Text> mTimeTxt;
    Ref<Image> mScoreImg;
    std::string mPartyId;
    ScoreType mScoreType = ScoreType::None;
    /// The grade counts once, however often the button is tapped.
    bool mIsLeaving = false;

    DESCRIBE(AdventureOverDialog, BaseDialog, mTimeTxt, mScoreImg, CloseBtnClick)
};

REGISTER_CLASS(AdventureOverDialog)

} // namespace paddock
