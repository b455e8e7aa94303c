/*
 * Shows the outcome of a ladder race and has it settled once. Init works out the place, the
 * current badge and the score change before anything is sent, and picks the winning or losing
 * layout. The score buttons, directly or after an advert, meet in EndPvp, which notes the old rank
 * and asks ApiHelper to settle. On success JudgeIsUp compares the old tier with the new one: a
 * climb plays the promotion sequence and then unlocks the closing button, while any other reply
 * goes straight through Leave to the train scene.
 */
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/helpers/EngineHelper.h"
#include "model/UserModel.h"
#include "model/ladder/Ladder.h"
#include "model/player/PaidExtras.h"
#include "model/screens/HubVisit.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "ui/competition/ladder/RankBadge.h"

namespace paddock {
namespace {

constexpr Color kGainColor = Color::Bytes(140, 235, 99);
constexpr Color kLossColor = Color::Bytes(244, 69, 87);
constexpr float kGroupPopSeconds = 0.25f;
constexpr float kPause = 0.5f;
constexpr float kScoreShrinkSeconds = 0.1f;
constexpr float kScoreShrunk = 0.6f;
constexpr float kSettlePopSeconds = 0.2f;
// Places 1 to 3 get a numbered picture; 4 and 5 switch on nodes of their own instead.
constexpr int kLastTitledPlace = 3;
/// The emblem's attachments run opposite to the tiers.
constexpr int kEmblemBase = 8;

} // namespace

/// The end of a ladder race: the place, the rank and the score that the place earns, taken as it is, doubled or
/// forgiven after an advert. A climb into a higher tier is celebrated before the player goes home.
class PvpOverDialog final : public BaseDialog {
public:
    // "Close" is ignored until the promotion sequence has set mIsEnableClick, so a tap cannot cut
    // the celebration short.
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "NormalScore")
            EndPvp(kPlainReward);
        else if (name == "MultScore")
            GameFunction::ShowRewardAd(DataConstant::AdPostion_Pvp_MultScore,
                                       WhileAlive([this] { EndPvp(kAdvertReward); }));
        else if (name == "NoDownScore")
            GameFunction::ShowRewardAd(DataConstant::AdPostion_Pvp_NoDownScore,
                                       WhileAlive([this] { EndPvp(kForgivenLoss); }));
        else if (name == "Close" && mIsEnableClick)
            Leave();
    }

private:
    void Start() override { Init(); }

    void Init() {
        mRankIndex = GetParameter<int>("rank");
        const bool isTitled = mRankIndex <= kLastTitledPlace;
        mTitleRankCountImg->GetNode().SetActive(isTitled);
        mRankAfterObj->SetActive(!isTitled);
        mFourObj->SetActive(mRankIndex == 4);
        mFiveObj->SetActive(mRankIndex == 5);
        if (isTitled)
            EngineHelper::UpdateSprite(mPlacePath + std::to_string(mRankIndex), mTitleRankCountImg);

        const UserModel& player = UserModel::Instance();
        ShowRankBadge(PlayerRank(), mRankBgIconImg, mRankIconImg, mRankCountIconImg);
        mRankScoreTxt->SetNumber(player.mPvpScore);
        // Worked out from the score before settling and without a multiple, so it is the plain
        // change whichever button is pressed later.
        mScoreAddCount = GameFunction::GetPvpRaceResultScore(player.mPvpScore, mRankIndex);
        // Only a gain needs its sign written: 12 becomes "+12", while -8 already carries its minus
        // and 0 stays bare.
        mScoreAddCountTxt->SetText(mScoreAddCount > 0 ? fmt::format("+{}", mScoreAddCount)
                                                      : std::to_string(mScoreAddCount));
        // A change of zero takes the winning side, where WinInit withholds the doubling offer
        // because there is nothing to double.
        if (mScoreAddCount < 0)
            LoseInit();
        else
            WinInit();
    }

    void WinInit() {
        mMultGetObj->SetActive(mScoreAddCount > 0);
        mWinRoot->SetActive(true);
        mScoreAddCountTxt->SetColor(kGainColor);
    }

    void LoseInit() {
        mLoseRoot->SetActive(true);
        mScoreAddCountTxt->SetColor(kLossColor);
    }

    /// Settles once: a second tap, or an advert that answers after a tap, finds the match already settled.
    void EndPvp(int multiple) {
        if (mIsSettled || GetDestroy())
            return;
        // Set before the request goes out, so that a press made while the reply is pending is
        // dropped as well.
        mIsSettled = true;
        // Must be read before the request: PlayerRank looks up the score of the moment, and after
        // settling it would give the new rank.
        mPvpOldData = &PlayerRank();
        mOldPvpLevel = TierOf(mPvpOldData->Id);
        ApiHelper::EndPvp(mRankIndex, multiple, [this](int code) {
            if (code == ResultCode::kDone)
                JudgeIsUp();
            else
                Leave();
        });
    }

    void JudgeIsUp() {
        const Static_Rank_t& newRank = PlayerRank();
        const int newTier = TierOf(newRank.Id);
        // Tiers count downwards, so a climb is a smaller number. From id 41 to 35 the tier goes
        // from 4 to 3 and is celebrated; from 43 to 41 it stays 4 and the dialog just leaves.
        if (newTier >= mOldPvpLevel)
            return Leave();

        mWinRoot->SetActive(false);
        mLoseRoot->SetActive(false);
        mAllShowLevelObj->SetActive(true);
        mCloseNoObj->SetActive(true);
        mScoreAddCountTxt->GetNode().SetActive(false);
        mRankBgIconImg->GetNode().Parent()->SetActive(false);
        Node& scoreGroup = *mRankScoreTxt->GetNode().Parent();
        // Hidden by scale until the sequence brings it back, so that the number can change unseen.
        scoreGroup.SetScale(0);
        mSkeletonGs->GetNode().SetActive(true);
        // The first slot takes the tier just below the new one, the second the new tier itself.
        // For new tier 3 they are 8 - 1 - 3 = 4 and 8 - 3 = 5.
        mSkeletonGs->SetAttachment("huizhang", fmt::format("icon_pvp_duanwei{}", kEmblemBase - 1 - newTier));
        mSkeletonGs->SetAttachment("huizhang2", fmt::format("icon_pvp_duanwei{}", kEmblemBase - newTier));
        mSkeletonGs->Play("promote");
        AudioManager::PlaySound("Sound/pvp_promote.wav");
        Node& upRanks = *mUpRanks;
        upRanks.SetScale(0);
        ShowRankBadge(*mPvpOldData, nullptr, mUpLevelRankIconImg, mUpLevelRankCountIconImg);

        // The old badge pops in by 0.25 s, turns into the new one at 0.75 s, and the score group
        // returns from 1.25 s to 1.35 s, when closing is allowed.
        Sequence(*this)
            .Append(TweenScale(upRanks, 1, kGroupPopSeconds).SetEase(Ease::OutBack))
            .AppendInterval(kPause)
            .AppendCallback([this, rank = &newRank] {
                ShowRankBadge(*rank, nullptr, mUpLevelRankIconImg, mUpLevelRankCountIconImg);
                mRankScoreTxt->SetNumber(UserModel::Instance().mPvpScore);
            })
            .AppendInterval(kPause)
            .Append(TweenScale(scoreGroup, kScoreShrunk, kScoreShrinkSeconds))
            .AppendCallback([this] {
                mIsEnableClick = true;
                TweenScale(*mUpRanks, 1, kSettlePopSeconds).SetEase(Ease::OutBack);
            });
    }

    void Leave() {
        if (GetDestroy())
            return;
        Close();
        // The request to reopen the ladder is placed before the scene load starts, so it is
        // already there when the load runs.
        HubVisit::Current().ReopenOnReturn(OpenDialogType::Pvp);
        EngineHelper::LoadSceneAsync(Constant::TrainScene);
    }

    Ref<Node> mMultGetObj;
    Ref<Node> mCloseNoObj;
    Ref<Node> mAllShowLevelObj;
    Ref<Skeleton> mSkeletonGs;
    Ref<Node> mUpRanks;
    Ref<Image> mUpLevelRankIconImg, mUpLevelRankCountIconImg;
    Ref<Node> mFourObj, mFiveObj;
    Ref<Node> mWinRoot, mLoseRoot;
    Ref<Image> mTitleRankCountImg;
    /// The place's figure, less its number.
    std::string mPlacePath;
    Ref<Node> mRankAfterObj;
    Ref<Image> mRankBgIconImg, mRankIconImg, mRankCountIconImg;
    Ref<Text> mRankScoreTxt;
    Ref<Text> mScoreAddCountTxt;

    int mScoreAddCount = 0;
    bool mIsEnableClick = false;
    bool mIsSettled = false;
    int mRankIndex = 1;
    int mOldPvpLevel = 0;
    // The rank row held before settling, not owned here. It is null until EndPvp sets it, so
    // JudgeIsUp may run only after that.
    const Static_Rank_t* mPvpOldData = nullptr;

    DESCRIBE(PvpOverDialog, BaseDialog, mMultGetObj, mCloseNoObj, mAllShowLevelObj, mSkeletonGs, mUpRanks,
             mUpLevelRankIconImg, mUpLevelRankCountIconImg, mFourObj, mFiveObj, mWinRoot, mLoseRoot, mTitleRankCountImg,
             mPlacePath, mRankAfterObj, mRankBgIconImg, mRankIconImg, mRankCountIconImg, mRankScoreTxt,
             mScoreAddCountTxt, ButtonClick)
};

REGISTER_CLASS(PvpOverDialog)

} // namespace paddock
