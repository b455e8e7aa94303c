#pragma once

#include "framework/Constant.h"
#include "model/Command.h"
#include "model/UserModel.h"
#include "model/player/Goods.h"

#include <functional>
#include <string>
#include <type_traits>

/// What every command is made of. For the model's own sources only.
namespace paddock::rules {

inline constexpr char kUnknownHorseTip[] = "不存在的马";
inline constexpr char kUnknownRacerTip[] = "不存在的赛马";
/// For a horse's UID below 1: the player has picked none yet.
inline constexpr char kNoHorseChosenTip[] = "请选择马匹";
inline constexpr char kRewardTakenTip[] = "奖励已领取";
inline constexpr char kTaskOpenTip[] = "任务未完成";
inline constexpr char kTasksOpenTip[] = "请先完成所有任务";
inline constexpr char kStillWaitingTip[] = "请等待倒计时结束";
inline constexpr char kEmptyNameTip[] = "名字不能为空";
/// For a race whose start could not be saved, which a crash would then undo: what it took is given back.
inline constexpr char kStartNotSavedTip[] = "无法保存存档，比赛未开始，已退还所付";
inline const Verdict kStartNotSaved{ResultCode::kNotSaved, kStartNotSavedTip};
inline constexpr char kRoundNotSavedTip[] = "无法保存存档，本轮未开始";
/// For what counts against the day or the clock, which the device's own time cannot be trusted with.
inline constexpr char kNeedsWorldTimeTip[] = "该功能需要联网，请检查网络状态";

/// The steps by which analytics tells a start from an end.
inline constexpr int kStepBegin = 0;
inline constexpr int kStepEnd = 1;

inline UserModel& Player() {
    return UserModel::Instance();
}

void Tip(const std::string& text);
void Emit(const char* route);

/// World time in milliseconds since 1970, and whether it can be trusted.
std::int64_t Now();
bool IsTimeTrusted();

/// Takes a copy, because a callback may replace itself.
template <class... Results, class... Values>
void Answer(std::function<void(int, Results...)> callback, int code, const Values&... results) {
    if (callback)
        callback(code, results...);
}

template <class... Results, class... Values>
void Succeed(const std::function<void(int, Results...)>& callback, const Values&... results) {
    Answer(callback, ResultCode::kDone, results...);
}

/// Shows the tip, when there is one, and answers `kRefused` with empty results.
template <class... Results>
void Refuse(const std::function<void(int, Results...)>& callback, const std::string& tip = {}) {
    if (!tip.empty())
        Tip(tip);
    Answer(callback, ResultCode::kRefused, std::remove_cvref_t<Results>{}...);
}

/// For a reason that must follow whatever the caller itself says of a refusal.
template <class... Results>
void RefuseThenTip(const std::function<void(int, Results...)>& callback, const std::string& tip) {
    Refuse(callback);
    Tip(tip);
}

/// Refuses by a verdict that is not done: its tip, when it has one, and its code with empty results.
template <class... Results>
void RefuseBy(const std::function<void(int, Results...)>& callback, const Verdict& verdict) {
    if (!verdict.tip.empty())
        Tip(verdict.tip);
    Answer(callback, verdict.code, std::remove_cvref_t<Results>{}...);
}

inline Verdict Refusal(std::string tip = {}) {
    return {ResultCode::kRefused, std::move(tip)};
}

/// "金币不足" and the like; empty for a prop that no row names.
std::string ShortageTip(const std::string& propID);
/// False, after the shortage tip, when the player does not hold that much.
bool Pay(const std::string& propID, std::int64_t amount);
/// The items of three parallel ';' lists; nothing when their lengths differ.
std::optional<GoodsList> ParseGoods(const std::string& types, const std::string& goodsIDs, const std::string& counts);
/// Grants the rewards of three parallel ';' lists, each so many times over.
GoodsList GrantGoods(const std::string& types, const std::string& goodsIDs, const std::string& counts, int multiple);
GoodsList GrantGold(std::int64_t amount);
void Append(GoodsList& goods, const GoodsList& more);

} // namespace paddock::rules
