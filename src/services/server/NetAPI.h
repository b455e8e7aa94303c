#pragma once

#include "engine/storage/Json.h"

#include <functional>
#include <optional>
#include <string>

/// The game server's commands. None throws, and each ends in exactly one of its callbacks; either may be empty.
namespace paddock::NetAPI {

using Callback = std::function<void()>;

/// How far the player has come, which is sent along with feedback.
struct PlayerStanding {
    int level = 0;
    int chapterId = 0;
};

/// Says where to learn the player's standing. The source answers nothing until the player has been loaded.
void SetStandingSource(std::function<std::optional<PlayerStanding>()> source);

/// `config` is null when the server sent none.
void LoadConfig(std::function<void(const Json& config)> success, Callback failure = {});

/// Where a real lottery prize is to be sent.
void CommitAddress(const std::string& name, const std::string& phone, const std::string& qq, const std::string& address,
                   Callback success = {}, Callback failure = {});

/// The player's feedback. Fails at once when the settings switch the network off.
void commitIssue(const std::string& content, Callback success = {}, Callback failure = {});

void Lottery(int lotteryCount, std::function<void(int rewardType)> success, Callback failure = {});

void RequestGiftCode(const std::string& giftCode,
                     std::function<void(const std::string& propType, const std::string& propParameter)> success,
                     Callback failure = {});

/// True for 4 to 32 letters, digits and hyphens, when neither the code nor its batch has been redeemed here. While a
/// list of those redeemed cannot be read, every code counts as redeemed.
bool CheckGiftCode(const std::string& giftCode, const std::string& batchId);
void AddUsedGiftCode(const std::string& giftCode, const std::string& batchId);
/// Tells DamagedKeys of a list of redeemed codes or batches that cannot be read, and puts in its place one that holds
/// every code, so that the player is told once.
void ReportDamagedGiftLists();

} // namespace paddock::NetAPI
