#pragma once

#include "model/Command.h"

#include <cstdint>
#include <string>

namespace paddock {

/// What the player buys with a ticket, or without one with an advert: one more training run, a new batch of horses in
/// the market's room, the strokes of hoof care skipped, an assessment once a room's free ones are used, and the mirror.
/// The rest take no ticket, only an advert within the day's count: a ladder ticket, a Tolvane ticket, book coins, the
/// meeting's wait skipped and a meeting more once the day's are run (the two count the same adverts), and an
/// adventure task's reward once the day's free claims are used.
enum class PaidExtra {
    TrainRun,
    BatchChange,
    CareSkip,
    Assessment,
    Mirror,
    LadderTicket,
    TolvaneTicket,
    BookCoins,
    MeetingWait,
    MeetingEntry,
    TaskClaim,
};

/// A reward collected as it is, and doubled for a watched advert: the only multiples that a command paying one takes.
inline constexpr int kPlainReward = 1;
inline constexpr int kAdvertReward = 2;

/// How an extra is paid for now: `Free` while the day's free uses last, `None` once the adverts are used up too.
enum class ExtraPayment { Free, Ticket, Advert, None };

namespace GameFunction {

/// The ticket that pays for the extra; null for one that takes none.
const char* GetExtraTicket(PaidExtra extra);
/// Free while the day's free uses last, else a ticket while one is held, and else an advert while today's allow
/// another; `None` once they are used up.
ExtraPayment GetExtraPayment(PaidExtra extra);
/// The adverts a day that pay for the extra. For a training run and a batch, below 1 there is no limit; for the
/// rest none is allowed.
int GetExtraAdvertLimit(PaidExtra extra);
/// The uses a day that are free before a ticket or an advert pays; 0 for most.
int GetExtraFreeUses(PaidExtra extra);
/// Today's adverts that are left, the limit less those watched.
int GetExtraAdvertsLeft(PaidExtra extra);
/// What a command that grants the extra answers to its payment: a ticket only while one is held, an advert only while
/// `GetExtraPayment` asks for one. A free use takes either.
Verdict CanPayExtra(PaidExtra extra, bool isAds);

/// Whether a command that pays a reward takes the multiple: `kPlainReward` or `kAdvertReward`.
bool IsRewardMultiple(int multiple);
/// A reward at that multiple, as its command pays it and its screen shows it.
std::int64_t GetRewardAt(std::int64_t reward, int multiple);

} // namespace GameFunction

} // namespace paddock
