/*
 * Reads numbers and lists from text, converts between timestamps and calendar dates, formats
 * durations, and makes random strings and digests. Number parsing goes through IsNumeric and then
 * ReadNumberText, and the list parsers apply the same functions to each piece that AppendPieces
 * cuts. Date conversions from a timestamp meet in TimestampToDateTime, which limits the range
 * before computing ticks. The current time comes from TimeHelper, which in turn formats through
 * GetTimeMS here.
 */
#include "framework/helpers/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include <fmt/format.h>
#include <md5.h>

#include "framework/helpers/TimeHelper.h"

namespace paddock {

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;

// IsNumeric lets an empty text and a lone "." through; from_chars fails on those, and on values
// too large for T, which gives 0. As an integer "12.7" reads as 12, because parsing stops at the
// dot and still counts as a success.
template <class T>
T ReadNumberText(std::string_view text) {
    if (!Utils::IsNumeric(text)) {
        return 0;
    }
    // from_chars accepts a leading minus but not a plus.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    T value = 0;
    const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

template <class T, class Convert>
void AppendPieces(std::string_view text, std::vector<T>& list, char separator, Convert convert) {
    // The bound is inclusive so that a separator at the end still yields its empty piece: "1;"
    // gives "1" and "", and "1;;3" gives three pieces.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        list.push_back(convert(text.substr(start, end - start)));
        start = end + 1;
    }
}

/// The sign does not count as one of the two digits.
std::string TwoDigits(int64_t value) {
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

/// How far the device's wall clock is ahead of UTC now.
int64_t LocalOffsetSeconds(bool withDaylightSaving) {
    const std::time_t now = TimeHelper::ClientNowSeconds();
    // The UTC fields are copied, because mktime rewrites its argument, and are then read as if
    // they were local time. In a zone 8 hours ahead, 12:00 UTC read as local is 04:00 UTC, and the
    // difference is 28800 seconds.
    std::tm wallClock = *std::gmtime(&now);
    // -1 lets the library decide whether daylight saving applies; 0 states that it does not.
    wallClock.tm_isdst = withDaylightSaving ? -1 : 0;
    return now - std::mktime(&wallClock);
}

} // namespace

bool Utils::IsNumeric(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-')) {
        text.remove_prefix(1);
    }
    return text.find_first_not_of("0123456789.") == std::string_view::npos && std::ranges::count(text, '.') <= 1;
}

int Utils::IntParseByString(std::string_view text) {
    // This is 2^31, the first float above the int range, so the upper bound is exclusive and the
    // lower inclusive. "2147483647" rounds up to it as a float and therefore reads as 0.
    constexpr float kLimit = 2147483648.0f;
    const float value = FloatParseByString(text);
    return value >= -kLimit && value < kLimit ? static_cast<int>(value) : 0;
}

float Utils::FloatParseByString(std::string_view text) {
    return ReadNumberText<float>(text);
}

int64_t Utils::LongParseByString(std::string_view text) {
    return ReadNumberText<int64_t>(text);
}

void Utils::ParseStrings(std::string_view text, std::vector<std::string>& list, char separator) {
    AppendPieces(text, list, separator, [](std::string_view piece) { return std::string(piece); });
}

void Utils::ParseStrings(std::string_view text, std::vector<int>& list, char separator) {
    AppendPieces(text, list, separator, IntParseByString);
}

void Utils::ParseStrings(std::string_view text, std::vector<float>& list, char separator) {
    AppendPieces(text, list, separator, FloatParseByString);
}

void Utils::ParseStrings(std::string_view text, std::vector<int64_t>& list, char separator) {
    AppendPieces(text, list, separator, LongParseByString);
}

std::string Utils::GetRandomCharByString(std::string_view text, char separator) {
    // An empty text gives an empty list and so an empty string, which the numeric variants below
    // turn into 0.
    return RandomHelper::RandomItem(ParseList<std::string>(text, separator));
}

int Utils::GetRandomIntByString(std::string_view text, char separator) {
    return IntParseByString(GetRandomCharByString(text, separator));
}

float Utils::GetRandomFloatByString(std::string_view text, char separator) {
    return FloatParseByString(GetRandomCharByString(text, separator));
}

int64_t Utils::GetRandomLongByString(std::string_view text, char separator) {
    return LongParseByString(GetRandomCharByString(text, separator));
}

int64_t Utils::TimestampNow() {
    return TimeHelper::ClientNow();
}

int64_t Utils::DateTimeToTimestamp(DateTime time, int hourOffset) {
    // The offset is taken off first to reach UTC: 08:00 on 1 January 1970 with offset 8 gives 0.
    return (time.AddHours(-hourOffset).Ticks() - TimeHelper::epoch) / DateTime::kTicksPerMillisecond;
}

DateTime Utils::TimestampToDateTime(int64_t timestamp, int hourOffset) {
    // Timestamps also come from saves; one that is off the calendar must not overflow.
    constexpr int64_t kStartOfYear1 = -TimeHelper::epoch / DateTime::kTicksPerMillisecond;
    // The last millisecond of the year 9999 in UTC.
    constexpr int64_t kEndOfYear9999 = 253'402'300'799'999;
    timestamp = std::clamp(timestamp, kStartOfYear1, kEndOfYear9999);
    return DateTime(TimeHelper::epoch + timestamp * DateTime::kTicksPerMillisecond).AddHours(hourOffset);
}

DateTime Utils::TimestampToUtcDateTime(int64_t timestamp) {
    return TimestampToDateTime(timestamp, 0);
}

DateTime Utils::TimestampToLocalDateTime(int64_t timestamp) {
    // The division drops part hours, so 5:30 counts as 5. The offset is the one that holds now,
    // not at the given timestamp.
    return TimestampToDateTime(timestamp, static_cast<int>(LocalOffsetSeconds(false) / kSecondsPerHour));
}

DateTime Utils::DateTimeNow(int hourOffset) {
    return TimestampToDateTime(TimestampNow(), hourOffset);
}

std::string Utils::DateTimeFormat(std::string_view pattern) {
    // Adds the offset in seconds, which keeps the half hours and daylight saving that a whole-hour
    // offset would lose.
    return DateTimeNow(0).AddSeconds(LocalOffsetSeconds(true)).Format(pattern);
}

int64_t Utils::GetDaysInterval(int64_t t1, int64_t t2, int hourOffset) {
    // Cutting both times to midnight in the same zone makes the difference whole days: 23:59 and
    // 00:01 the next day are 1 apart. The result is negative when t1 is on the earlier day.
    const auto midnight = [hourOffset](int64_t t) { return TimestampToDateTime(t, hourOffset).Date().Ticks(); };
    return (midnight(t1) - midnight(t2)) / DateTime::kTicksPerDay;
}

int64_t Utils::GetLocalDaysInterval(int64_t t1, int64_t t2) {
    return GetDaysInterval(t1, t2, kCalendarHourOffset);
}

int64_t Utils::GetUtcDaysInterval(int64_t t1, int64_t t2) {
    return GetDaysInterval(t1, t2, 0);
}

std::string Utils::GetTimeHMS(int64_t seconds) {
    // 3725 seconds give "01:02:05", and 360000 give "100:00:00".
    return TwoDigits(seconds / kSecondsPerHour) + ":" + GetTimeMS(seconds);
}

std::string Utils::GetTimeMS(int64_t seconds) {
    return TwoDigits(seconds % kSecondsPerHour / kSecondsPerMinute) + ":" + TwoDigits(seconds % kSecondsPerMinute);
}

std::string Utils::RandomString(int length) {
    constexpr std::string_view kAlphabet = "ABCDEFGHJKMNPQRSTWXYZabcdefhijkmnprstwxyz2345678";
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += kAlphabet[static_cast<size_t>(RandomHelper::RandomRange(0, static_cast<int>(kAlphabet.size())))];
    }
    return text;
}

std::string Utils::MD5(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::vector<uint8_t> ascii;
    for (const char c : text) {
        const auto byte = static_cast<uint8_t>(c);
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Skipping them
        // yields one '?' per character rather than one per byte, so "é1" is hashed as "?1".
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) {
            ascii.push_back(byte < 0x80 ? byte : '?');
        }
    }
    MD5_CTX context;
    uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Init(&context);
    MD5Update(&context, ascii.data(), ascii.size());
    MD5Final(digest, &context);
    // Two digits per byte keep leading zeros: 10 becomes "0A". MD5Helper::FileMD5 writes lower
    // case, so the two cannot be compared as plain text.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

} // namespace paddock
