#include "model/player/PaidExtras.h"

#include "model/internal/Commands.h"
#include "model/internal/Tables.h"

namespace paddock {

using namespace rules;

namespace {

struct ExtraRule {
    const char* ticketID;
    /// The config id of the day's adverts, or null where there is no limit.
    const char* advertLimitID;
    int UserModel::* advertsToday;
    /// What the player is told once they are used up; each screen has its own words.
    const char* usedUpTip;
};

ExtraRule RuleOf(PaidExtra extra) {
    switch (extra) {
    case PaidExtra::TrainRun:
        return {Constant::Ticket_Xunlian, "AdsTrainCount", &UserModel::mTrainAdsAddTimes, "今日次数已用完"};
    case PaidExtra::BatchChange:
        return {Constant::Ticket_Huanyipi, "XiangMaChangeAdsMaxTimes", &UserModel::mXiangMaChangeAdsTimes,
                "当日次数已用完"};
    case PaidExtra::Assessment:
        return {Constant::Ticket_Pinggu, nullptr, nullptr, ""};
    case PaidExtra::Mirror:
        return {Constant::Ticket_Mirrun, nullptr, nullptr, ""};
    case PaidExtra::CareSkip:
        break;
    }
    return {Constant::Ticket_Baoyang, nullptr, nullptr, ""};
}

std::string ShortTip(const char* ticketID) {
    const Static_Prop_t* prop = Tables::Props.GetProps(ticketID);
    return prop ? prop->Name + "不足" : std::string();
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

int GetExtraAdvertsLeft(PaidExtra extra) {
    const ExtraRule rule = RuleOf(extra);
    return GetExtraAdvertLimit(extra) - (rule.advertsToday ? Player().*rule.advertsToday : 0);
}

ExtraPayment GetExtraPayment(PaidExtra extra) {
    if (Player().GetPropCount(GetExtraTicket(extra)) > 0)
        return ExtraPayment::Ticket;
    return GetExtraAdvertLimit(extra) < 1 || GetExtraAdvertsLeft(extra) > 0 ? ExtraPayment::Advert : ExtraPayment::None;
}

Verdict CanPayExtra(PaidExtra extra, bool isAds) {
    switch (GetExtraPayment(extra)) {
    case ExtraPayment::Ticket:
        return isAds ? Refusal() : Verdict{};
    case ExtraPayment::Advert:
        return isAds ? Verdict{} : Refusal(ShortTip(GetExtraTicket(extra)));
    case ExtraPayment::None:
        break;
    }
    return Refusal(RuleOf(extra).usedUpTip);
}

} // namespace GameFunction

} // namespace paddock
