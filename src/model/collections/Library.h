#pragma once

#include "model/Command.h"

namespace paddock {

namespace ApiHelper {

/// Answers `kBookCoinsShort` or `kBookGoldShort`, without a tip, when the player cannot pay.
void BookTalentUpLevel(int bookTalentID, const CodeCallback& callback = {});
void AddBookTalentPointByAds(const CodeCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

bool BookTalentIsUnlock(int bookTalentID);
/// The query form of `BookTalentUpLevel`, with its codes.
Verdict CanBookTalentUpLevel(int bookTalentID);

} // namespace GameFunction

} // namespace paddock
