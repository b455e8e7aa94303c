/*
 * Draws the runners of the current meeting, records the player's runner and stake, and submits the
 * bet. MeetingRace::Current() holds the choice; the dialog writes to it through PickRunner and
 * PickStake and reads it back for the gold figures and the final request. Start must tie runners
 * to slots before anything is drawn, then makes a default choice of the first runner and the
 * single stake. Taps come through ButtonClick, whose names carry a number for the slot or the
 * stake. A bet that is accepted leaves for the race scene.
 */
#include <charconv>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/meeting/Meeting.h"
#include "model/meeting/MeetingRace.h"
#include "model/screens/Navigation.h"
#include "scenes/race/RaceManager.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/HorseRoadTag.h"
#include "widgets/HorseTalentWidget.h"
#include "widgets/Pictures.h"
#include "widgets/Prices.h"
#include "widgets/RoadView.h"

namespace paddock {

/// One runner's place on the bet screen: its portrait and odds, behind its starting gate until it is chosen.
class MeetingInfo final : public Component {
public:
    // Leaves the gate and light alone; those follow the choice and are set by SetChosen.
    void Show(const MeetingHorsePtr& runner) {
        mHorseIcon->InitHorseIcon(runner);
        mMulpitly->SetText(fmt::format("×{}", runner->mulpitly));
        ShowQualityBadge(mHorseQulity, runner->ID);
    }

    void SetChosen(bool isChosen) {
        mHorseLight->SetActive(isChosen);
        mHorseDoorsill->SetActive(!isChosen);
    }

private:
    Ref<HorseIconWidget> mHorseIcon;
    Ref<Image> mHorseQulity;
    Ref<Node> mHorseDoorsill;
    Ref<Text> mMulpitly;
    Ref<Node> mHorseLight;

    DESCRIBE(MeetingInfo, Component, mHorseIcon, mHorseQulity, mHorseDoorsill, mMulpitly, mHorseLight)
};

/// The bet on a meeting: five strange horses with their odds on the meeting's road, one to back and a stake of one,
/// three, five or ten times the base. "isAdsEntry": bool, present for a meeting that an advert gave.
class HorseMeetingInfoDialog final : public BaseDialog {
public:
    void SetMapUI(int field, std::string_view trackID) { mRoadView->Show(field, trackID); }

    void SetHorseUI() {
        // The keys of mHorseList were taken from this same map in Start, so At finds each of them
        // as long as the meeting's runners stay the same.
        for (const auto& [uid, slot] : mHorseList)
            slot->Show(Meeting().mMeetingHoseInfos.At(uid));
    }

    void ChooseHorse(std::int64_t uid) {
        MeetingRace& meeting = Meeting();
        // Recorded before the slot check, so a runner without a slot becomes the pick while the
        // panel below keeps what it showed.
        meeting.PickRunner(uid);
        if (!mHorseList.Contains(uid))
            return;
        // Walks all the slots rather than the old and new ones, so exactly one gate is open
        // whatever was chosen before.
        for (const auto& [other, slot] : mHorseList)
            slot->SetChosen(other == uid);
        ShowGold();

        const MeetingHorsePtr runner = meeting.mMeetingHoseInfos.At(uid);
        mChooseHorseIcon->InitHorseIcon(runner->ID, 1, 1);
        mChooseHoseName->SetText(HorseName(runner->ID));
        ShowQualityBadge(mChooseHorseQulity, runner->ID);
        ShowShortNumber(mChooseHorsePower, GameFunction::GetHorseFightPower(runner, false, {}, true));
        ShowTalents(mHorseTalentList, runner->talentInfos);
        // This is the stake multiple, the same text that ChooseStake writes, and not the runner's
        // odds, which its slot shows from runner->mulpitly.
        mChooseHorseMulpitly->SetText(fmt::format("×{}", meeting.HorseMeetingMulpitly));
        ShowRoadTags(mHorseTag, runner->ID);
    }

    /// A tap, even on the runner chosen already, puts the hint away.
    void ClickHorse(int slot) {
        mChooseTip->SetActive(false);
        const OrderedMap<std::int64_t, MeetingHorsePtr>& runners = Meeting().mMeetingHoseInfos;
        // The slot counts from zero in the map's own order, the order in which Start handed out
        // the slots. The lower bound matters too: a name without a readable number gives 0 from
        // ToInt and so -1 here, which is ignored.
        if (slot >= 0 && slot < std::ssize(runners))
            ChooseHorse(std::next(runners.begin(), slot)->first);
    }

    void ButtonClick(std::string_view name) {
        // The number follows the prefix: "Horse3" gives slot 2, and "Mulpitly5" gives a stake of
        // five. Stakes are passed as the multiple itself and not as an index.
        if (name.starts_with("Horse"))
            ClickHorse(ToInt(name.substr(5)) - 1);
        else if (name.starts_with("Mulpitly"))
            ChooseStake(ToInt(name.substr(8)));
        else if (name == "MeetingTip")
            DialogManager::CreateDialog(Constant::MeetingTipDialog);
        else if (name == "StartGame")
            StartGame();
        else if (name == "Close")
            Close();
        // ChooseStake does not redraw the gold itself and relies on this call, which runs after
        // every branch.
        ShowGold();
    }

private:
    static MeetingRace& Meeting() { return MeetingRace::Current(); }

    static std::string HorseName(const std::string& horseID) {
        const Static_Horse_t* row = StaticDataInterface::Horse.GetSingleDataByID(horseID);
        return row ? row->Name : std::string();
    }

    static int ToInt(std::string_view digits) {
        int number = 0;
        // On text that is not a number, or one too large for an int, from_chars leaves its output
        // untouched, so the result is the 0 set above. Trailing characters are ignored: "12a"
        // gives 12.
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return number;
    }

    void Start() override {
        const MeetingRace& meeting = Meeting();
        size_t slot = 0;
        // Runners take the slots in map order. If there are more runners than slots, the extra
        // ones get no entry in mHorseList and are not drawn.
        for (const auto& [uid, runner] : meeting.mMeetingHoseInfos)
            if (slot < infos.size())
                mHorseList.Set(uid, infos[slot++]);
        SetMapUI(meeting.mHorseMeetingFiledID, meeting.mHorseMeetingTrackID);
        SetHorseUI();
        // Must follow the filling of mHorseList, since ChooseHorse draws nothing for a runner
        // without an entry. It also gives StartGame a runner to send when the player taps none.
        if (!meeting.mMeetingHoseInfos.empty())
            ChooseHorse(meeting.mMeetingHoseInfos.begin()->first);
        mMeetingNumber->SetText(
            fmt::format("{}/{}", GameFunction::GetHorseMeetingsLeftToday(), GameFunction::GetHorseMeetingsPerDay()));
        // Goes through the button's own path so that the recorded stake, the lit button and the
        // gold all agree from the start, whatever stake the meeting held before.
        ButtonClick("Mulpitly1");
    }

    // A multiple that is not in kStakes changes nothing. The nodes of mMulpitly must stand in the
    // order of kStakes, as they are matched by index: picking the third stake lights mMulpitly[2]
    // and puts out the others.
    void ChooseStake(int multiple) {
        constexpr auto& kStakes = MeetingRace::kStakes;
        const auto stake = std::ranges::find(kStakes, multiple);
        if (stake == kStakes.end())
            return;
        Meeting().PickStake(multiple);
        mChooseHorseMulpitly->SetText(fmt::format("×{}", multiple));
        for (size_t i = 0; i < mMulpitly.size(); ++i)
            mMulpitly[i]->SetActive(kStakes.begin() + i == stake);
    }

    /// The stake and the purse as the bet and the result pay them.
    void ShowGold() {
        const MeetingRace& meeting = Meeting();
        ShowShortNumber(mMeetingGold, meeting.GetHorseMeetingStake(meeting.HorseMeetingMulpitly));
        ShowShortNumber(mChampionGold, meeting.GetHorseMeetingResultGold(true));
    }

    // The runner drawn as chosen on opening is the one backed, tapped or not.
    void StartGame() {
        // The reply's callback captures nothing, so it does not depend on this dialog, which
        // DestroyAllDialog takes down along with the rest. Codes other than the two handled leave
        // the screen as it is, and a shortage of gold offers more without closing the bet.
        const MeetingRace& meeting = Meeting();
        ApiHelper::SelentHorseMeetingMulpitly(meeting.HorseMeetingSelectHorseUID, meeting.HorseMeetingMulpitly,
                                              GetParameter("isAdsEntry").HasValue(), [](int code) {
                                                  if (code == ResultCode::kDone) {
                                                      DialogManager::DestroyAllDialog();
                                                      AudioManager::StopBgMusic();
                                                      // Set before the scene is opened, so that the race
                                                      // starts with its mode already in place.
                                                      RaceManager::Instance().mRaceModeType = RaceModeType::ASSEMBLY;
                                                      RaceManager::Instance().OpenRaceScene();
                                                  } else if (code == ResultCode::kGoldShort) {
                                                      OfferGold();
                                                  }
                                              });
    }

    Ref<RoadView> mRoadView;
    // The slots in the order of their buttons: infos[0] answers to "Horse1".
    std::vector<Ref<MeetingInfo>> infos;
    Ref<HorseIconWidget> mChooseHorseIcon;
    Ref<Image> mChooseHorseQulity;
    Ref<Text> mChooseHorsePower;
    Ref<Text> mChooseHoseName;
    Ref<Text> mChooseHorseMulpitly;
    std::vector<Ref<HorseTalentWidget>> mHorseTalentList;
    Ref<Text> mMeetingNumber;
    std::vector<Ref<Node>> mMulpitly;
    Ref<Text> mMeetingGold;
    Ref<Text> mChampionGold;
    Ref<Node> mChooseTip;
    std::vector<Ref<HorseRoadTag>> mHorseTag;

    // Which slot shows which runner, by the runner's uid. Start builds it from infos, so it is not
    // among the described fields.
    OrderedMap<std::int64_t, Ref<MeetingInfo>> mHorseList;

    DESCRIBE(HorseMeetingInfoDialog, BaseDialog, mRoadView, infos, mChooseHorseIcon, mChooseHorseQulity,
             mChooseHorsePower, mChooseHoseName, mChooseHorseMulpitly, mHorseTalentList, mMeetingNumber, mMulpitly,
             mMeetingGold, mChampionGold, mChooseTip, mHorseTag, ButtonClick)
};

REGISTER_CLASS(MeetingInfo)
REGISTER_CLASS(HorseMeetingInfoDialog)

} // namespace paddock
