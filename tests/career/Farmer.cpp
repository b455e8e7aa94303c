#include "career/Farmer.h"

#include <array>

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

bool IsUnfinished(const Static_Task_t* task, TaskType type, std::int64_t count) {
    return task && task->TaskType == static_cast<int>(type) && count < task->CompleteNumber;
}

} // namespace

Farmer::Farmer(std::uint64_t seed, Habit habit) : TestFarm(seed), mHabit(habit) {
    // The server decides when the lottery runs.
    NetConfigManager::Instance()->mIsLotteryActiveOpen = IsKeen();
}

bool Farmer::PlayCareer(int mostDays) {
    LearnTheBasics();
    for (int day = 1; day <= mostDays && !HasFinished(); ++day) {
        for (const int pause : day == 1 ? kFirstBreaks : kBreaks) {
            PlayQuarterHour();
            if (pause > 0)
                Away(pause);
        }
        mDiary.CloseDay();
        Restart();
    }
    return HasFinished();
}

void Farmer::PlayQuarterHour() {
    mLostWith.clear();
    // What is under way gets finished, at the cost of the next quarter-hour.
    const int end = ++mQuarterHours * kQuarterHour;
    while (mSecondsPlayed < end && !HasFinished()) {
        if (!DoChore())
            WatchGround();
        if (Gold() < 0)
            throw std::runtime_error("the gold is negative");
    }
}

bool Farmer::DoChore() {
    return CollectRun() || TakeLesson() || LevelUp() || AnswerEvent() || CollectFoal() || ClaimTasks() ||
           ClaimChallenge() || ClaimCollections() || ClaimGifts() || ClaimIdleGold() || DrawLottery() || SpendGold() ||
           StartRun() || (OpenTask(TaskType::RaceID, false) && Race()) || HurryRun() || Race();
}

bool Farmer::HasFinished() {
    const Static_Chapter_t& lastRace = Tables::Chapter.GetRows().back();
    return Player().mAccountLevel == Tables::MainLevel.GetMaxLevel() && Player().mChapterID == lastRace.ChapterId &&
           std::ranges::all_of(Player().mChapterLevelInfos.Values(), &ChapterLevelInfo::isPass);
}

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

void Farmer::Did(int seconds, std::string deed) {
    Spend(seconds);
    mDiary.Write(mSecondsPlayed, std::move(deed));
}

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

bool Farmer::CanPayWith(const char* ticketID, int advertsToday, const char* limitID) const {
    return Player().GetPropCount(ticketID) > 0 || (IsKeen() && advertsToday < Tables::Configs.GetIntDataById(limitID));
}

bool Farmer::PayWith(const char* ticketID) {
    const bool takesAdvert = Player().GetPropCount(ticketID) == 0;
    if (takesAdvert)
        WatchAdvert();
    else
        ApiHelper::UpdateProps(ticketID, -1, Must("a ticket"));
    Spend(takes::kScreen);
    return takesAdvert;
}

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
