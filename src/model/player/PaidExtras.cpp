#include "model/player/PaidExtras.h"

#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"

#include <algorithm>

namespace paddock {

using namespace rules;

namespace {

/// Read through a function, since the counts are saved in more than one width.
using UseCount = std::int64_t (*)(const UserModel&);

template <auto count>
std::int64_t UsesOf(const UserModel& player) {
    return player.*count;
}

struct ExtraRule {
    /// Null where the extra takes no ticket.
    const char* ticketID;
    /// The config id of the day's adverts, or null where there is no limit.
    const char* advertLimitID;
    /// Today's uses, free and paid by advert alike.
    UseCount usesToday;
    /// What the player is told once they are used up; each screen has its own words.
    const char* usedUpTip;
    /// The config id of the uses a day that need neither ticket nor advert, or null where there are none.
    const char* freeID = nullptr;
    /// Whether a limit below 1 lifts the limit, rather than allowing no advert.
    bool isUnlimitedBelowOne = false;
};

ExtraRule RuleOf(PaidExtra extra) {
    switch (extra) {
    case PaidExtra::TrainRun:
        return {Constant::Ticket_Xunlian, "AdsTrainCount", &UsesOf<&UserModel::mTrainAdsAddTimes>,
                "今日次数已用完",         nullptr,         true};
    case PaidExtra::BatchChange:
        return {Constant::Ticket_Huanyipi,
                "XiangMaChangeAdsMaxTimes",
                &UsesOf<&UserModel::mXiangMaChangeAdsTimes>,
                "当日次数已用完",
                nullptr,
                true};
    case PaidExtra::Assessment:
        return {Constant::Ticket_Pinggu, nullptr, nullptr, ""};
    case PaidExtra::Mirror:
        return {Constant::Ticket_Mirrun, nullptr, nullptr, ""};
    case PaidExtra::LadderTicket:
        return {nullptr, "PvpTicketAdsCount", &UsesOf<&UserModel::mPvpAdsReceiveTicketTimes>,
                "已达最大广告次数,请等待时间"};
    case PaidExtra::TolvaneTicket:
        return {nullptr, "TolvaneTicketAdsCount", &UsesOf<&UserModel::mTolvaneAdsReceiveTicketTimes>,
                "已达最大广告次数,请等待时间"};
    case PaidExtra::BookCoins:
        return {nullptr, "AdBookCoinCount", &UsesOf<&UserModel::mAddBookTalenAdsTimes>, "奇物币不足"};
    case PaidExtra::MeetingWait:
        return {nullptr, "MeetingAdsCount", &UsesOf<&UserModel::mHorseMeetingAdsTimes>, "今日恢复次数已达上限"};
    case PaidExtra::MeetingEntry:
        return {nullptr, "MeetingAdsCountRestore", &UsesOf<&UserModel::mHorseMeetingAdsTimes>,
                "已达最大广告次数,请等待时间"};
    case PaidExtra::TaskClaim:
        return {nullptr, "PartyTaskAdGet", &UsesOf<&UserModel::mPartReceiveRewardTimes>, "今日次数已达上限",
                "PartyTaskGet"};
    case PaidExtra::CareSkip:
        break;
    }
    return {Constant::Ticket_Baoyang, nullptr, nullptr, ""};
}

std::string ShortTip(const char* ticketID) {
    const Static_Prop_t* prop = ticketID ? Tables::Props.GetProps(ticketID) : nullptr;
    return prop ? prop->Name + "不足" : std::string();
}

int FreeUses(const ExtraRule& rule) {
    return rule.freeID ? ConfigInt(rule.freeID) : 0;
}

} // namespace

namespace GameFunction {

const char* GetExtraTicket(PaidExtra extra) {
    return RuleOf(extra).ticketID;
}

int GetExtraAdvertLimit(PaidExtra extra) {
    const ExtraRule rule = RuleOf(extra);
    return rule.advertLimitID ? ConfigInt(rule.advertLimitID) : 0;
}

int GetExtraFreeUses(PaidExtra extra) {
    return FreeUses(RuleOf(extra));
}

int GetExtraAdvertsLeft(PaidExtra extra) {
    const ExtraRule rule = RuleOf(extra);
    const std::int64_t used = rule.usesToday ? rule.usesToday(Player()) : 0;
    return GetExtraAdvertLimit(extra) - ToInt(std::max<std::int64_t>(0, used - FreeUses(rule)));
}

ExtraPayment GetExtraPayment(PaidExtra extra) {
    const ExtraRule rule = RuleOf(extra);
    if (rule.usesToday && rule.usesToday(Player()) < FreeUses(rule))
        return ExtraPayment::Free;
    if (rule.ticketID && Player().GetPropCount(rule.ticketID) > 0)
        return ExtraPayment::Ticket;
    const bool isUnlimited = !rule.advertLimitID || (rule.isUnlimitedBelowOne && GetExtraAdvertLimit(extra) < 1);
    return isUnlimited || GetExtraAdvertsLeft(extra) > 0 ? ExtraPayment::Advert : ExtraPayment::None;
}

Verdict CanPayExtra(PaidExtra extra, bool isAds) {
    switch (GetExtraPayment(extra)) {
    case ExtraPayment::Free:
        return {};
    case ExtraPayment::Ticket:
        return isAds ? Refusal() : Verdict{};
    case ExtraPayment::Advert:
        return isAds ? Verdict{} : Refusal(ShortTip(GetExtraTicket(extra)));
    case ExtraPayment::None:
        break;
    }
    return Refusal(RuleOf(extra).usedUpTip);
}

bool IsRewardMultiple(int multiple) {
    return multiple == kPlainReward || multiple == kAdvertReward;
}

std::int64_t GetRewardAt(std::int64_t reward, int multiple) {
    return Times(reward, multiple);
}

} // namespace GameFunction

} // namespace paddock
