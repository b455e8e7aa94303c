/*
 * Turns the game's actions into JSON commands for the server and keeps this device's record of
 * redeemed gift codes. Commands pass through Send, which posts them with NetManager and splits the
 * replies: code 0 goes to the command's own handler, anything else to the failure callback. The
 * record is two stored lists, one of codes and one of batches, which CheckGiftCode reads and
 * AddUsedGiftCode extends. RequestGiftCode consults them before it posts and again when the reply
 * names the batch. SetStandingSource has to come before commitIssue if feedback is to carry the
 * player's level and chapter.
 */
#include "services/server/NetAPI.h"

#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/Constant.h"
#include "framework/saving/DamagedKeys.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "framework/settings/GameSettings.h"
#include "services/Notify.h"
#include "services/device/DeviceDetails.h"
#include "services/sdk/SDKManager.h"
#include "services/server/NetManager.h"

#include <nlohmann/json.hpp>

namespace paddock::NetAPI {
namespace {

using TextList = std::vector<std::string>;

constexpr size_t kShortestGiftCode = 4;
constexpr size_t kLongestGiftCode = 32;

struct StandingSource {
    std::function<std::optional<PlayerStanding>()> ask;
};

/// Null when absent.
const Json& MemberOf(const Json& reply, const char* name) {
    // Static, so that the returned reference outlives the call. A null reply contains no member
    // either, so an empty reply reads like an object that lacks the field.
    static const Json absent;
    return reply.contains(name) ? reply.at(name) : absent;
}

/// From a number or from a text that holds one.
std::optional<int> ReadInteger(const Json& value) {
    std::string text = PlainText(value);
    // A whole number that arrives as a fraction loses its ending: 3.0 becomes "3" and parses as 3,
    // while 3.5 is handed to the parser unchanged.
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return ParseNumber<int>(text);
}

/// Posts a command, and hands its reply to `accepted` when the reply's code is 0.
void Send(const char* path, const Json& body, NetManager::Success accepted, const Callback& failure) {
    NetManager::Instance()->Post(
        GameSettings::Instance().HttpUrl + path, body,
        [accepted = std::move(accepted), failure](const Json& reply) {
            // A missing or unreadable code gives an empty optional, which does not equal 0, so
            // such a reply counts as a failure.
            if (ReadInteger(MemberOf(reply, "code")) == 0)
                accepted(reply);
            else
                Notify(failure);
        },
        [failure](const std::string& error) {
            // The reason ends in the log, since the failure callback takes no argument.
            Log::Warning("{}", error);
            Notify(failure);
        });
}

/// A list that holds this, which no code can be, holds every code: it stands for one that could not be read, since a
/// used code must never count as unused.
constexpr char kEveryText[] = "*";

/// None when what is stored cannot be read.
std::optional<TextList> StoredList(const char* key) {
    // An absent key is an empty list, not a damaged one. Without this test a new player would
    // count as having an unreadable record and could redeem nothing.
    if (!PlayerPrefsEx::HasKey(key))
        return TextList();
    const auto list = PlayerPrefsEx::GetObject<TextList>(key, nullptr);
    return list ? std::optional(*list) : std::nullopt;
}

/// A list that cannot be read holds every text, and is never written over.
bool IsListed(const char* key, const std::string& text) {
    const std::optional<TextList> list = StoredList(key);
    if (!list)
        Log::Error("{} 无法读取，礼包码一律按已兑换计", key);
    // The test for a missing list must come first, because the two searches dereference it.
    return !list || std::ranges::count(*list, text) > 0 || std::ranges::count(*list, kEveryText) > 0;
}

/// False when the text was there already.
bool AddToList(const char* key, const std::string& text) {
    std::optional<TextList> list = StoredList(key);
    // IsListed is also true for a list that holds kEveryText, so such a list stays as it is.
    if (!list || IsListed(key, text))
        return false;
    list->push_back(text);
    PlayerPrefsEx::SetObject(key, *list);
    return true;
}

constexpr const char* kUsedGiftLists[] = {Constant::KEY_USED_GIFT_CODE_LIST, Constant::KEY_USED_GIFT_BATCH_LIST};

} // namespace

// Replaces the earlier source. It is asked anew at each commitIssue, so the standing sent is the
// one at that moment.
void SetStandingSource(std::function<std::optional<PlayerStanding>()> source) {
    Single<StandingSource>().ask = std::move(source);
}

void LoadConfig(std::function<void(const Json&)> success, Callback failure) {
    Send(
        "services/loadConfig", Json::object(),
        [success](const Json& reply) { Notify(success, MemberOf(reply, "config")); }, failure);
}

void CommitAddress(const std::string& name, const std::string& phone, const std::string& qq, const std::string& address,
                   Callback success, Callback failure) {
    const Json body{{"did", SDKManager::Instance()->GetDeviceId()},
                    {"name", name},
                    {"phone", phone},
                    {"qq", qq},
                    {"address", address}};
    Send("services/commitAddress", body, [success](const Json&) { Notify(success); }, failure);
}

void commitIssue(const std::string& content, Callback success, Callback failure) {
    // Checked before the body is built, so no request goes out and the failure callback is
    // notified from within this call.
    if (!GameSettings::Instance().NetEnable) {
        Log::Warning("提交失败：服务器未启用");
        Notify(failure);
        return;
    }
    Json body{{"did", SDKManager::Instance()->GetDeviceId()}, {"content", content}};
    AddDeviceDetails(body);
    const auto& ask = Single<StandingSource>().ask;
    // Without a source, or when the source has no answer yet, the feedback still goes out, just
    // without level and chapterId.
    if (const auto standing = ask ? ask() : std::nullopt) {
        body["level"] = standing->level;
        body["chapterId"] = standing->chapterId;
    }
    Send("player/commitIssue", body, [success](const Json&) { Notify(success); }, failure);
}

void Lottery(int lotteryCount, std::function<void(int)> success, Callback failure) {
    const auto accepted = [success, failure](const Json& reply) {
        const Json& rewardType = MemberOf(reply, "rewardType");
        // An absent rewardType means 0, but one that is present and unreadable is a failure. The
        // condition tests whether there is a number, not its value, so 0 still reaches success.
        if (const std::optional<int> type = rewardType.is_null() ? 0 : ReadInteger(rewardType))
            Notify(success, *type);
        else
            Notify(failure);
    };
    const Json body{{"did", SDKManager::Instance()->GetDeviceId()}, {"lotteryCount", lotteryCount}};
    Send("services/lottery", body, accepted, failure);
}

void RequestGiftCode(const std::string& giftCode, std::function<void(const std::string&, const std::string&)> success,
                     Callback failure) {
    // The batch is unknown until the server replies, so this first check covers the code alone. A
    // code refused here costs no request.
    if (!CheckGiftCode(giftCode, "")) {
        Notify(failure);
        return;
    }
    const auto accepted = [giftCode, success, failure](const Json& reply) {
        const std::string batchId = PlainText(MemberOf(reply, "batchId"));
        // Now that the batch is known, a fresh code from a batch already redeemed here is refused.
        // The code itself is checked again too, as another request may have recorded it in the
        // meantime.
        if (!CheckGiftCode(giftCode, batchId)) {
            Notify(failure);
            return;
        }
        // The code is recorded only on this path, after success has been notified. A request that
        // failed or was declined leaves it unrecorded, so the player can try it again.
        Notify(success, PlainText(MemberOf(reply, "PropType")), PlainText(MemberOf(reply, "PropParameter")));
        AddUsedGiftCode(giftCode, batchId);
    };
    Send("services/giftCode", Json{{"giftCode", giftCode}}, accepted, failure);
}

bool CheckGiftCode(const std::string& giftCode, const std::string& batchId) {
    // An empty batchId skips the batch list, so an empty text recorded there blocks no code.
    if (IsListed(Constant::KEY_USED_GIFT_CODE_LIST, giftCode) ||
        (!batchId.empty() && IsListed(Constant::KEY_USED_GIFT_BATCH_LIST, batchId))) {
        return false;
    }
    // Both limits are inclusive: "AB-1" passes with 4 characters, "AB1" is too short, and "AB 12"
    // fails on its space. The letter is taken as unsigned char because std::isalnum is undefined
    // for negative values.
    return giftCode.size() >= kShortestGiftCode && giftCode.size() <= kLongestGiftCode &&
           std::ranges::all_of(giftCode, [](unsigned char letter) { return std::isalnum(letter) || letter == '-'; });
}

void ReportDamagedGiftLists() {
    for (const char* key : kUsedGiftLists) {
        if (!StoredList(key)) {
            DamagedKeys::Report(key, "已兑换礼包码的记录：为免重复兑换，本机不再接受礼包码。");
            // The new list can be read, so the next call finds no damage to report, while IsListed
            // meets kEveryText and goes on refusing codes.
            PlayerPrefsEx::SetObject(key, TextList{kEveryText});
        }
    }
}

void AddUsedGiftCode(const std::string& giftCode, const std::string& batchId) {
    // The batch is recorded only if the code was new and its list readable; otherwise the batch
    // list is not touched.
    if (AddToList(Constant::KEY_USED_GIFT_CODE_LIST, giftCode))
        AddToList(Constant::KEY_USED_GIFT_BATCH_LIST, batchId);
}

} // namespace paddock::NetAPI
