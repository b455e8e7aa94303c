/*
 * Plays a career without a person, as a long row of chores on a simulated clock. PlayCareer splits
 * each day into quarter-hours of play and breaks, and PlayQuarterHour calls DoChore until its time
 * is used up, watching the ground when no chore has anything to do. Time passes through Spend,
 * mostly by way of Did, which also writes the deed into the diary. The ledger is booked around
 * each chore from the change in seconds, gold and props, so a chore need not report its own cost.
 */
#include "career/Farmer.h"

#include <array>
#include <cstdlib>
#include <ranges>

#include "engine/core/Clock.h"
#include "framework/Constant.h"
#include "model/screens/Navigation.h"
#include "services/server/NetConfigManager.h"

namespace paddock::career {
namespace {

constexpr int kQuarterHour = 15 * 60;
constexpr int kHour = 3600;
/// From the end of each quarter-hour to the next: they begin at about 8, 12 and 20 o'clock.
constexpr std::array kBreaks{4 * kHour - kQuarterHour, 8 * kHour - kQuarterHour, 12 * kHour - kQuarterHour};
/// The first day begins at noon, with half an hour in one go.
constexpr std::array kFirstBreaks{0, 8 * kHour - 2 * kQuarterHour, 12 * kHour - kQuarterHour};

/// What is left out of the ledger's props: the gold, and the tickets that come back with time.
bool IsCountedProp(const std::string& id) {
    return id != Constant::Gold_ID && id != Constant::Pvp_Ticket_ID && id != Constant::TolvaneSaiMa_Ticket_ID;
}

// Adds up plain counts across all kinds, so only the difference between two calls means anything,
// and it says nothing of worth.
std::int64_t PropsHeld() {
    std::int64_t sum = 0;
    for (const auto& [id, count] : TestFarm::Player().mProps)
        sum += IsCountedProp(id) ? count : 0;
    return sum;
}

// Takes null as not open, so callers can pass on a lookup unchecked. A task that is complete but
// unclaimed does not count either.
bool IsUnfinished(const Static_Task_t* task, TaskType type, std::int64_t count) {
    return task && task->TaskType == static_cast<int>(type) && count < task->CompleteNumber;
}

} // namespace

Farmer::Farmer(std::uint64_t seed, Habit habit) : TestFarm(seed), mHabit(habit), mHand(seed) {
    // The server decides when the lottery runs.
    NetConfigManager::Instance()->mIsLotteryActiveOpen = IsKeen();
}

bool Farmer::PlayCareer(int mostDays) {
    LearnTheBasics();
    for (int day = 1; day <= mostDays && !HasFinished(); ++day) {
        // Play and breaks fill the clock: 45 minutes and 23 hours 15 make a full day. The first
        // day lasts 20 hours, from noon to 8 the next morning, and its pause of 0 joins two
        // quarter-hours into one.
        for (const int pause : day == 1 ? kFirstBreaks : kBreaks) {
            PlayQuarterHour();
            if (pause > 0)
                Away(pause);
        }
        // Closed after the last break, so what the night brings still counts for this day.
        mDiary.CloseDay();
        Restart();
    }
    return HasFinished();
}

// The end comes from the count of quarter-hours, not from when this one began: if the first runs
// on to second 930, the second still ends at 1800 and has 870 left. This keeps the days in step
// with the play time that the test divides by.
void Farmer::PlayQuarterHour() {
    mLostWith.clear();
    // What is under way gets finished, at the cost of the next quarter-hour.
    const int end = ++mQuarterHours * kQuarterHour;
    // Only growing play time or a finished career ends the loop, so a chore that keeps answering
    // true must spend time.
    while (mSecondsPlayed < end && !HasFinished()) {
        if (!DoChore()) {
            const int second = mSecondsPlayed;
            const std::int64_t gold = Gold();
            WatchGround();
            mDiary.Book("watching the ground",
                        {.times = 1, .seconds = mSecondsPlayed - second, .gold = Gold() - gold, .props = 0});
        }
        // Checked after every chore, so the error comes right after the one that overspent.
        if (Gold() < 0)
            throw std::runtime_error("the gold is negative");
    }
}

bool Farmer::DoChore() {
    struct Chore {
        const char* name;
        bool (Farmer::*run)();
    };
    // The first that has something to do does it. A meeting that is open and an adventure out of its cooldown come
    // before the chapter races; the ladder and Tolvane, with tickets for many, fill the time while no race is worth
    // trying.
    static constexpr Chore kChores[] = {
        {"runs", &Farmer::CollectRun},
        {"lessons", &Farmer::TakeLesson},
        {"levels", &Farmer::LevelUp},
        {"events", &Farmer::AnswerEvent},
        {"foals", &Farmer::CollectFoal},
        {"tasks", &Farmer::ClaimTasks},
        {"challenge", &Farmer::ClaimChallenge},
        {"collections", &Farmer::ClaimCollections},
        {"gifts", &Farmer::ClaimGifts},
        {"idle gold", &Farmer::ClaimIdleGold},
        {"lottery", &Farmer::DrawLottery},
        {"shelf", &Farmer::CollectShelf},
        {"ladder", &Farmer::ClaimLadderSteps},
        {"adventures", &Farmer::ClaimAdventureRewards},
        {"spending", &Farmer::SpendGold},
        {"runs", &Farmer::StartRun},
        {"chapter races", &Farmer::RaceForTask},
        {"hoof care", &Farmer::CareForHorse},
        {"runs", &Farmer::HurryRun},
        {"meeting", &Farmer::BetAtMeeting},
        {"adventures", &Farmer::PlayAdventure},
        {"chapter races", &Farmer::Race},
        {"Tolvane", &Farmer::PlayTolvane},
        {"ladder", &Farmer::RaceOnLadder},
    };
    // A name may stand for several entries: leaving out "runs" drops the collecting, the starting
    // and the hurrying. A chore that answers false is not booked, so it should not have spent time
    // or gold.
    for (const auto& [name, run] : kChores) {
        if (IsLeftOut(name))
            continue;
        const int second = mSecondsPlayed;
        const std::int64_t gold = Gold();
        const std::int64_t props = PropsHeld();
        if ((this->*run)()) {
            mDiary.Book(
                name,
                {.times = 1, .seconds = mSecondsPlayed - second, .gold = Gold() - gold, .props = PropsHeld() - props});
            return true;
        }
    }
    return false;
}

// Reaching the last chapter is not enough: every chapter race must be won and the top level
// reached as well.
bool Farmer::HasFinished() {
    const Static_Chapter_t& lastRace = Tables::Chapter.GetRows().back();
    return Player().mAccountLevel == Tables::MainLevel.GetMaxLevel() && Player().mChapterID == lastRace.ChapterId &&
           std::ranges::all_of(Player().mChapterLevelInfos.Values(), &ChapterLevelInfo::isPass);
}

// Time moves second by second so that the running manager sees each one. The frames within a
// second are played only while a training runs or its energy is short of full, which is asked anew
// each second, as the ticks may change it.
void Farmer::Spend(int seconds) {
    RunningManager& running = Running();
    const UserModel& player = Player();
    for (int second = 0; second < seconds; ++second) {
        Clock::Get().Skip(1000);
        running.SecondTick();
        const bool framesMatter = player.mTrainDownTime > 0 || player.mTrainEnergy < running.mTrainMaxEnergy;
        for (int frame = 0; framesMatter && frame < Clock::kFrameRate; ++frame)
            running.TrainingTick();
    }
    mSecondsPlayed += seconds;
}

// The time passes first, so the entry carries the second and the standing at the deed's end: a
// draw of 8 seconds begun at 100 is written at 108.
void Farmer::Did(int seconds, std::string deed) {
    Spend(seconds);
    mDiary.Write(mSecondsPlayed, std::move(deed));
}

// Relies on the advert calling back before ShowRewardAd returns, as the callback writes to a local
// and the check follows at once. The reward is given before the advert's time is spent.
void Farmer::WatchAdvert(std::function<void()> reward) {
    bool isWatched = false;
    GameFunction::ShowRewardAd("career", [&] {
        isWatched = true;
        if (reward)
            reward();
    });
    if (!isWatched)
        throw std::runtime_error("the advert did not play");
    Spend(takes::kAdvert);
}

// Only asks, and spends nothing; an advert counts as a means for the keen player alone.
bool Farmer::CanPayFor(PaidExtra extra) const {
    const ExtraPayment payment = GameFunction::GetExtraPayment(extra);
    return payment == ExtraPayment::Ticket || (IsKeen() && payment == ExtraPayment::Advert);
}

// Does not look at the habit, so callers should ask CanPayFor first. The means is read before the
// advert, since watching may change it, and the answer tells whether an advert was used.
bool Farmer::PayFor(PaidExtra extra) {
    const bool takesAdvert = GameFunction::GetExtraPayment(extra) == ExtraPayment::Advert;
    if (takesAdvert)
        WatchAdvert();
    Spend(takes::kScreen);
    return takesAdvert;
}

bool IsLeftOut(std::string_view chore) {
    const char* without = std::getenv("PADDOCK_WITHOUT");
    if (!without)
        return false;
    // Words must match exactly, with no spaces trimmed: "runs,lessons" leaves out both, but "runs,
    // lessons" only the runs.
    for (const auto word : std::views::split(std::string_view(without), ','))
        if (std::string_view(word.begin(), word.end()) == chore)
            return true;
    return false;
}

// While a training runs and a task asks for a hand in it, a long game would use up that time, so
// PlayAdventure gives way.
bool Farmer::MustWatchTheGround() {
    return Player().mTrainDownTime > 0 && OpenTask(TaskType::TrainInteractionOnce);
}

// The level's own tasks go before the main line, and each kind keeps its progress in a different
// place. Answers null when no unfinished task of the type is found.
const Static_Task_t* Farmer::OpenTask(TaskType type, bool orMainLine) {
    const UserModel& player = Player();
    for (const std::string& id : Tables::MainLevel.GetAccountTaskIDs(player.mAccountLevel)) {
        if (const Static_Task_t* task = Tables::Task.GetTask(id);
            IsUnfinished(task, type, player.mAccountTaskInfos.Get(id)))
            return task;
    }
    const Static_Task_t* main = orMainLine ? Tables::Task.GetMainGuideTask(player.mGuideTaskID) : nullptr;
    return IsUnfinished(main, type, player.mGuideTaskTimes) ? main : nullptr;
}

} // namespace paddock::career
