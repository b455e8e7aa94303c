#include <malloc.h>

#include "drive/Monkey.h"
#include "engine/animation/Tween.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Routines.h"
#include "engine/scene/World.h"
#include "screens/ChapterFixture.h"
#include "support/Thorough.h"

// Only the address sanitizer defines it.
extern "C" __attribute__((weak)) size_t __sanitizer_get_current_allocated_bytes();

namespace paddock {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Key;

constexpr int kShortRunGestures = 3000;
/// A race waits while its pause question is up, and one left from it comes back to the chapter map, where the monkey
/// starts the next; so on a new farm it takes longer to see a race through to its settlement.
constexpr int kTutorialRunGestures = 6000;
constexpr int kThoroughGestures = 20'000;
constexpr int kThoroughSeeds = 20;

/// Leaves out the silent device's record of what it has played, which a real one does not keep.
size_t HeapBytes() {
    const size_t all = __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes()
                                                               : mallinfo2().uordblks + mallinfo2().hblkhd;
    return all - SilentAudio::Get().Played().size() * sizeof(SilentAudio::Playing);
}

TEST(RoamingTest, TheMonkeyGetsThroughTheTutorialOfANewFarmAndDoesNoHarm) {
    const LogWatch log;
    PlayedGame game(PlayedGame::Tutorial::On);
    const drive::Tour tour = drive::RunMonkey(game.GetDriver(), kTutorialRunGestures);
    EXPECT_THAT(tour, Contains(Key("SettlementDialog")));
    EXPECT_GE(tour.size(), 15u);
}

/// Random gestures on a farm at the last level, where every mode of the racetrack is open, with the lessons on. Each
/// seed is a game of its own; PADDOCK_THOROUGH plays twenty of them, each much longer.
class LateFarmMonkey : public testing::TestWithParam<int> {
protected:
    LogWatch mLog;
    std::vector<std::string> mGivenUp;
    Log::Listener mWarnings{[this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning && message.find("given up") != std::string_view::npos)
            mGivenUp.emplace_back(message);
    }};
};

TEST_P(LateFarmMonkey, VisitsEveryModeAndDoesNoHarm) {
    PlayedGame game(PlayedGame::Tutorial::On, GetParam());
    TestFarm::MakeLateGame();
    game.Enter();
    const drive::Tour tour = drive::RunMonkey(game.GetDriver(), IsThorough() ? kThoroughGestures : kShortRunGestures);
    EXPECT_GE(tour.size(), 15u);
    // A short run need not find them all.
    if (IsThorough()) {
        for (const char* home : {"SaleDialog", "MaintainChapterDialog", "AdventureDialog", "HorsePvpDialog",
                                 "TolvaneRacingDialog", "HorseMeetingDialog"})
            EXPECT_THAT(tour, Contains(Key(home)));
    }
    EXPECT_THAT(mGivenUp, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LateFarmMonkey, testing::Range(1, IsThorough() ? kThoroughSeeds + 1 : 2));

class EnduranceTest : public ChapterFixture {
protected:
    /// What the game holds on to. Listeners, timers and caches that pile up show in the heap.
    struct Holdings {
        int nodes = World::Get().NodeCount();
        int routines = Routines::Get().Count();
        int tweens = Tweens::Get().Count();
        size_t heapBytes = HeapBytes();
    };

    /// Wins the first race so many times, each from the match panel and back to it.
    Holdings AfterTrips(int count, const MyHorsePtr& horse) {
        for (; count > 0; --count) {
            Drive("tap Level0\ntap Start\nuntil GateOpen\nwait 3\ntap ZhuWei\nwait 10\nuntil oneReward 60\ntap "
                  "oneReward");
            horse->tiredValue = 0;
            Player().mChapterLevelInfos.At(1001)->isPass = false;
            Drive("until BigMap\nwait 3");
        }
        // The fixture's notes of what was opened keep each race's runners alive.
        DialogRecorder::Get().requests.clear();
        return {};
    }
};

TEST_F(EnduranceTest, TheMonkeyNoticesADebt) {
    Enter();
    TestFarm::SetGold(-1'000'000);
    EXPECT_THAT([&] { Drive("monkey 1"); }, testing::ThrowsMessage<StepFailure>(HasSubstr("the player has -")));
}

TEST_F(EnduranceTest, FiftyTripsToTheRacesLeaveNothingBehind) {
    // Rivals are drawn at random, so it takes some races until each breed and sound has been loaded.
    constexpr int kWarmingTrips = 10;
    constexpr int kPassingTweens = 2;
    constexpr size_t kHeapSlack = 40 * 1024;
    const MyHorsePtr horse = GiveHorseFor(1001, 1.3f);
    OpenPanel();

    const Holdings early = AfterTrips(kWarmingTrips, horse);
    const Holdings late = AfterTrips(50 - kWarmingTrips, horse);
    RecordProperty("heap", fmt::format("{} to {} bytes", early.heapBytes, late.heapBytes));
    EXPECT_EQ(late.nodes, early.nodes);
    EXPECT_EQ(late.routines, early.routines);
    EXPECT_LE(late.tweens, early.tweens + kPassingTweens);
    EXPECT_LE(late.heapBytes, early.heapBytes + kHeapSlack);
}

} // namespace
} // namespace paddock
