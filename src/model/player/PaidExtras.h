#pragma once

#include "model/Command.h"

#include <string>

namespace paddock {

/// What the player buys with a ticket, or without one with an advert: one more training run, a new batch of horses in
/// the market's room, the strokes of hoof care skipped, an assessment once a room's free ones are used, and the mirror.
enum class PaidExtra { TrainRun, BatchChange, CareSkip, Assessment, Mirror };

/// How an extra is paid for now.
enum class ExtraPayment { Ticket, Advert, None };

namespace GameFunction {

const char* GetExtraTicket(PaidExtra extra);
/// A ticket while one is held, and else an advert while today's allow another; `None` once they are used up.
ExtraPayment GetExtraPayment(PaidExtra extra);
/// The adverts a day that pay for the extra; below 1 there is no limit.
int GetExtraAdvertLimit(PaidExtra extra);
/// Today's adverts that are left, the limit less those watched.
int GetExtraAdvertsLeft(PaidExtra extra);
/// What a command that grants the extra answers to its payment: a ticket only while one is held, an advert only while
/// `GetExtraPayment` asks for one.
Verdict CanPayExtra(PaidExtra extra, bool isAds);

} // namespace GameFunction

} // namespace paddock
