#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/helpers/DateTime.h"
#include "framework/helpers/RandomHelper.h"

/// Conversions of table cells, timestamps and countdowns that the whole game shares.
namespace paddock::Utils {

/// True for an optional sign, digits, at most one '.' and digits, and nothing else.
bool IsNumeric(std::string_view text);

// Anything that is not a number, or does not fit, reads as 0.
/// Reads a float and truncates it, so whole numbers above 2^24 are rounded.
int IntParseByString(std::string_view text);
float FloatParseByString(std::string_view text);
int64_t LongParseByString(std::string_view text);

// Appends the pieces of a list cell. Empty pieces are kept; an empty text has no pieces.
void ParseStrings(std::string_view text, std::vector<std::string>& list, char separator = ';');
void ParseStrings(std::string_view text, std::vector<int>& list, char separator = ';');
void ParseStrings(std::string_view text, std::vector<float>& list, char separator = ';');
void ParseStrings(std::string_view text, std::vector<int64_t>& list, char separator = ';');

/// `ParseStrings` into a new list.
template <class T>
std::vector<T> ParseList(std::string_view text, char separator = ';') {
    std::vector<T> list;
    ParseStrings(text, list, separator);
    return list;
}

// One piece of a list cell, drawn at random.
std::string GetRandomCharByString(std::string_view text, char separator = ';');
int GetRandomIntByString(std::string_view text, char separator = ';');
float GetRandomFloatByString(std::string_view text, char separator = ';');
int64_t GetRandomLongByString(std::string_view text, char separator = ';');

/// The game's days change at midnight this many hours east of UTC, wherever the device is.
inline constexpr int kCalendarHourOffset = 8;

// A timestamp is milliseconds since 1970 UTC; an hour offset is whole hours east of UTC.
int64_t TimestampNow();
int64_t DateTimeToTimestamp(DateTime time, int hourOffset);
DateTime TimestampToDateTime(int64_t timestamp, int hourOffset);
DateTime TimestampToUtcDateTime(int64_t timestamp);
/// In the device's zone, in whole hours and without daylight saving.
DateTime TimestampToLocalDateTime(int64_t timestamp);
DateTime DateTimeNow(int hourOffset);
/// The device's local time, written as by `DateTime::Format`.
std::string DateTimeFormat(std::string_view pattern);

/// Calendar days from `t2` to `t1`, whatever the times of day.
int64_t GetDaysInterval(int64_t t1, int64_t t2, int hourOffset);
/// On the game's calendar, not the device's.
int64_t GetLocalDaysInterval(int64_t t1, int64_t t2);
int64_t GetUtcDaysInterval(int64_t t1, int64_t t2);

/// "HH:MM:SS", with as many hours as there are.
std::string GetTimeHMS(int64_t seconds);
/// "MM:SS", whole hours dropped.
std::string GetTimeMS(int64_t seconds);

/// Letters and digits that are hard to mistake for one another.
std::string RandomString(int length);
/// In upper case, of the text with every character outside ASCII replaced by '?'. Empty for an empty text.
std::string MD5(std::string_view text);

template <class T>
std::vector<T> ListCopy(const std::vector<T>& list) {
    return list;
}

template <class T>
std::vector<std::vector<T>> ListCopy2(const std::vector<std::vector<T>>& lists) {
    return lists;
}

inline std::vector<std::vector<int>> Copy(const std::vector<std::vector<int>>& rows) {
    return rows;
}

using RandomHelper::RandomSortList;

} // namespace paddock::Utils
