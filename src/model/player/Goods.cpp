/*
 * Changes what the player holds, and describes rewards and costs before they are applied. A single
 * prop goes through ApiHelper::UpdateProps, which resolves it with GetGoodsInfo, checks the
 * balance, has the player's own UpdateProps write the count, and then emits the update message. A
 * horse skips that path and joins the player's horses directly. The advert path puts a daily quota
 * in front of the same prop grant.
 */
#include "model/player/Goods.h"

#include "engine/core/Log.h"
#include "framework/overlays/ShowRewardComponent.h"
#include "model/horses/RewardHorses.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/rewards/Rewards.h"
#include "model/tasks/Tasks.h"

namespace paddock {

using namespace rules;

namespace {

void PaintGain(const std::string& propID, std::int64_t count) {
    if (propID == Constant::Gold_ID)
        ShowRewardComponent::ShowGoldGet(count);
    else if (propID == Constant::Diamond_ID)
        ShowRewardComponent::ShowDiamondGet(count);
}

} // namespace

std::int64_t UserModel::GetPropCount(const std::string& propID) const {
    return mProps.Get(propID);
}

// Applies the signed change with no shortage check, so a caller that spends must test
// PropsIsEnough first. A zero change does not mark the data as changed.
void UserModel::UpdateProps(const std::string& propID, std::int64_t change) {
    if (change != 0) {
        const std::int64_t count = Plus(GetPropCount(propID), change);
        mProps.Set(propID, count);
        mDataIsChanged = true;
    }
}

void UserModel::PropsIsNotEnoughAdsTimes() {
    ++mPropIsNotEnoughTimes;
    MarkUsedToday(Constant::KEY_GOLD_IS_NOT_ENOUGH_ADS_TIMES);
}

bool ApiHelper::PropsIsEnough(const std::string& propID, std::int64_t change, bool isShowTip) {
    // Holding 50, a change of -80 sums to -30 and fails, while -50 sums to 0 and passes.
    if (change > 0 || Plus(Player().GetPropCount(propID), change) >= 0)
        return true;
    if (isShowTip)
        Tip(ShortageTip(propID));
    return false;
}

std::string rules::ShortageTip(const std::string& propID) {
    const Static_Prop_t* prop = Tables::Props.GetProps(propID);
    return prop ? prop->Name + "不足" : "";
}

void ApiHelper::AddGoldByAds(std::int64_t gold, const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanAddGoldByAds(); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // The offer is worked out again here, so that a differing amount is refused before the gold or
    // the day's count moves.
    const std::int64_t offered = GameFunction::GetAdsGoldReward().count;
    if (gold != offered)
        return Refuse(callback);
    UpdateProps(Constant::Gold_ID, offered);
    Player().PropsIsNotEnoughAdsTimes();
    Succeed(callback);
}

Verdict GameFunction::CanAddGoldByAds() {
    return GetAddGoldByAdsLeftToday() > 0 ? Verdict{} : Refusal("金币不足");
}

int GameFunction::GetAddGoldByAdsLeftToday() {
    // A limit of 5 with 7 already counted gives 0, not -2.
    return std::max(ConfigInt("AdsGoldMaxCount") - Player().mPropIsNotEnoughTimes, 0);
}

void ApiHelper::UpdateProps(const std::string& propID, std::int64_t change, const GoodsCallback& callback,
                            bool isPaint) {
    // A timed-gold prop comes back as gold, so the write below goes by item->ID and the timed prop
    // itself never enters mProps.
    const std::optional<GoodsInfo> item = GameFunction::GetGoodsInfo(GoodsType::Props, propID, change);
    if (!item)
        return Refuse(callback, "道具不存在:" + propID);
    if (!PropsIsEnough(propID, change, true))
        return Refuse(callback);
    Player().UpdateProps(item->ID, item->count);
    if (isPaint && item->count > 0)
        PaintGain(item->ID, change);
    if (item->ID == Constant::Gold_ID && item->count < 0)
        GameFunction::ExecTaskEvent(TaskType::CostGoldCount, -change);
    Emit(Constant::MSG_UPDATE_PROPS);
    Succeed(callback, GoodsList{*item});
}

GoodsList ApiHelper::UpdateGoods(GoodsType type, const std::string& goodsID, std::int64_t count) {
    GoodsList granted;
    if (type == GoodsType::Props) {
        UpdateProps(goodsID, count, [&](int, const GoodsList& goods) { granted = goods; });
    } else if (type == GoodsType::Horse) {
        // One horse is granted whatever the count says, and an id that yields no horse leaves the
        // list empty.
        if (const HorsePtr horse = GameFunction::GetRewardHorseInfo(goodsID))
            granted.push_back({GoodsType::Horse, horse->ID, 1, Player().AddHorse(horse)});
    }
    return granted;
}

GoodsList ApiHelper::UpdateGoods(const std::string& types, const std::string& goodsIDs, const std::string& counts) {
    return GrantGoods(types, goodsIDs, counts, 1);
}

std::optional<GoodsInfo> GameFunction::GetGoodsInfo(GoodsType type, const std::string& goodsID, std::int64_t count) {
    const Static_Prop_t* prop = type == GoodsType::Props ? Tables::Props.GetProps(goodsID) : nullptr;
    // A prop needs a table row; a horse id passes unchecked here, and other types give nothing.
    if (!prop && type != GoodsType::Horse)
        return std::nullopt;
    if (prop && prop->Type == static_cast<int>(PropType::TimeGold)) {
        // With a Parameter of 30 and a count of 2, this takes the idle gold of 1800 seconds and
        // doubles it.
        GoodsInfo gold = GetOnHookGoldReward(Times(prop->Parameter, kSecondsPerMinute));
        gold.count = Times(gold.count, count);
        return gold;
    }
    return GoodsInfo{type, goodsID, count};
}

GoodsList GameFunction::GetGoodsInfos(const std::string& types, const std::string& goodsIDs,
                                      const std::string& counts) {
    const auto listed = ParseGoods(types, goodsIDs, counts);
    if (!listed) {
        Log::Error("表中奖励类型个数不同");
        return {};
    }
    GoodsList goods;
    // Items that cannot be described are dropped, so the result can be shorter than the lists.
    for (const GoodsInfo& item : *listed)
        if (const std::optional<GoodsInfo> described = GetGoodsInfo(item.type, item.ID, item.count))
            goods.push_back(*described);
    return goods;
}

} // namespace paddock
