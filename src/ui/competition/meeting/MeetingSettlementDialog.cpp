#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/helpers/EngineHelper.h"
#include "model/meeting/Meeting.h"
#include "model/meeting/MeetingRace.h"
#include "model/screens/HubVisit.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "widgets/Prices.h"
#include "widgets/RaceResults.h"
#include "widgets/ShownNumbers.h"

namespace paddock {

/// Closes a meeting's race: the five by rank with the backed one marked, and the gold won or lost. An advert raises a
/// win by half or returns the stake; whichever button is taken pays, once.
class MeetingSettlementDialog final : public BaseDialog {
public:
    std::vector<RaceHorsePtr> SortList() const {
        std::vector<RaceHorsePtr> runners;
        for (const auto& [uid, runner] : MeetingRace::Current().mMeetingHoseInfos)
            runners.push_back(runner);
        return InFinishingOrder(std::move(runners));
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "Close")
            GameOver(false);
        else if (name == "GetGold")
            GameFunction::ShowRewardAd(DataConstant::AdPosition_Guessing_Additional_Benefits,
                                       WhileAlive([this] { GameOver(true); }));
        else if (name == "Null")
            GameFunction::ShowRewardAd(DataConstant::AdPosition_Guessing_Retrieve_A_Loss,
                                       WhileAlive([this] { GameOver(true); }));
    }

    /// Only the first call pays: a second tap, or an advert that ends after "Close", finds the screen closing.
    void GameOver(bool isAds) {
        if (GetDestroy())
            return;
        ApiHelper::EndHorseMeeting(GameFunction::IsHorseMeetingWon().value_or(false), isAds, [](int) {});
        Close();
        HubVisit::Current().ReopenOnReturn(OpenDialogType::SaiMaDaHui);
        EngineHelper::LoadSceneAsync(Constant::TrainScene);
    }

private:
    /// The red of a price that the player cannot pay, which reads on the pill's dark wood.
    static constexpr Color kLossColor = Color::Bytes(244, 69, 87);

    void Start() override {
        const std::vector<RaceHorsePtr> ranked = SortList();
        ShowResultRows(RankingParent, PlayRanking, ranked, RaceModeType::ASSEMBLY);
        const MeetingRace& meeting = MeetingRace::Current();
        const bool isWon = GameFunction::IsHorseMeetingWon().value_or(
            !ranked.empty() && ranked.front()->UID == meeting.HorseMeetingSelectHorseUID);
        const std::int64_t gold = meeting.GetHorseMeetingResultGold(isWon);
        GoldText->SetText(isWon ? GameFunction::GetScienceNumber(gold) : "-" + GameFunction::GetScienceNumber(gold));
        if (!isWon)
            GoldText->SetColor(kLossColor);
        AdditionalBenefits->SetActive(isWon);
        RetrieveAloss->SetActive(!isWon);
        mWinObj->SetActive(isWon);
        mLoseObj->SetActive(!isWon);
    }

    Ref<Node> PlayRanking;
    Ref<Node> RankingParent;
    Ref<Text> GoldText;
    Ref<Node> AdditionalBenefits;
    Ref<Node> RetrieveAloss;
    Ref<Node> mWinObj;
    Ref<Node> mLoseObj;

    DESCRIBE(MeetingSettlementDialog, BaseDialog, PlayRanking, RankingParent, GoldText, AdditionalBenefits,
             RetrieveAloss, mWinObj, mLoseObj, ButtonClick)
};

/// The rules of the meeting. Any button closes it.
class MeetingTipDialog final : public BaseDialog {
public:
    void ButtonClick() {
        AudioManager::PlayDefaultClickSound();
        Close();
    }

    DESCRIBE(MeetingTipDialog, BaseDialog, ButtonClick)
};

REGISTER_CLASS(MeetingSettlementDialog)
REGISTER_CLASS(MeetingTipDialog)

} // namespace paddock
