#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"

namespace paddock {

class Text;

std::int64_t PlayerGold();

/// Writes a number in the game's short form, such as "1.2m".
void ShowShortNumber(Ref<Text> text, std::int64_t number);

/// Beige for a price that the player can pay and red for any other; both are meant for dark wood.
void TintPrice(Ref<Text> text, bool isAffordable);
void TintGoldPrice(Ref<Text> text, std::int64_t price);

/// Writes a price in gold in short form, and tints it.
void ShowPrice(Ref<Text> text, std::int64_t price);

/// What follows a shortage of gold: the offer of gold for an advert while today's offers last, and then only a tip.
void OfferGold(std::function<void()> confirm = {}, std::function<void()> cancel = {},
               std::function<void()> resetPos = {});

} // namespace paddock
