#pragma once

#include "model/player/Goods.h"

#include <cstdint>
#include <string>

namespace paddock {

/// The sign-in, the advert box, idle gold and the rewards for time played.
namespace ApiHelper {

void SignIn(const GoodsCallback& callback = {});
/// Shows the advert box when its wait is over.
void RefreshAdsBoxStatus();
void SetAdsBoxOpen();
/// Pays once for each appearance of the box, even when it has run out while its advert played.
void ReceiveAdsBox(const GoodsCallback& callback = {});
/// Collects idle gold, once the farm has been idle for the shortest time (`CanReceiveOnHookReward`).
void RececiveOnHookReward(int multiple, const GoodsCallback& callback = {});
void ReceiveDayOnLineReward(const std::string& rewardID, const GoodsCallback& callback = {});
void ReceiveActiveOnLineReward(const GoodsCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

/// The query forms of the commands above of the same names.
Verdict CanSignIn();
Verdict CanReceiveDayOnLineReward(const std::string& rewardID);
Verdict CanReceiveActiveOnLineReward();
/// The seconds of play that earn the horse given once, and its kind.
std::int64_t GetActiveOnLineRewardTime();
std::string GetActiveOnLineRewardHorse();

/// The day of the sign-in table that the count-th sign-in takes, the table repeating (a count of 0 takes its last day);
/// 0 for an empty table.
int GetSignInDay(int count);
GoodsInfo GetAdsGoldReward();
/// The idle gold of so many seconds.
GoodsInfo GetOnHookGoldReward(std::int64_t time);
/// The most idle time that is counted, in seconds: "TimeGoldMaxTime" whole hours.
std::int64_t GetOnHookMaxTime();
/// Whether idle gold may be collected now: not before "TimeGoldReceiveMinTime" hours of it.
Verdict CanReceiveOnHookReward();
/// Those hours, in seconds.
std::int64_t GetOnHookReceiveMinTime();

} // namespace GameFunction

} // namespace paddock
