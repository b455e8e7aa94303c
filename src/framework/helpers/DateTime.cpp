#include "framework/helpers/DateTime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

namespace paddock {

namespace {

constexpr int kLastYear = 9999;

int64_t TicksIntoDay(int64_t ticks) {
    return (ticks % DateTime::kTicksPerDay + DateTime::kTicksPerDay) % DateTime::kTicksPerDay;
}

std::chrono::sys_days DayOf(DateTime time) {
    return std::chrono::sys_days(
        std::chrono::days((time.Date().Ticks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerDay));
}

std::string FormatRun(DateTime time, char letter, size_t length) {
    const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
    switch (letter) {
    case 'y':
        return padded(length <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
        return padded(time.Month());
    case 'd':
        return padded(time.Day());
    case 'H':
        return padded(time.Hour());
    case 'h':
        return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
        return padded(time.Minute());
    case 's':
        return padded(time.Second());
    case 'f':
        return fmt::format("{:07}", TicksIntoDay(time.Ticks()) % DateTime::kTicksPerSecond).substr(0, length);
    default:
        return std::string(length, letter);
    }
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw std::out_of_range(fmt::format("no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    mTicks = kUnixEpochTicks + std::chrono::sys_days(date).time_since_epoch().count() * kTicksPerDay +
             hour * kTicksPerHour + (minute * 60 + second) * kTicksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(TicksIntoDay(mTicks) / kTicksPerHour);
}

int DateTime::Minute() const {
    return static_cast<int>(TicksIntoDay(mTicks) / kTicksPerSecond / 60 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(TicksIntoDay(mTicks) / kTicksPerSecond % 60);
}

int DateTime::Millisecond() const {
    return static_cast<int>(TicksIntoDay(mTicks) / kTicksPerMillisecond % 1000);
}

DayOfWeek DateTime::Weekday() const {
    return static_cast<DayOfWeek>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime(mTicks - TicksIntoDay(mTicks));
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += FormatRun(*this, pattern.front(), length);
        pattern.remove_prefix(length);
    }
    return text;
}

} // namespace paddock
