#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace paddock::career {

/// How far the farm has come. None of the figures ever falls.
struct Standing {
    int level = 0;
    int chapter = 0;
    int racesWon = 0;
    int buildingLevels = 0;
    /// The record for the rested power of a horse.
    std::int64_t bestPower = 0;

    bool operator==(const Standing&) const = default;
};

/// What happened in a career: every deed with its second of play, and the standing at the end of every day.
class Diary {
public:
    struct Entry {
        int second = 0;
        std::string deed;
        std::int64_t gold = 0;
        Standing standing;
    };
    struct Day {
        Standing standing;
        int mainTask = 0;
        std::int64_t income = 0;
    };

    /// What one kind of chore has brought over the career.
    struct Takings {
        int times = 0;
        int seconds = 0;
        /// Gained less spent.
        std::int64_t gold = 0;
        /// Props of every other kind gained, less those spent.
        std::int64_t props = 0;
    };

    void Write(int second, std::string deed);
    void CloseDay();
    void Book(std::string_view chore, const Takings& takings);

    const std::vector<Day>& Days() const { return mDays; }
    /// The second of play at which a figure first reached a value; the largest int if it never did.
    int SecondOf(int Standing::* figure, int value) const;
    /// The days, counted from 1, that ended just as the day before.
    std::vector<int> IdleDays() const;
    /// How many deeds begin with these words.
    int Count(std::string_view words) const;

    std::string DeedsUntil(int second) const;
    std::string Curve() const;
    /// One line a chore: its share of the time played and of the gold that all chores gained.
    std::string Ledger() const;

private:
    Standing Measure();

    std::vector<Entry> mEntries;
    std::vector<Day> mDays;
    std::map<std::string, Takings, std::less<>> mLedger;
    std::int64_t mBestPower = 0;
};

/// Minutes and seconds.
std::string ClockText(int second);

} // namespace paddock::career
