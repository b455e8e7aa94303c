/*
 * Shows the result of a chapter race and leaves the race scene with a single or a multiplied
 * prize. Start takes the runners from the dialog's parameters and Init finds the player's horse
 * among them, which decides the win or lose picture and the prize shown. The ways out, the button,
 * mUpMySelf and the advert, meet in Leave, which lets only the first of them through.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"
#include "model/player/PaidExtras.h"
#include "model/races/ChapterRace.h"
#include "model/races/ChapterRaces.h"
#include "model/screens/HubVisit.h"
#include "model/screens/Navigation.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/RaceScene.h"
#include "services/ads/DataConstant.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/Prices.h"
#include "widgets/RaceResults.h"
#include "widgets/UpMySelf.h"

namespace paddock {

/// Closes a chapter race: the runners by rank, and the player's prize, to be taken once or doubled by an advert.
/// "RacePlayers": std::vector<RaceHorsePtr>.
class SettlementDialog final : public BaseDialog {
public:
    void Init() {
        const ChapterRace& race = ChapterRace::Current();
        ShowResultRows(RankingParent, PlayRanking, SortList(), RaceModeType::CHAPTER);
        for (const RaceHorsePtr& runner : HorseRanks) {
            // The player's own runner is found by UID. If none matches, RankIndex stays 0, which
            // counts as a loss below.
            if (runner->UID != race.RacingMyHorseID)
                continue;
            RankIndex = runner->rankIndex;
            mHorseIcon->InitHorseIcon(runner);
        }

        const bool isWon = RankIndex == 1;
        mWinObj->SetActive(isWon);
        mLoseObj->SetActive(!isWon);
        mUpMySelf->RegistMethod([this] { TakeSinglePrize(); });
        // Needs RankIndex, so it has to come after the loop. The amount shown is the single prize;
        // the multiplier is only handed over on leaving.
        ShowShortNumber(GoldText,
                        GameFunction::GetRacingPrize(UserModel::Instance().mChapterID, race.LevelID, RankIndex));
    }

    std::vector<RaceHorsePtr> SortList() const { return InFinishingOrder(HorseRanks); }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        // The doubled prize is paid only from the advert's callback, so the dialog stays open
        // meanwhile and the single prize can still be taken.
        if (name == "oneReward")
            TakeSinglePrize();
        else if (name == "doubleReward" && !GetDestroy())
            GameFunction::ShowRewardAd(DataConstant::AdsPosition_DoubleSettlementReward,
                                       WhileAlive([this] { Leave(kAdvertReward); }));
    }

private:
    void Start() override {
        // Has to be filled before Init, which ranks these runners and searches them.
        HorseRanks = GetParameter<std::vector<RaceHorsePtr>>("RacePlayers");
        Init();
    }

    void TakeSinglePrize() {
        // The closing advert is tied to the result of Leave, so a repeated tap doesn't show it
        // again.
        if (Leave(kPlainReward))
            GameFunction::ShowPlaqueAd(DataConstant::AdPosition_PlaqueAd_LevelEnd);
    }

    /// Only the first call pays: a second tap or a late advert may still arrive before the dialog is gone.
    bool Leave(int rewardMultiple) {
        if (GetDestroy())
            return false;
        HubVisit& hub = HubVisit::Current();
        // A screen already chosen for the return is respected; the chapter map is set only when
        // nothing else is waiting.
        if (hub.mOpenDialogType == OpenDialogType::None)
            hub.ReopenOnReturn(OpenDialogType::Chapter);
        Close();
        // The multiplier travels with the exit, so the scene, not this dialog, settles the prize.
        RaceManager::Instance().Scene()->ExitScene(rewardMultiple);
        return true;
    }

    Ref<UpMySelf> mUpMySelf;
    Ref<Node> mWinObj;
    Ref<Node> mLoseObj;
    Ref<Node> PlayRanking;
    Ref<Node> RankingParent;
    Ref<Text> GoldText;
    Ref<HorseIconWidget> mHorseIcon;

    std::vector<RaceHorsePtr> HorseRanks;
    // The player's place, with 1 for the winner; 0 until Init has found the player's horse.
    int RankIndex = 0;

    DESCRIBE(SettlementDialog, BaseDialog, mUpMySelf, mWinObj, mLoseObj, PlayRanking, RankingParent, GoldText,
             mHorseIcon, ButtonClick)
};

REGISTER_CLASS(SettlementDialog)

} // namespace paddock
