/*
 * Looks up one training event and its static row, fills the dialog from them, and carries out the
 * answer the player picks. Accepting goes straight to Choose when an event point is at hand, and
 * otherwise through an advert that grants a point first; declining goes to Choose directly. Choose
 * plays the effect for a yard event, executes the option, opens a result dialog where there is
 * something to show, and closes this one. Closing without an answer executes nothing and only
 * updates how the events are presented.
 */
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "battle/BattleManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/helpers/Utils.h"
#include "framework/overlays/ShowRewardComponent.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/horses/RewardHorses.h"
#include "model/screens/Navigation.h"
#include "model/training/TrainEvents.h"
#include "model/training/Training.h"
#include "model/training/TrainingPace.h"
#include "services/ads/DataConstant.h"
#include "ui/training/run/TrainHorseItem.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/HorseTalentWidget.h"
#include "widgets/Pictures.h"
#include "widgets/Prices.h"
#include "widgets/Progress.h"

namespace paddock {

namespace {

/// The values of an event's `showModel`.
constexpr int kMayPopUp = 0;
// Passed when the dialog is closed without an answer, whereas Choose passes kMayPopUp.
constexpr int kStaysInBubble = 1;

UserModel& Player() {
    return UserModel::Instance();
}

// The story is taken by value, so the static row's text stays intact. The search resumes after the
// inserted name: "<name> ran" with "Bo" becomes "Bo ran" and goes on from index 2. A name that
// itself held the marker would therefore not be expanded again, which would never end.
std::string WithHorseName(std::string story, std::string_view name) {
    constexpr std::string_view kMarker = "<name>";
    for (size_t at = 0; (at = story.find(kMarker, at)) != story.npos; at += name.size())
        story.replace(at, kMarker.size(), name);
    return story;
}

// A UID that matches none of the player's horses opens nothing, so callers may pass one without
// checking it.
void OpenHorseCard(std::int64_t uid) {
    if (const MyHorsePtr horse = Player().FindHorse(uid))
        GameFunction::OpenHorseInfoDialog(horse);
}

// While a run is counting down the effect plays on the horses in the training ground; otherwise an
// overlay shows it. Only gold and experience have one, and other reward types pass through
// silently.
void PlayYardEffect(int rewardType, bool isBig) {
    const bool isRunning = Player().mTrainDownTime > 0;
    BattleManager& ground = BattleManager::Instance();
    if (rewardType == TrainReward::kGold) {
        if (!isRunning)
            ShowRewardComponent::ShowGetGoldTrainEvent(isBig);
        else
            isBig ? ground.StartBigAllHorseGoldEffect() : ground.StartSmallAllHorseGoldEffect();
    } else if (rewardType == TrainReward::kExp) {
        if (!isRunning)
            ShowRewardComponent::ShowGetManyExpTrainEvent(isBig);
        else
            isBig ? ground.StartBigAllHorseExpEffect() : ground.StartSmallAllHorseExpEffect();
    }
}

/// `acceptedType` is the event's reward type if the player accepted, else 0.
void ShowOutcome(int acceptedType, std::int64_t horseUID, const TalentPtr& talent, AttributeType attribute,
                 float gain) {
    // Removal is tested first because it has a dialog of its own. For the rest a result opens if a
    // talent was raised, a talent came back, or the gain is above 0. After a declined event the
    // type is 0, so only a returned talent or gain can open one.
    const bool isRaised = acceptedType == TrainReward::kRaiseTalent;
    if (acceptedType == TrainReward::kRemoveTalent) {
        DialogManager::CreateDialog(Constant::UpTalentDialog, {{"horseUid", horseUID}, {"UpOrThrow", false}});
    } else if (isRaised || talent || gain > 0) {
        DialogManager::CreateDialog(Constant::TrainEventResultDialog,
                                    {{"horseUID", horseUID},
                                     {"attributeType", attribute},
                                     {"addValue", gain},
                                     {isRaised ? "talentInfoLevelUp" : "talentInfo", talent}});
    }
}

} // namespace

/// Tells the story of one training event, and offers its two answers: the better costs an event point or an advert, and
/// the other is free. "eventID": std::int64_t, the event's UID.
class TrainEventDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        // The points are read at the tap, so one that has recovered while the dialog was open is
        // spent before an advert is asked for.
        if (name == "Ok" && Player().mTrainPointCount > 0) {
            Choose(kAcceptTrainEvent);
        } else if (name == "Ok") {
            GameFunction::ShowRewardAd(DataConstant::AdsPosition_AddTrainEventPoint,
                                       WhileAlive([this] { AcceptAfterAdvert(); }));
        } else if (name == "cancle") {
            Choose(kDeclineTrainEvent);
        } else if (name == "horseInfo" && mTrainEventInfo) {
            OpenHorseCard(mTrainEventInfo->horseUID);
        } else if (name == "close") {
            Close();
            ApiHelper::RefreshTrainEventModel(kStaysInBubble, false);
        }
    }

private:
    void Start() override {
        mTrainEventInfo = Player().mTrainEventInfos.Get(GetParameter<std::int64_t>("eventID"));
        if (mTrainEventInfo)
            mTrainEventData = StaticDataInterface::TrainEvent.GetTrainEvent(mTrainEventInfo->eventID);
        // The row is looked up only for an event that was found, so past this check both pointers
        // are set and the methods below use them without testing. If either is missing, the dialog
        // stays unfilled but its buttons still work, which is why ButtonClick and Choose test
        // again.
        if (!mTrainEventData)
            return;

        // Must be set before the first ShowPoints, which compares the player's points with it.
        mMaxTrainPoint = TrainingPace::Current().mTrainMaxPoint;
        // The story comes before the horse, because ShowHorse writes the same tip again with the
        // horse's name put in. In the other order the raw marker would be left on screen.
        ShowStory(*mTrainEventData);
        if (const MyHorsePtr horse = Player().FindHorse(mTrainEventInfo->horseUID))
            ShowHorse(horse);
        ShowRewards(*mTrainEventInfo);
        ShowPoints();
        // Repeated every second to move the countdown and to pick up points that recover
        // meanwhile.
        StartScheduler([this] { ShowPoints(); }, 1);
        ShowPrizeHorse();
    }

    void ShowStory(const Static_TrainEvent_t& row) {
        mTitleTxt->SetText(row.UnlockDes);
        EngineHelper::UpdateSprite(mPicturePath + std::to_string(row.BubbleId), mPicture, true);
        mTip->SetText(row.Describe);
        mDes->SetText(row.RewardDes);
        mOkTip->SetText(row.OptionDescribe1);
        mCancleTip->SetText(row.OptionDescribe2);
        // Exactly one of the two layouts is shown, by whether the event concerns a horse.
        mEventRoot1->SetActive(row.EventType != kHorseTrainEvent);
        mEventRoot2->SetActive(row.EventType == kHorseTrainEvent);
    }

    void ShowHorse(const MyHorsePtr& horse) {
        const std::string name = HorseNameOf(*horse);
        ShowQualityBadge(mHorseQuality, horse->ID);
        mHorseLevel->SetText(fmt::format("Lv.{}", horse->level));
        mHorseName->SetText(name);
        // The tip set by ShowStory is replaced below, so an event whose horse is not found keeps
        // the row's text unchanged.
        ShowShortNumber(mHorseFightpower, GameFunction::GetHorseFightPower(horse, true));
        mExpSlider->SetFillAmount(ExpShare(horse->ID, horse->level, horse->curExp));
        mTip->SetText(WithHorseName(mTrainEventData->Describe, name));
        mHorseIconWidget->InitHorseIcon(horse);
    }

    void ShowRewards(const TrainEventInfo& event) {
        // Sets each icon both ways, on for a match and off otherwise, so the prefab's own state
        // does not matter and at most one reward's icons remain.
        const auto showFor = [&](int type, std::initializer_list<Ref<Node>> icons) {
            for (const Ref<Node>& icon : icons)
                icon->SetActive(event.rewardType == type);
        };
        showFor(TrainReward::kGold, {mGoldIcon0, mGoldIcon1});
        showFor(TrainReward::kExp, {mExpIcon0, mExpIcon1});
        showFor(TrainReward::kAptitude, {mZiZhiIcon0, mZiZhiIcon1});
        showFor(TrainReward::kAddTalent, {mTalentIcon1, &mHorseTalentInfo->GetNode()});
        showFor(TrainReward::kBookCoins, {mNeiGongIcon0, mNeiGongIcon1});
        showFor(TrainReward::kRaiseTalent, {mTalentUplevelIcon});

        // Only three types have amounts for both answers. Aptitude shows just whether declining
        // still gives something, an added talent fills its widget, and a removed one hides the
        // accept side's amount. A raised talent needs no more than its icon from above.
        switch (event.rewardType) {
        case TrainReward::kGold:
        case TrainReward::kExp:
        case TrainReward::kBookCoins:
            return ShowAmounts(GameFunction::GetTrainEventReward(event, true),
                               GameFunction::GetTrainEventReward(event, false));
        case TrainReward::kAptitude:
            return mCancleRewardValueTip->GetNode().Parent()->SetActive(event.cancleRewardCount > 0);
        case TrainReward::kAddTalent:
            return mHorseTalentInfo->InitTalent(event.talentInfo);
        case TrainReward::kRemoveTalent:
            return mOkRewardValueTip->GetNode().Parent()->SetActive(false);
        }
    }

    // The amounts lose their fractions before they are shown. A declined amount of 0 hides its
    // whole line, while the accepted one is always shown.
    void ShowAmounts(float accepted, float declined) {
        ShowShortNumber(mOkRewardValueTip, ToInt<std::int64_t>(accepted));
        ShowShortNumber(mCancleRewardValueTip, ToInt<std::int64_t>(declined));
        mOkRewardValueTip->GetNode().SetActive(true);
        mCancleRewardValueTip->GetNode().Parent()->SetActive(declined > 0);
    }

    // With 2 points of 5 the countdown to the next runs and the answer is marked free; at 5 the
    // text says the limit is reached; at 0 the advert icon replaces the free mark. The test
    // against 0 matches the one in ButtonClick, so the icon tells what the tap will do.
    void ShowPoints() {
        const int points = Player().mTrainPointCount;
        ShowCount(mTrainPoint, points, mMaxTrainPoint);
        mTrainPointDown->SetText(points < mMaxTrainPoint ? Utils::GetTimeMS(Player().mTrainPointDownTime) + "后次数+1"
                                                         : "已达次数上限");
        mAdsIcon->SetActive(points <= 0);
        mFreeTipObj->SetActive(points > 0);
    }

    /// Past the last milestone there is no prize to count towards, and the line is hidden.
    void ShowPrizeHorse() {
        const int watched = Player().mTrainAdsTimes;
        // The lookup gives the milestone for the adverts watched so far: with 3 watched and a
        // milestone of 5, 2 are left.
        const int advertsLeft = StaticDataInterface::AdsCountReward.GetAdsCount(watched) - watched;
        mRemAdsCount->SetNumber(advertsLeft);
        mRemAdsCount->GetNode().Parent()->SetActive(advertsLeft > 0);
        // Without its level's row the adverts give no horse.
        const bool hasPrize = StaticDataInterface::MainLevel.GetMainLevel(Player().mAccountLevel) != nullptr;
        // The quality is asked for only when the level has its row; 0 stands for no prize and
        // hides the badge.
        const int quality = hasPrize ? GameFunction::GetTainAdsRewardQuality() : 0;
        mAdsHorseQuality->GetNode().SetActive(quality > 0);
        if (quality > 0)
            ShowQualityBadge(mAdsHorseQuality, quality);
    }

    void AcceptAfterAdvert() {
        // The point has to be added before Choose, since accepting costs one. The same advert may
        // also bring a prize horse, whose card opens if the player now has it.
        ApiHelper::AddTrainPointByAds([](int, std::int64_t prizeUID) { OpenHorseCard(prizeUID); });
        Choose(kAcceptTrainEvent);
    }

    // Carries out either answer. The reward type is read up front and is 0 without an event, which
    // matches no effect and no outcome.
    void Choose(int option) {
        const bool isAccepted = option == kAcceptTrainEvent;
        const int rewardType = mTrainEventInfo ? mTrainEventInfo->rewardType : 0;
        // Yard effects are bigger for an accepted event than for a declined one. They play before
        // the option is executed and do not depend on its result.
        if (mTrainEventData && mTrainEventData->EventType != kHorseTrainEvent)
            PlayYardEffect(rewardType, isAccepted);
        ApiHelper::ExectTrainEvent(
            GetParameter<std::int64_t>("eventID"), option,
            [&](int code, std::int64_t horseUID, const TalentPtr& talent, AttributeType attribute, float gain) {
                // An outcome needs both success and a horse the player has; events of the whole
                // yard without such a horse show only their effect.
                if (code == ResultCode::kDone && Player().FindHorse(horseUID))
                    ShowOutcome(isAccepted ? rewardType : 0, horseUID, talent, attribute, gain);
            });
        ApiHelper::RefreshTrainEventModel(kMayPopUp, true);
        Close();
    }

    Ref<Text> mTitleTxt;
    Ref<Image> mPicture;
    /// The event's picture, less its bubble's number.
    std::string mPicturePath;
    /// For an event of the whole yard, and for one of a horse.
    Ref<Node> mEventRoot1;
    Ref<Node> mEventRoot2;
    // From here to mExpSlider, and mHorseIconWidget below, filled only when the event's horse is
    // found.
    Ref<Image> mHorseQuality;
    Ref<Text> mHorseLevel;
    Ref<Text> mHorseName;
    Ref<Text> mHorseFightpower;
    Ref<Image> mExpSlider;
    Ref<Text> mTip;
    Ref<Text> mDes;
    Ref<Node> mFreeTipObj;
    Ref<Node> mAdsIcon;
    Ref<Text> mOkTip;
    Ref<Text> mCancleTip;
    Ref<Text> mTrainPoint;
    Ref<Text> mTrainPointDown;
    /// These two start hidden, the second with its parent: most rewards have no amount.
    Ref<Text> mOkRewardValueTip;
    Ref<Text> mCancleRewardValueTip;
    Ref<HorseTalentWidget> mHorseTalentInfo;
    Ref<HorseIconWidget> mHorseIconWidget;
    Ref<Node> mGoldIcon0;
    Ref<Node> mGoldIcon1;
    Ref<Node> mExpIcon0;
    Ref<Node> mExpIcon1;
    Ref<Node> mNeiGongIcon0;
    Ref<Node> mNeiGongIcon1;
    Ref<Node> mZiZhiIcon0;
    Ref<Node> mZiZhiIcon1;
    Ref<Node> mTalentIcon1;
    Ref<Node> mTalentUplevelIcon;
    // Its parent is the whole line about the next prize, which ShowPrizeHorse hides once no
    // adverts are left to count.
    Ref<Text> mRemAdsCount;
    Ref<Image> mAdsHorseQuality;
    int mMaxTrainPoint = 0;
    // Shared ownership keeps the event readable here even if the player's map lets go of it while
    // the dialog is open.
    std::shared_ptr<TrainEventInfo> mTrainEventInfo;
    // Points into the static tables and is not owned. Null if the event or its row was not found.
    const Static_TrainEvent_t* mTrainEventData = nullptr;

    DESCRIBE(TrainEventDialog, BaseDialog, mTitleTxt, mPicture, mPicturePath, mEventRoot1, mEventRoot2, mHorseQuality,
             mHorseLevel, mHorseName, mHorseFightpower, mExpSlider, mTip, mDes, mFreeTipObj, mAdsIcon, mOkTip,
             mCancleTip, mTrainPoint, mTrainPointDown, mOkRewardValueTip, mCancleRewardValueTip, mHorseTalentInfo,
             mHorseIconWidget, mGoldIcon0, mGoldIcon1, mExpIcon0, mExpIcon1, mNeiGongIcon0, mNeiGongIcon1, mZiZhiIcon0,
             mZiZhiIcon1, mTalentIcon1, mTalentUplevelIcon, mRemAdsCount, mAdsHorseQuality, ButtonClick)
};

REGISTER_CLASS(TrainEventDialog)

} // namespace paddock
