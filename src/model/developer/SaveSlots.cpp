#include "model/developer/SaveSlots.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "framework/Constant.h"
#include "framework/saving/DamagedKeys.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "framework/settings/SettingsTypes.h"
#include "model/UserModel.h"

namespace paddock::SaveSlots {
namespace {

/// A key's new text, or none to delete it.
using Change = std::pair<std::string, std::optional<std::string>>;

std::optional<std::string> StoredText(const std::string& key) {
    return PlayerPrefsEx::HasKey(key) ? std::optional(PlayerPrefsEx::GetString(key)) : std::nullopt;
}

void Put(const Change& change) {
    if (change.second)
        PlayerPrefsEx::SetString(change.first, *change.second);
    else
        PlayerPrefsEx::DeleteKey(change.first);
}

/// Writes the changes, and unless they go alone everything else that is pending, in one transaction. When that fails
/// the keys are given back what they held, so that a later save does not carry out half of what was refused now.
bool WriteDurably(const std::vector<Change>& changes, bool isAlone = false) {
    std::vector<Change> before;
    std::vector<std::string> keys;
    before.reserve(changes.size());
    for (const Change& change : changes) {
        before.emplace_back(change.first, StoredText(change.first));
        keys.push_back(change.first);
    }
    for (const Change& change : changes)
        Put(change);
    if (isAlone ? PlayerPrefsEx::SaveOnly(keys) : PlayerPrefsEx::Save())
        return true;
    for (const Change& change : before)
        Put(change);
    return false;
}

} // namespace

std::vector<std::string> SlotNames() {
    std::vector<std::string> names;
    for (const EnumEntry& entry : EnumEntries(SaveDataKey{})) {
        if (static_cast<SaveDataKey>(entry.value) != SaveDataKey::Default)
            names.emplace_back(entry.name);
    }
    return names;
}

std::string SlotKey(std::string_view slotName) {
    return std::string(Constant::KEY_USER_SAVE_DATA).append(slotName);
}

std::string ReplacedFarmKey() {
    return SlotKey("Replaced");
}

std::shared_ptr<UserModel> Read(std::string_view key) {
    std::shared_ptr<UserModel> farm = PlayerPrefsEx::GetObject<UserModel>(key, nullptr);
    if (!farm && PlayerPrefsEx::HasKey(key))
        Log::Error("存档{}无法读取", key);
    return farm;
}

void ReportDamaged() {
    std::vector<std::string> names = SlotNames();
    names.emplace_back("Replaced");
    for (const std::string& name : names) {
        if (const std::string key = SlotKey(name);
            PlayerPrefsEx::HasKey(key) && !PlayerPrefsEx::GetObject<UserModel>(key, nullptr))
            DamagedKeys::Report(key, fmt::format("开发者的存档副本 {}：原样保留，可以覆盖或清除。", name));
    }
}

bool Store(std::string_view key, const std::string& description) {
    UserModel& live = UserModel::Instance();
    live.mSaveDataDes = description;
    live.mDataIsChanged = true;
    std::string text = SerializeHelper::BinarySerilizeToString(live);
    return !text.empty() && WriteDurably({{std::string(key), std::move(text)}});
}

bool Clear(std::string_view key) {
    // Alone, so that on a full disk it frees the space that the farm's next save needs, and is not held up by it.
    return WriteDurably({{std::string(key), std::nullopt}}, true);
}

bool Restore(std::string_view key) {
    const std::shared_ptr<UserModel> farm = Read(key);
    std::string replaced = SerializeHelper::BinarySerilizeToString(UserModel::Instance());
    if (!farm || replaced.empty())
        return false;
    // The slot's text is the save's own form already, and was read just now. It is taken before the write, which may
    // be to the same key when the replaced farm itself comes back.
    std::string restored = PlayerPrefsEx::GetString(key);
    if (!WriteDurably({{ReplacedFarmKey(), std::move(replaced)}, {Constant::KEY_USER_SAVE_DATA, std::move(restored)}}))
        return false;
    // The farm that goes stops listening with its last owner, before it could save itself over the new one.
    UserModel::SetInstance(farm);
    farm->Init();
    Log::Info("已读取存档{}", key);
    return true;
}

} // namespace paddock::SaveSlots
