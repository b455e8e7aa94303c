#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace paddock {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and a time of day with no zone attached, counted in ticks of 100 ns from 1 January of year 1.
class DateTime {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerHour = 3600 * kTicksPerSecond;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : mTicks(ticks) {}
    /// Throws std::out_of_range for a day or a time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int64_t Ticks() const { return mTicks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DayOfWeek Weekday() const;

    /// Midnight at the start of this day.
    DateTime Date() const;
    DateTime AddDays(int64_t days) const { return DateTime(mTicks + days * kTicksPerDay); }
    DateTime AddHours(int64_t hours) const { return DateTime(mTicks + hours * kTicksPerHour); }
    DateTime AddSeconds(int64_t seconds) const { return DateTime(mTicks + seconds * kTicksPerSecond); }

    /// Runs of y, M, d, H, h, m, s and f stand for the parts, as in "yyyy-MM-dd HH:mm:ss.fff"; all else is copied.
    std::string Format(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t mTicks = 0;
};

} // namespace paddock
