#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "career/Diary.h"
#include "engine/core/Random.h"
#include "model/player/PaidExtras.h"
#include "support/TestFarm.h"

namespace paddock::career {

using Tables = StaticDataInterface;

/// The two ends between which real players lie.
enum class Habit {
    /// Takes every advert that helps, and plays while the lottery runs.
    Keen,
    /// Never watches an advert.
    Frugal,
};

/// The seconds that a person takes over things, with the screens' own animations.
namespace takes {
inline constexpr int kTap = 1;
/// Opening a screen, taking it in and closing it again.
inline constexpr int kScreen = 3;
/// A button and the rewards that it shows.
inline constexpr int kClaim = 3;
/// Adverts are simulated: a tap and a tip.
inline constexpr int kAdvert = 2;
inline constexpr int kTutorialStep = 3;
/// Turning the horse, finding a mark and hearing the dealer out.
inline constexpr int kMark = 7;
inline constexpr int kEvent = 5;
/// The horses leaving the ground, and the result.
inline constexpr int kRunResult = 7;
/// The match panel, both changes of scene, the walk to the gate and the settlement.
inline constexpr int kAroundRace = 16;
/// The ladder's search and its ready room, until the rivals are all ready.
inline constexpr int kLadderSearch = 12;
/// Choosing the runner and the stake at a meeting.
inline constexpr int kBet = 6;
/// Choosing a Tolvane line-up, and each round's pick, duel and decision.
inline constexpr int kTolvaneLineUp = 8;
inline constexpr int kTolvaneRound = 14;
/// One stroke of a hoof-care tool, and the result card.
inline constexpr int kCareStroke = 2;
/// The adventure screen, the game's rules tip and its start.
inline constexpr int kAroundAdventure = 10;
} // namespace takes

/// A simulated player. It changes the farm only as the screens do, after the checks that they make, and everything it
/// does takes time. Each chore does one thing if there is one to do, and says whether there was.
class Farmer : private TestFarm {
public:
    Farmer(std::uint64_t seed, Habit habit);

    /// Plays three quarter-hours a day until the last race is won at the last level, or the days run out. Throws if
    /// the game refuses something that its screens would have offered.
    bool PlayCareer(int mostDays);
    const Diary& GetDiary() const { return mDiary; }

private:
    // The day (Farmer.cpp)
    void PlayQuarterHour();
    bool DoChore();
    static bool HasFinished();
    void Spend(int seconds);
    void Did(int seconds, std::string deed);
    bool IsKeen() const { return mHabit == Habit::Keen; }
    void WatchAdvert(std::function<void()> reward = {});
    /// Whether the extra can be had as the game asks it to be paid for; the frugal player takes no advert.
    bool CanPayFor(PaidExtra extra) const;
    /// Watches the advert when the game asks for one, and answers whether it did; a ticket is the command's to take.
    bool PayFor(PaidExtra extra);
    /// A task wants bubbles tapped while a run is going, so the racetrack's modes wait.
    static bool MustWatchTheGround();
    /// The unfinished task of a type in the account level, or with `orMainLine` the main line; else null.
    static const Static_Task_t* OpenTask(TaskType type, bool orMainLine = true);

    // The tutorial (Lessons.cpp)
    void LearnTheBasics();
    bool TakeLesson();
    void BuySecondHorse();
    void BreedWithLentMate();

    // Rewards (Claims.cpp)
    bool LevelUp();
    bool ClaimTasks();
    bool ClaimChallenge();
    bool ClaimCollections();
    bool ClaimGifts();
    bool ClaimIdleGold();
    bool DrawLottery();

    // The training ground (Ground.cpp)
    bool StartRun();
    bool HurryRun();
    bool RaceForTask();
    bool CollectRun();
    bool AnswerEvent();
    void WatchGround();
    void TapBubble(std::int64_t horseUID);

    // Chapters (Racing.cpp)
    struct Entry {
        const Static_Chapter_t* level = nullptr;
        MyHorsePtr horse;
        bool needsBoost = false;
    };
    /// A race worth trying now; its level is null when there is none.
    Entry ChooseRace() const;
    bool Race();
    void RunRace(const Entry& entry, bool doublesPrize);

    // The ladder (Ladder.cpp)
    bool RaceOnLadder();
    bool ClaimLadderSteps();
    /// A ladder ticket, or else an advert's while the day's last.
    bool HasLadderTicket();

    // The meeting (Meeting.cpp)
    bool BetAtMeeting();

    // Tolvane (Tolvane.cpp)
    bool PlayTolvane();
    /// Plays one round, on a field where a horse of the line-up can win if there is one, and answers whether it won.
    bool PlayTolvaneRound();

    // Adventures (Adventures.cpp)
    bool PlayAdventure();
    bool ClaimAdventureRewards();

    // Hoof care and the sale shelf (Care.cpp)
    bool CareForHorse();
    bool CollectShelf();
    /// Shelves a horse that would otherwise be sold, while a place is free; answers whether it did.
    bool Shelve(std::int64_t horseUID);

    // Gold (Spending.cpp)
    bool SpendGold();
    /// Buys when the gold is there; otherwise saves up, with an advert's gold if one is on offer.
    bool BuyOrSave(std::int64_t price, const std::function<void()>& buy);
    bool StudyBook();
    void Upgrade(BuildingType type);

    // Horses (Horses.cpp)
    static MyHorsePtr Champion();
    /// Strongest first: the horses kept for their levels, which are never sold or used as deputies.
    static HorseUIDs Regulars();
    static HorseUIDs TrainingTeam();
    static MyHorsePtr DeputyFor(const MyHorsePtr& main);
    /// The champion, or with `anyHorse` the strongest that the level lets breed; null if none can be paired now.
    static MyHorsePtr BreedingHorse(bool anyHorse);
    static std::int64_t BreedingCost(const MyHorsePtr& main, const MyHorsePtr& deputy);
    void Breed(const MyHorsePtr& main, const MyHorsePtr& deputy);
    bool CollectFoal();
    bool MakeRoom();
    void Shop(const std::string& courseID);
    DealHorsePtr StartDeal(const std::string& courseID, std::int64_t horseUID);
    /// Asks about the marks in their order while the game takes questions.
    void AskAboutMarks(const std::string& courseID, const DealHorsePtr& horse);
    void CloseDeal(const DealHorsePtr& horse, int guideIndex);

    Habit mHabit;
    Diary mDiary;
    /// The player's own hand at the adventures, apart from the game's draws.
    RandomSource mHand;
    int mSecondsPlayed = 0;
    int mQuarterHours = 0;
    /// Seconds of watching that no bubble has paid for yet.
    int mSecondsWatched = 0;
    bool mHasSecondHorse = false;
    bool mHasBred = false;
    /// By race, the power with which it was last lost in this sitting.
    std::map<int, float> mLostWith;
    /// The last race that was lost.
    int mHardRace = 0;
    /// By Tolvane level, the line-up's aptitude with which it was last lost.
    std::map<int, float> mTolvaneLostWith;
};

/// PADDOCK_WITHOUT names chores, separated by commas, that the player leaves alone: to weigh what one is worth.
bool IsLeftOut(std::string_view chore);

/// The callback for a command that must succeed.
inline auto Must(const char* what) {
    return [what](int code, const auto&...) {
        if (code != ResultCode::kDone)
            throw std::runtime_error(fmt::format("{} was refused with code {}", what, code));
    };
}

} // namespace paddock::career
