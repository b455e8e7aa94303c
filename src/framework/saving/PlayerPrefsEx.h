#pragma once

#include "engine/storage/StoredForm.h"
#include "framework/saving/SerializeHelper.h"

#include <span>

/// The game's front for the preference store. It adds objects, kept as the Base64 text of their binary form.
/// Nothing here reaches the disk before `Save`.
namespace paddock::PlayerPrefsEx {

std::string GetString(std::string_view key, std::string defaultValue = {});
void SetString(std::string_view key, std::string value);
int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(std::string_view key, float value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Makes everything written so far durable, all together. A failure is logged and shown to the player, and the next
/// call tries again.
bool Save();
/// The same for those keys alone; whatever else was written stays for the next `Save`.
bool SaveOnly(std::span<const std::string> keys);

/// False when the object cannot be encoded: the key keeps its earlier value, and the caller's data is still unsaved.
bool SetObject(std::string_view key, const ObjectToStore& obj);

/// Null when nothing is stored, and `defaultValue` when what is stored cannot be decoded. An object is only ever
/// stored as text that is not empty, so a number, a NULL or an empty text in its place cannot be decoded either.
template <class T>
std::shared_ptr<T> GetObject(std::string_view key, std::shared_ptr<T> defaultValue) {
    if (!HasKey(key))
        return nullptr;
    const std::string text = GetString(key);
    const std::shared_ptr<T> object = text.empty() ? nullptr : SerializeHelper::BinaryDeSerilalizeByString<T>(text);
    return object ? object : defaultValue;
}

/// Null when nothing is stored. Throws when what is stored cannot be decoded, and leaves it as it is.
template <class T>
std::shared_ptr<T> GetObject(std::string_view key) {
    const std::shared_ptr<T> object = GetObject<T>(key, nullptr);
    if (!object && HasKey(key))
        throw SerializationError("存档反序列化失败");
    return object;
}

} // namespace paddock::PlayerPrefsEx
