/*
 * Shows the goods of one rank step and claims them on request. Init looks the step up by the id
 * the dialog was opened with, and fills the cells and the badge. Both buttons end in GetReward,
 * which sends the stored id with a multiple, opens the reward dialog on success and then closes
 * this one.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/ladder/Ladder.h"
#include "model/player/PaidExtras.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "ui/competition/ladder/RankBadge.h"
#include "widgets/GoodsItem.h"

namespace paddock {

/// The reward of one reached rank step, taken once, or twice over after an advert. "pvplevelId": std::string.
class PvpRankRewardDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "NormalGet")
            GetReward(kPlainReward);
        else if (name == "MultGet")
            GameFunction::ShowRewardAd(DataConstant::AdPosition_Pvp_MultReward,
                                       WhileAlive([this] { GetReward(kAdvertReward); }));
    }

private:
    void Start() override { Init(); }

    void Init() {
        mPvpLevelId = GetParameter<std::string>("pvplevelId");
        // An unknown id gives null here; the goods are then empty, every cell is hidden and the
        // badge is left as it was.
        const Static_Rank_t* rank = StaticDataInterface::PvpRank.GetPvpRankLevel(mPvpLevelId);
        const GoodsList goods = rank ? RankReward(*rank) : GoodsList{};
        for (int cell = 0; cell < std::ssize(mGoodsItems); ++cell) {
            // With three cells and two goods, cells 0 and 1 are filled and cell 2 is hidden. Goods
            // beyond the last cell are not drawn.
            mGoodsItems[cell]->GetNode().SetActive(cell < std::ssize(goods));
            if (cell < std::ssize(goods))
                mGoodsItems[cell]->Init(goods[cell]);
        }
        if (rank)
            ShowRankBadge(*rank, mRankSignImg, mRankNameImg, mRankStepImg);
    }

    /// A refusal closes the dialog too: the season may have ended while it was open, and then no press could succeed.
    void GetReward(int multiple) {
        if (GetDestroy())
            return;
        ApiHelper::ReceivePvpLevelReward(mPvpLevelId, multiple, [this](int code, const GoodsList& granted) {
            // Shows the goods that the reply reports, not those drawn in Init, which take no
            // account of the multiple.
            if (code == ResultCode::kDone)
                GameFunction::OpenRewardDialog(granted);
            Close();
        });
    }

    std::vector<Ref<GoodsItem>> mGoodsItems;
    Ref<Image> mRankSignImg, mRankNameImg, mRankStepImg;
    std::string mPvpLevelId;

    DESCRIBE(PvpRankRewardDialog, BaseDialog, mGoodsItems, mRankSignImg, mRankNameImg, mRankStepImg, ButtonClick)
};

REGISTER_CLASS(PvpRankRewardDialog)

} // namespace paddock
