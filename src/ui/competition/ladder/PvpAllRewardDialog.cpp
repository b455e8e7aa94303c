#include <algorithm>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "model/UserModel.h"
#include "ui/competition/ladder/RankBadge.h"
#include "widgets/GoodsItem.h"

namespace paddock {
namespace {

/// The bar runs from the middle of the lowest row to the middle of the highest, which lie this far within the list.
constexpr float kBarTopRoom = 70;
constexpr float kBarBottomRoom = 124;
/// Scores up to here fill the bar's first stretch, up to the second step.
constexpr int kFirstStretchEnd = 500;
constexpr float kStretch = 100;

} // namespace

/// One reward of a rank step, stamped once the player has taken it.
class PvpRewardItem final : public Component {
public:
    void Init(const std::optional<GoodsInfo>& goods, bool received) {
        mGoodItem->GetNode().SetActive(goods.has_value());
        mNoHaveGoodInfoObj->SetActive(!goods);
        mHaveGetSignObj->SetActive(goods && received);
        if (goods)
            mGoodItem->Init(goods);
    }

private:
    Ref<GoodsItem> mGoodItem;
    Ref<Node> mHaveGetSignObj;
    Ref<Node> mNoHaveGoodInfoObj;

    DESCRIBE(PvpRewardItem, Component, mGoodItem, mHaveGetSignObj, mNoHaveGoodInfoObj)
};

REGISTER_CLASS(PvpRewardItem)

/// A rank step in the list: its badge and score, and its reward. The first step of a tier carries the tier's sign.
class PvpLevelRewardItem final : public Component {
public:
    void Init(const std::string& rankID) {
        mStaticRank = StaticDataInterface::PvpRank.GetPvpRankLevel(rankID);
        if (!mStaticRank)
            return;
        const bool isTierStart = StepOf(rankID) == 1;
        mNoNormalObj->SetActive(isTierStart);
        mNormalObj->SetActive(!isTierStart);

        const bool* isTaken = UserModel::Instance().mPvpRankLevelRewards.Find(rankID);
        mIsGetReward = isTaken != nullptr;
        mIsTaken = isTaken && *isTaken;
        mBgImg->SetSprite(mIsGetReward ? mReachedBg : mUnreachedBg);
        mScoreTxt->SetNumber(mStaticRank->RegionScore);
        if (isTierStart)
            InitNoNormal();
        else
            InitNormal();
    }

    void InitNormal() {
        ShowRankBadge(*mStaticRank, nullptr, mNormalRankImg, mNormalRankCountImg);
        ShowRewards(mNormalRewardItems);
    }

    void InitNoNormal() {
        ShowRankBadge(*mStaticRank, mRankSignImg, mNoNormalRankImg, mNoNormalRankCountImg);
        ShowRewards(mNoNormalRewardItems);
    }

    void ButtonClick(std::string_view) {}

private:
    /// A reward is stamped as received only once it has been taken; a step that is reached but not yet claimed is not.
    void ShowRewards(const std::vector<Ref<PvpRewardItem>>& cells) const {
        const GoodsList goods = RankReward(*mStaticRank);
        for (int cell = 0; cell < std::ssize(cells); ++cell)
            cells[cell]->Init(cell < std::ssize(goods) ? std::optional(goods[cell]) : std::nullopt, mIsTaken);
    }

    Ref<Image> mBgImg;
    SpritePtr mReachedBg;
    SpritePtr mUnreachedBg;
    Ref<Text> mScoreTxt;
    Ref<Node> mNormalObj;
    Ref<Image> mNormalRankImg, mNormalRankCountImg;
    std::vector<Ref<PvpRewardItem>> mNormalRewardItems;
    Ref<Node> mNoNormalObj;
    Ref<Image> mRankSignImg, mNoNormalRankImg, mNoNormalRankCountImg;
    std::vector<Ref<PvpRewardItem>> mNoNormalRewardItems;

    const Static_Rank_t* mStaticRank = nullptr;
    bool mIsGetReward = false;
    bool mIsTaken = false;

    DESCRIBE(PvpLevelRewardItem, Component, mBgImg, mReachedBg, mUnreachedBg, mScoreTxt, mNormalObj, mNormalRankImg,
             mNormalRankCountImg, mNormalRewardItems, mNoNormalObj, mRankSignImg, mNoNormalRankImg,
             mNoNormalRankCountImg, mNoNormalRewardItems, ButtonClick)
};

REGISTER_CLASS(PvpLevelRewardItem)

/// Every rank step, highest first, with its reward, beside a bar of the player's score and best score.
class PvpAllRewardDialog final : public BaseDialog, public IReuseScrollRect {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "Quit")
            Close();
    }

    /// The share of the bar that a score fills. Scores up to the second step fill its first hundred units, and each
    /// point above fills one, so that the bar passes each row at the row's own score.
    float GetFillAmount(int score) const {
        const float length = mMaxRankScore - mMinSecondScore + kStretch;
        if (score <= kFirstStretchEnd)
            return static_cast<float>(score) / mMinSecondScore * kStretch * (1 / length);
        return (static_cast<float>(score) - (mMinSecondScore - kStretch)) / length +
               (1 / length) * kStretch / mMinSecondScore;
    }

private:
    void Start() override {
        ShowSeason();
        StartScheduler([this] { ShowSeason(); }, 1);
        const auto& rows = StaticDataInterface::PvpRank.Data();
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            mRewardDatas.push_back(&*row);
        if (rows.size() >= 2) {
            mMaxRankScore = static_cast<float>(rows.back().RegionScore);
            mMinSecondScore = static_cast<float>(rows[1].RegionScore);
        }
        mReuseScrollRectCtrl->InitComponent(this);
        ShowBar();
        ScrollToPlayer();
    }

    void ShowSeason() { mDownSessionTimeTxt->SetText(SeasonLine()); }

    void ShowBar() {
        if (mMinSecondScore <= 0)
            return mFillRectTran->SetActive(false);
        const UserModel& player = UserModel::Instance();
        Node& bar = *mFillRectTran;
        bar.MoveToFront();
        bar.SetSize({mContentTran->Size().y - kBarTopRoom - kBarBottomRoom, bar.Size().y});
        Arranger::SettleAll();
        mCurFillImg->SetFillAmount(GetFillAmount(player.mPvpScore));
        mMaxFillImg->SetFillAmount(GetFillAmount(player.mMaxScore));
        mMaxScoreTxt->SetNumber(player.mMaxScore);
        const Node& fill = mMaxFillImg->GetNode();
        const float inset = (bar.Size().x - fill.Size().x) / 2;
        const float along = std::clamp(GetFillAmount(player.mMaxScore), 0.0f, 1.0f) * fill.Size().x + inset;
        mMaxScoreRectTran->SetOffset({along, mMaxScoreRectTran->Offset().y});
    }

    /// Higher steps have smaller ids and come first, so the steps whose ids sort after the player's lie below it; their
    /// share of the list is how far up the view stands.
    void ScrollToPlayer() {
        const std::string& mine = PlayerRank().Id;
        const auto below =
            std::ranges::count_if(mRewardDatas, [&](const Static_Rank_t* row) { return row->Id > mine; });
        mScroll->SetVerticalPosition(static_cast<float>(below) /
                                     static_cast<float>(std::max<std::size_t>(mRewardDatas.size(), 1)));
    }

    Vec2 GetItemSize() override { return mPvpLevelRewardItem->Size(); }
    Vec2 GetItemGap() override { return mReuseScrollRectCtrl->Gap(); }
    int GetAllDataCount() override { return static_cast<int>(mRewardDatas.size()); }
    int GetEachLineCount() override { return mReuseScrollRectCtrl->Columns(); }

    std::vector<Ref<Node>> CreateUIItems(int count) override {
        mRewardItems.clear();
        std::vector<Ref<Node>> cells;
        for (int i = 0; i < count; ++i) {
            const Ref<Node> cell = Instantiate(*mPvpLevelRewardItem, mContentTran);
            cell->SetActive(true);
            cell->SetScale(1);
            cells.push_back(cell);
            if (const Ref<PvpLevelRewardItem> row = cell->Get<PvpLevelRewardItem>())
                mRewardItems.push_back(row);
        }
        return cells;
    }

    void UpdateItem(int itemIndex, int dataIndex) override {
        mRewardItems.at(itemIndex)->Init(mRewardDatas.at(dataIndex)->Id);
    }

    Ref<Text> mDownSessionTimeTxt;
    Ref<Node> mPvpLevelRewardItem;
    Ref<Node> mContentTran;
    Ref<ReuseScrollRectCtrl> mReuseScrollRectCtrl;
    Ref<ScrollView> mScroll;
    Ref<Node> mFillRectTran;
    Ref<Image> mCurFillImg;
    Ref<Image> mMaxFillImg;
    Ref<Text> mMaxScoreTxt;
    Ref<Node> mMaxScoreRectTran;

    std::vector<Ref<PvpLevelRewardItem>> mRewardItems;
    std::vector<const Static_Rank_t*> mRewardDatas;
    float mMaxRankScore = 0;
    float mMinSecondScore = 0;

    DESCRIBE(PvpAllRewardDialog, BaseDialog, mDownSessionTimeTxt, mPvpLevelRewardItem, mContentTran,
             mReuseScrollRectCtrl, mScroll, mFillRectTran, mCurFillImg, mMaxFillImg, mMaxScoreTxt, mMaxScoreRectTran,
             ButtonClick)
};

REGISTER_CLASS(PvpAllRewardDialog)

} // namespace paddock
