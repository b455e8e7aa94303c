#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace paddock {

class Text;

std::int64_t PlayerGold();

/// Writes a number in the game's short form, such as "1.2m".
void ShowShortNumber(Ref<Text> text, std::int64_t number);

/// The beiges of a price that the player can pay, both meant for dark wood.
inline constexpr Color kPriceColor = Color::Bytes(222, 203, 165);
inline constexpr Color kPalePriceColor = Color::Bytes(224, 207, 173);

/// Turns a price red while the player holds less of the prop than that.
void TintPrice(Ref<Text> text, const std::string& propID, std::int64_t price, Color affordable = kPriceColor);

/// Writes a price in gold in short form, and tints it.
void ShowPrice(Ref<Text> text, std::int64_t price, Color affordable = kPriceColor);

/// What follows a shortage of gold: the offer of gold for an advert while today's offers last, and then only a tip.
void OfferGold(std::function<void()> confirm = {}, std::function<void()> cancel = {},
               std::function<void()> resetPos = {});

} // namespace paddock
