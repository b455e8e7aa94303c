#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// One tuning value, kept as text until somebody reads it.
struct Static_Config_t {
    std::string Key;
    std::string Value;
    std::string Description;

    COLUMNS(Static_Config_t, Key, Value, Description)
};

/// The single numbers and short lists that tune the game, by id. A missing id or an empty value reads as "", 0 or an
/// empty list; a value that is not of the type asked for throws `TableError`.
class StaticConfig final : public MapTable<Static_Config_t, &Static_Config_t::Key> {
public:
    StaticConfig() : MapTable("Config") {}

    std::string GetDataById(std::string_view id) const;
    int GetIntDataById(std::string_view id) const;
    int64_t GetLongDataById(std::string_view id) const;
    float GetFloatDataById(std::string_view id) const;

    std::vector<int> GetIntArrayDataById(std::string_view id) const;
    std::vector<int64_t> GetLongArrayDataById(std::string_view id) const;
    std::vector<float> GetFloatArrayDataById(std::string_view id) const;
    std::vector<std::string> GetStringArrayDataById(std::string_view id) const;

private:
    std::string_view ValueOf(std::string_view id) const;
};

} // namespace paddock
