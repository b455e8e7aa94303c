#pragma once

#include "model/Command.h"

namespace paddock {

namespace ApiHelper {

/// Answers `kBookCoinsShort` or `kBookGoldShort`, without a tip, when the player cannot pay.
void BookTalentUpLevel(int bookTalentID, const CodeCallback& callback = {});
/// Within the day's adverts (`PaidExtra::BookCoins`).
void AddBookTalentPointByAds(const CodeCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

bool BookTalentIsUnlock(int bookTalentID);

} // namespace GameFunction

} // namespace paddock
