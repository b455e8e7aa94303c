#pragma once

#include "engine/core/Describe.h"
#include "model/Command.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace paddock {

enum class GoodsType : int { None, Props, Horse, Building };
DESCRIBE_ENUM(GoodsType, None, Props, Horse, Building)

enum class PropType : int {
    None = 0,
    Currency = 1,
    /// Never held: it is paid out at once as so many minutes of idle gold.
    TimeGold = 101,
};

/// One reward or cost.
struct GoodsInfo {
    GoodsType type = GoodsType::None;
    std::string ID;
    std::int64_t count = 0;
    /// For a horse that was granted, the owned horse it became.
    std::int64_t UID = 0;

    bool operator==(const GoodsInfo&) const = default;
};

using GoodsList = std::vector<GoodsInfo>;
using GoodsCallback = std::function<void(int code, const GoodsList& goods)>;

namespace ApiHelper {

/// Whether the player holds enough for a signed change; a gain always passes.
bool PropsIsEnough(const std::string& propID, std::int64_t change, bool isShowTip = false);
/// Pays or grants a prop. Refuses, with a tip, an unknown prop and a shortage. With `isPaint`, gained gold and
/// diamonds fly to their counters.
void UpdateProps(const std::string& propID, std::int64_t change, const GoodsCallback& callback = {},
                 bool isPaint = true);
/// The gold that a watched advert gives when a purchase lacks it, which counts one of the day's such adverts.
/// Refuses once they are used up (`CanAddGoldByAds`), and, without a tip, another amount than the offer's
/// (`GetAdsGoldReward`).
void AddGoldByAds(std::int64_t gold, const CodeCallback& callback = {});
/// Grants one reward and answers what was granted. The id of a horse names a row of the reward-horse table.
GoodsList UpdateGoods(GoodsType type, const std::string& goodsID, std::int64_t count);
/// Grants the rewards of three parallel ';' lists; nothing when their lengths differ.
GoodsList UpdateGoods(const std::string& types, const std::string& goodsIDs, const std::string& counts);

} // namespace ApiHelper

namespace GameFunction {

/// Describes a reward without granting it; a timed-gold prop is described as its gold.
std::optional<GoodsInfo> GetGoodsInfo(GoodsType type, const std::string& goodsID, std::int64_t count);
GoodsList GetGoodsInfos(const std::string& types, const std::string& goodsIDs, const std::string& counts);
/// Whether gold may still be had for an advert today: "AdsGoldMaxCount" a day.
Verdict CanAddGoldByAds();
int GetAddGoldByAdsLeftToday();

} // namespace GameFunction

} // namespace paddock
