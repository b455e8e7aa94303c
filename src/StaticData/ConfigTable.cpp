/*
 * Looks up tuning values by id and converts them on each request. ValueOf turns a missing row into
 * empty text, so that the getters treat a missing id and an empty value alike. Single numbers then
 * pass through ParseOne and number lists through ParseEach, both handed the strict parser for
 * their type.
 */
#include "StaticData/ConfigTable.h"

#include "framework/helpers/Utils.h"

namespace paddock {
namespace {

// The parsers throw on empty text, so the default of 0 has to be chosen before they are called.
template <class Number>
Number ParseOne(std::string_view value, Number (*parse)(std::string_view)) {
    return value.empty() ? 0 : parse(value);
}

// Items are split off as text first so that each meets the strict parser; one bad item throws and
// no partial list is returned.
template <class Number>
std::vector<Number> ParseEach(std::string_view value, Number (*parse)(std::string_view)) {
    std::vector<Number> numbers;
    for (const std::string& item : Utils::ParseList<std::string>(value))
        numbers.push_back(parse(item));
    return numbers;
}

} // namespace

// The view points into the row's own Value, so it must not outlive the row; GetDataById copies it
// for that reason.
std::string_view StaticConfig::ValueOf(std::string_view id) const {
    const Static_Config_t* row = Find(id);
    return row ? std::string_view(row->Value) : std::string_view();
}

std::string StaticConfig::GetDataById(std::string_view id) const {
    return std::string(ValueOf(id));
}

int StaticConfig::GetIntDataById(std::string_view id) const {
    return ParseOne(ValueOf(id), cells::ParseInt);
}

int64_t StaticConfig::GetLongDataById(std::string_view id) const {
    return ParseOne(ValueOf(id), cells::ParseLong);
}

float StaticConfig::GetFloatDataById(std::string_view id) const {
    return ParseOne(ValueOf(id), cells::ParseFloat);
}

std::vector<int> StaticConfig::GetIntArrayDataById(std::string_view id) const {
    return ParseEach(ValueOf(id), cells::ParseInt);
}

std::vector<int64_t> StaticConfig::GetLongArrayDataById(std::string_view id) const {
    return ParseEach(ValueOf(id), cells::ParseLong);
}

std::vector<float> StaticConfig::GetFloatArrayDataById(std::string_view id) const {
    return ParseEach(ValueOf(id), cells::ParseFloat);
}

std::vector<std::string> StaticConfig::GetStringArrayDataById(std::string_view id) const {
    return Utils::ParseList<std::string>(ValueOf(id));
}

} // namespace paddock
