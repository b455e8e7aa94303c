#pragma once

#include "model/player/Goods.h"

#include <cstdint>

namespace paddock {

namespace ApiHelper {

/// Answers `kBookCoinsShort` or `kBookGoldShort`, without a tip, when the player cannot pay.
void BookTalentUpLevel(int bookTalentID, const CodeCallback& callback = {});
/// Within the day's adverts (`PaidExtra::BookCoins`). Answers the coins granted.
void AddBookTalentPointByAds(const GoodsCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

bool BookTalentIsUnlock(int bookTalentID);
/// The query form of `BookTalentUpLevel`, with its codes.
Verdict CanBookTalentUpLevel(int bookTalentID);
/// The book coins that an advert brings.
std::int64_t GetAdsBookCoinReward();

} // namespace GameFunction

} // namespace paddock
