/*
 * Provides the small steps that commands share: tips, messages, the clock, payments and grants.
 * Payments and grants end in the `ApiHelper` updates, a payment being an update by a negative
 * amount. Rewards written as text are parsed into goods first, then granted one by one, and what
 * each grant returns is gathered for the caller.
 */
#include "model/internal/Commands.h"

#include "framework/MessageManager.h"
#include "framework/helpers/Utils.h"
#include "model/ScreenHooks.h"
#include "model/internal/Numbers.h"
#include "services/time/WorldTimeManager.h"

namespace paddock::rules {

void Tip(const std::string& text) {
    ScreenHooks::Instance().ShowTip(text);
}

void Emit(const char* route) {
    MessageManager::Instance().EmitMessage(route);
}

std::int64_t Now() {
    return WorldTimeManager::Instance()->TimestampNow();
}

bool IsTimeTrusted() {
    return WorldTimeManager::Instance()->IsWorldTimeSafe();
}

bool Pay(const std::string& propID, std::int64_t amount) {
    bool isPaid = false;
    // The lambda writes to a local by reference, so this relies on `UpdateProps` calling back
    // before it returns. The amount is given as a positive number and negated here.
    ApiHelper::UpdateProps(propID, -amount, [&](int code, const GoodsList&) { isPaid = code == ResultCode::kDone; });
    return isPaid;
}

std::optional<GoodsList> ParseGoods(const std::string& types, const std::string& goodsIDs, const std::string& counts) {
    const auto typeList = Utils::ParseList<int>(types);
    const auto idList = Utils::ParseList<std::string>(goodsIDs);
    const auto countList = Utils::ParseList<std::int64_t>(counts);
    // One mismatch rejects the whole set: two types and two ids with a single count give nothing,
    // rather than the first item alone.
    if (typeList.size() != idList.size() || typeList.size() != countList.size())
        return std::nullopt;
    GoodsList goods;
    for (size_t i = 0; i < typeList.size(); ++i)
        goods.push_back({static_cast<GoodsType>(typeList[i]), idList[i], countList[i]});
    return goods;
}

GoodsList GrantGoods(const std::string& types, const std::string& goodsIDs, const std::string& counts, int multiple) {
    GoodsList granted;
    // Lists that do not match become an empty list, so nothing is granted and the result is empty.
    for (const GoodsInfo& item : ParseGoods(types, goodsIDs, counts).value_or(GoodsList{}))
        Append(granted, ApiHelper::UpdateGoods(item.type, item.ID, Times(item.count, multiple)));
    return granted;
}

GoodsList GrantGold(std::int64_t amount) {
    return ApiHelper::UpdateGoods(GoodsType::Props, Constant::Gold_ID, amount);
}

// The two lists must be different objects, because a vector cannot insert a range of its own
// elements.
void Append(GoodsList& goods, const GoodsList& more) {
    goods.insert(goods.end(), more.begin(), more.end());
}

} // namespace paddock::rules
