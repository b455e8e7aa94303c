/*
 * Records a career as it is played and turns the record into figures and tables. Write and
 * CloseDay measure the live player at the moment of the call, so they belong after the deed or the
 * day has taken effect. The reports read only what was stored, and the searches by time rely on
 * entries being written in order of play.
 */
#include "career/Diary.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/training/Training.h"
#include "support/TestFarm.h"

namespace paddock::career {

Standing Diary::Measure() {
    const UserModel& player = UserModel::Instance();
    // The record is kept in a member, so the figure holds even when the horse that set it is no
    // longer among the player's.
    for (const auto& [uid, horse] : player.mMyHorseInfos)
        mBestPower = std::max(mBestPower, GameFunction::GetHorseFightPower(horse, true));

    Standing standing{.level = player.mAccountLevel, .chapter = player.mChapterID, .bestPower = mBestPower};
    for (const auto& [id, race] : player.mChapterLevelInfos)
        standing.racesWon += race->isPass ? 1 : 0;
    for (const auto& [type, building] : player.mTrainBuildInfos)
        standing.buildingLevels += building->buildLevel;
    return standing;
}

void Diary::Write(int second, std::string deed) {
    mEntries.push_back({second, std::move(deed), TestFarm::Gold(), Measure()});
}

void Diary::CloseDay() {
    mDays.push_back({Measure(), UserModel::Instance().mGuideTaskID, GameFunction::GetBuildGold()});
}

void Diary::Book(std::string_view chore, const Takings& takings) {
    // The map compares without building a string, so a key is allocated only for a chore's first
    // booking. Chores that share a name add up in one line.
    auto found = mLedger.find(chore);
    if (found == mLedger.end())
        found = mLedger.emplace(std::string(chore), Takings{}).first;
    Takings& sum = found->second;
    sum.times += takings.times;
    sum.seconds += takings.seconds;
    sum.gold += takings.gold;
    sum.props += takings.props;
}

// Looks for at least the value, not the value itself: if one deed takes a figure from 2 to 4,
// asking for 3 gives that deed's second.
int Diary::SecondOf(int Standing::* figure, int value) const {
    const auto first =
        std::ranges::find_if(mEntries, [&](const Entry& entry) { return entry.standing.*figure >= value; });
    return first == mEntries.end() ? std::numeric_limits<int>::max() : first->second;
}

std::vector<int> Diary::IdleDays() const {
    std::vector<int> idle;
    // The first day has none before it and is never idle. If the entries at 2 and 3 are equal, day
    // 4 is reported. Gold and the main task are no part of the comparison.
    for (size_t day = 1; day < mDays.size(); ++day)
        if (mDays[day].standing == mDays[day - 1].standing)
            idle.push_back(static_cast<int>(day) + 1);
    return idle;
}

int Diary::Count(std::string_view words) const {
    return static_cast<int>(
        std::ranges::count_if(mEntries, [&](const Entry& entry) { return entry.deed.starts_with(words); }));
}

std::string Diary::DeedsUntil(int second) const {
    std::string text;
    for (const auto& [at, deed, gold, standing] : mEntries) {
        if (at <= second)
            text += fmt::format("{}  level {}, chapter {}, power {}, gold {}: {}\n", ClockText(at), standing.level,
                                standing.chapter, standing.bestPower, gold, deed);
    }
    return text;
}

std::string Diary::Curve() const {
    std::string text = "| Day | Level | Chapter | Races won | Building levels | Income | Best power | Main task |\n";
    for (int number = 1; const auto& [standing, mainTask, income] : mDays)
        text += fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} |\n", number++, standing.level, standing.chapter,
                            standing.racesWon, standing.buildingLevels, income, standing.bestPower, mainTask);
    return text;
}

std::string Diary::Ledger() const {
    int seconds = 0;
    std::int64_t gained = 0;
    // The totals come first, as every line needs them for its share. Chores that cost gold add
    // nothing: with 300, 100 and -250 the total is 400, and the shares are 75, 25 and 0 percent.
    // The lower bound of 1 in the divisions covers an empty ledger.
    for (const auto& [chore, takings] : mLedger) {
        seconds += takings.seconds;
        gained += std::max<std::int64_t>(takings.gold, 0);
    }
    std::string text;
    for (const auto& [chore, takings] : mLedger)
        text += fmt::format("ledger {}: {} times, {:.1f} % of the time, gold {} ({:.1f} % of all gained), props {}\n",
                            chore, takings.times, 100.0 * takings.seconds / std::max(seconds, 1), takings.gold,
                            100.0 * static_cast<double>(std::max<std::int64_t>(takings.gold, 0)) /
                                static_cast<double>(std::max<std::int64_t>(gained, 1)),
                            takings.props);
    return text;
}

// Minutes do not roll over into hours: 3661 seconds read 61:01.
std::string ClockText(int second) {
    return fmt::format("{:02}:{:02}", second / 60, second % 60);
}

} // namespace paddock::career
