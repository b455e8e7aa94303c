/*
 * Plays whole careers, one for each pair of habit and seed, and checks the pace of each from the
 * diary it leaves. Careers supplies the pairs, Farmer plays one to its end or to the day limit,
 * and the test prints the report before it checks the milestones. The diary counts seconds of play
 * without the breaks, so DayOf can turn them into days by plain division.
 */
#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "career/Farmer.h"
#include "framework/dialogs/DialogRecorder.h"
#include "support/LogWatch.h"
#include "support/Thorough.h"

namespace paddock::career {
namespace {

constexpr int kMinute = 60;
// Three quarter-hours, as Farmer::PlayCareer plays them in a day; the two must change together, or
// DayOf gives wrong days.
constexpr int kSecondsPerDay = 45 * kMinute;
constexpr int kFewestDays = 30;
constexpr int kMostDays = 90;

using Career = std::tuple<Habit, int>;

std::string NameOf(const testing::TestParamInfo<Career>& info) {
    const auto [habit, seed] = info.param;
    return fmt::format("{}{}", habit == Habit::Keen ? "Keen" : "Frugal", seed);
}

// Days count from 1: second 2699 is still day 1, and second 2700 begins day 2.
int DayOf(int second) {
    return second / kSecondsPerDay + 1;
}

/// The levels that open the racetrack's modes, lowest first.
std::vector<int> ModeLevels() {
    std::vector<int> levels;
    for (const char* key : {"Function_Sale", "Function_Maintain", "Function_MaoXian", "Function_PVP",
                            "Function_Tolvane", "Function_DaHui"})
        levels.push_back(Tables::MainLevel.GetUnlockUILevel(key, 1));
    std::ranges::sort(levels);
    return levels;
}

int LastChapterDay(const Diary& diary) {
    return DayOf(diary.SecondOf(&Standing::chapter, Tables::Chapter.GetRows().back().ChapterId));
}

int LastLevelDay(const Diary& diary) {
    return DayOf(diary.SecondOf(&Standing::level, Tables::MainLevel.GetMaxLevel()));
}

/// PADDOCK_DIARY asks for the deeds of so many minutes of play, and for the standing after each day.
void Report(const Diary& diary) {
    if (const char* minutes = std::getenv("PADDOCK_DIARY"))
        fmt::print("{}\n{}\n", diary.DeedsUntil(std::atoi(minutes) * kMinute), diary.Curve());
    // Count matches the beginning of a deed, so these words must stay as the chores write them.
    fmt::print("level 3 at {}, chapter 5 at {}, last chapter on day {}, last level on day {}, {} days, {} races lost, "
               "{} runs, {} foals, main task {}\n",
               ClockText(diary.SecondOf(&Standing::level, 3)), ClockText(diary.SecondOf(&Standing::chapter, 5)),
               LastChapterDay(diary), LastLevelDay(diary), diary.Days().size(), diary.Count("loses race"),
               diary.Count("starts a run"), diary.Count("collects a foal"), diary.Days().back().mainTask);
    fmt::print("{}", diary.Ledger());
}

class CareerTest : public testing::TestWithParam<Career> {
    LogWatch mLog;
    DialogRecorder mSeen;
};

TEST_P(CareerTest, StartsBrisklyGainsEveryDayAndEndsInOneToThreeMonths) {
    const auto [habit, seed] = GetParam();
    Log::SetConsoleLevel(Log::Level::Warning);
    Farmer farmer(seed, habit);
    // A failure here does not stop the test, so the report below is printed for an unfinished
    // career too.
    EXPECT_TRUE(farmer.PlayCareer(kMostDays));

    const Diary& diary = farmer.GetDiary();
    Report(diary);
    EXPECT_LE(diary.SecondOf(&Standing::level, 3), 10 * kMinute);
    EXPECT_LE(diary.SecondOf(&Standing::chapter, 5), 30 * kMinute);
    // A chapter that was never reached counts as a huge day and passes this bound; the check on
    // PlayCareer catches that case.
    EXPECT_GE(LastChapterDay(diary), kFewestDays);
    EXPECT_GE(LastLevelDay(diary), kFewestDays);
    EXPECT_THAT(diary.IdleDays(), testing::IsEmpty());

    // The modes open in the first week, a new one every day or two.
    int dayBefore = 1;
    // The lowest level is measured against day 1, so the first mode must open by day 3. Two modes
    // may open on the same day.
    for (const int level : ModeLevels()) {
        const int day = DayOf(diary.SecondOf(&Standing::level, level));
        EXPECT_LE(day, 7) << "the mode of level " << level;
        EXPECT_LE(day - dayBefore, 2) << "the mode of level " << level;
        dayBefore = day;
    }
}

std::vector<Career> Careers() {
    if (!IsThorough())
        return {{Habit::Keen, 1}};
    std::vector<Career> careers;
    for (const Habit habit : {Habit::Keen, Habit::Frugal}) {
        for (int seed = 1; seed <= 20; ++seed)
            careers.emplace_back(habit, seed);
    }
    return careers;
}

INSTANTIATE_TEST_SUITE_P(, CareerTest, testing::ValuesIn(Careers()), NameOf);

} // namespace
} // namespace paddock::career
