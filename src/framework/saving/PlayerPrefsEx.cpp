#include "framework/saving/PlayerPrefsEx.h"

#include "engine/core/Clock.h"
#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/dialogs/DialogManager.h"

#include <optional>

namespace paddock::PlayerPrefsEx {

std::string GetString(std::string_view key, std::string defaultValue) {
    return PreferenceStore::Get().Read(key, std::move(defaultValue));
}

void SetString(std::string_view key, std::string value) {
    PreferenceStore::Get().Set(key, std::move(value));
}

int GetInt(std::string_view key, int defaultValue) {
    return PreferenceStore::Get().Read(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
    PreferenceStore::Get().Set(key, value);
}

float GetFloat(std::string_view key, float defaultValue) {
    return PreferenceStore::Get().Read(key, defaultValue);
}

void SetFloat(std::string_view key, float value) {
    PreferenceStore::Get().Set(key, value);
}

bool HasKey(std::string_view key) {
    return PreferenceStore::Get().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    PreferenceStore::Get().Delete(key);
}

void DeleteAll() {
    PreferenceStore::Get().DeleteAll();
}

namespace {

/// A save that fails is often followed at once by others, such as the flush of the next frame or the save of what a
/// refused command gave back: the player is told once for all of them.
constexpr double kSecondsBetweenFailureTips = 5;

struct LastFailureTip {
    std::optional<double> shownAt;
};

bool Reported(bool isFlushed) {
    if (isFlushed)
        return true;
    // A damaged store refuses on purpose, while the player is asked what is to become of it.
    if (const PreferenceStore& store = PreferenceStore::Get(); !store.IsDamaged()) {
        Log::Error("存档写入失败：{}", store.Failure());
        std::optional<double>& shownAt = Single<LastFailureTip>().shownAt;
        const double now = Clock::Exists() ? Clock::Get().UnscaledTime() : 0;
        if (!shownAt || !Clock::Exists() || now - *shownAt >= kSecondsBetweenFailureTips) {
            DialogManager::AddTipDialog("存档写入失败，请检查磁盘空间和权限");
            shownAt = now;
        }
    }
    return false;
}

} // namespace

bool Save() {
    return Reported(PreferenceStore::Get().Flush());
}

bool SaveOnly(std::span<const std::string> keys) {
    return Reported(PreferenceStore::Get().FlushOnly(keys));
}

bool SetObject(std::string_view key, const ObjectToStore& obj) {
    std::string text = SerializeHelper::BinarySerilizeToString(obj);
    if (text.empty())
        return false;
    SetString(key, std::move(text));
    return true;
}

} // namespace paddock::PlayerPrefsEx
