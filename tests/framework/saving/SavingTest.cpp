/*
 * Checks that the player's farm and daily flags survive saving, relaunching, changes of the clock,
 * damaged data and interrupted writes. A test usually starts a game, changes values through
 * PlayerPrefsEx or the flags, relaunches, and reads back what came from disk. Relaunch carries
 * over only what was flushed, so anything to be kept needs a save first, and listeners and
 * services are set up anew afterwards. Several tests also compare the raw store file with a copy
 * taken earlier, to prove that damaged bytes are kept unchanged.
 */
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/CommonEvent.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/saving/DamagedKeys.h"
#include "framework/saving/DamagedSave.h"
#include "framework/saving/ReflashDataManager.h"
#include "support/SampleFarm.h"
#include "support/ServicesTest.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/storage/Base64.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <limits>
#include <map>

namespace paddock {
namespace {

using sample::Farm;
using testing::ElementsAre;
using testing::StartsWith;

constexpr char kFarmKey[] = "farm";
constexpr std::int64_t kHourMs = 3'600'000;

class SavingTest : public ServicesTest {
protected:
    static ReflashDataManager& Flags() { return *ReflashDataManager::Instance(); }

    // Ties the subscription to a new node in the current world, which is why tests call it again
    // after a relaunch.
    static void Listen(std::string_view route, std::function<void()> action) {
        MessageManager::Instance().Subscribe(route, World::Get().CreateNode("Listener"),
                                             [action](const Value&) { action(); });
    }

    /// A running game whose player, like the real one, writes itself on the save route.
    void StartGame(int level) {
        // The flags are initialised last, when CommonEvent and the services are there to act on a
        // new day. The farm is not written here, but only when something emits the save message.
        World::Get().CreateNode("CommonEvent").Add<CommonEvent>();
        StartServices();
        Flags().Init();
        Listen(Constant::MSG_SAVE_DATA, [level] { PlayerPrefsEx::SetObject(kFarmKey, Farm{.level = level}); });
    }

    std::filesystem::path StoreFile() const { return mData.Path() / PreferenceStore::kFileName; }
};

TEST_F(SavingTest, EveryWayOfSavingPutsTheFarmAndItsFlagsOnDisk) {
    // Just over a minute of play, loss of focus, quitting, and the save message followed by one
    // step. The lambdas look mEngine up when called, so they act on the engine of the current
    // round.
    const std::function<void()> ways[] = {
        [&] { mEngine->Play(60.1f); },
        [&] { mEngine->SetFocus(false); },
        [&] { mEngine->Quit(); },
        [&] {
            MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
            mEngine->Step();
        },
    };
    int level = 0;
    for (const auto& save : ways) {
        // Each round saves a different level, so a value left by the previous round cannot pass
        // for this one.
        StartGame(++level);
        Flags().SetInt("level", level);
        save();
        Relaunch();
        // Not StartGame: without the player's save listener, the farm read below can come only
        // from disk.
        StartServices();
        Flags().Init();
        EXPECT_EQ(PlayerPrefsEx::GetObject<Farm>(kFarmKey)->level, level);
        EXPECT_EQ(Flags().GetInt("level"), level);
        Relaunch();
    }
}

TEST_F(SavingTest, NothingReachesTheDiskBetweenSaves) {
    StartGame(1);
    Flags().SetBool("done", true);
    // Stops one second short of the minute at which play alone saves, so not even the store file
    // may exist.
    mEngine->Play(59);
    EXPECT_FALSE(exists(StoreFile()));
}

TEST_F(SavingTest, AFailedFlushIsShownAndTriedAgain) {
    StartGame(3);
    // A directory under the store's name makes the flush fail, since SQLite cannot open it as a
    // database.
    create_directory(StoreFile());
    mEngine->SetFocus(false);
    EXPECT_THAT(mSeen.tips, ElementsAre(StartsWith("存档写入失败")));
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre(StartsWith("存档写入失败")));

    remove(StoreFile());
    // The values stayed in memory after the failure, so a plain save writes them with no need to
    // set them again.
    EXPECT_TRUE(PlayerPrefsEx::Save());
    Relaunch();
    EXPECT_EQ(PlayerPrefsEx::GetObject<Farm>(kFarmKey)->level, 3);
}

TEST_F(SavingTest, SavesThatFailTogetherAreShownOnceAndEachIsLogged) {
    StartGame(3);
    create_directory(StoreFile());
    for (int save = 0; save < 3; ++save)
        EXPECT_FALSE(PlayerPrefsEx::Save());
    EXPECT_THAT(mSeen.tips, ElementsAre(StartsWith("存档写入失败")));
    // The tip is held back for failures that come close together, while the log gets every one.
    EXPECT_EQ(mLog.TakeErrors().size(), 3u);
    mEngine->Play(5);
    EXPECT_FALSE(PlayerPrefsEx::Save());
    EXPECT_EQ(mSeen.tips.size(), 2u) << "a failure some seconds later is shown again";
    mLog.TakeErrors();
}

TEST_F(SavingTest, AnObjectThatCannotBeEncodedIsReportedAndReplacesNothing) {
    ASSERT_TRUE(PlayerPrefsEx::SetObject(kFarmKey, 7));
    // A node reference cannot be encoded. The call returns false before touching the key, so the 7
    // stored above is still there.
    EXPECT_FALSE(PlayerPrefsEx::SetObject(kFarmKey, std::vector<Ref<Node>>(1)));
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre(StartsWith("无法序列化成二级制字符串：")));
    EXPECT_EQ(*PlayerPrefsEx::GetObject<int>(kFarmKey), 7);
}

TEST_F(SavingTest, AnAbsentObjectIsNotAnUndecodableOne) {
    const auto fallback = std::make_shared<Farm>();
    EXPECT_EQ(PlayerPrefsEx::GetObject<Farm>(kFarmKey), nullptr);
    // The fallback is not a default for an absent key: null comes back here too, and callers have
    // to handle it.
    EXPECT_EQ(PlayerPrefsEx::GetObject(kFarmKey, fallback), nullptr);
    PlayerPrefsEx::SetString(kFarmKey, "abc");
    // Text that does not decode throws without a fallback. With one, the error is logged and the
    // fallback itself is returned.
    EXPECT_THROW(PlayerPrefsEx::GetObject<Farm>(kFarmKey), SerializationError);
    EXPECT_EQ(PlayerPrefsEx::GetObject(kFarmKey, fallback), fallback);
    EXPECT_EQ(mLog.TakeErrors().size(), 2u);
}

TEST_F(SavingTest, FlagsLastUntilMidnightAtUtcPlusEight) {
    // The test clock stands at noon in UTC+8, so this starts 90 s before midnight. After 61 s it
    // is still the old day; after 121 s the new one has begun.
    Relaunch(kTestNowMs + 12 * kHourMs - 90'000);
    StartGame(1);
    std::vector<bool> flagAtEachNewDay;
    Listen(CommonEventType::COMMON_EVENT_REFLASH_DATA, [&] { flagAtEachNewDay.push_back(Flags().GetBool("done")); });
    Flags().SetBool("done", true);
    mEngine->Play(61);
    EXPECT_TRUE(Flags().GetBool("done"));
    mEngine->Play(60);
    // One event, and the flag already reads false inside it: the flags are cleared before
    // listeners hear of the new day.
    EXPECT_THAT(flagAtEachNewDay, ElementsAre(false));
    EXPECT_FALSE(PlayerPrefsEx::HasKey(ReflashDataManager::REFLASH_DATA_KEY));

    Flags().SetBool("done", true);
    // Back across the midnight just passed. Any difference in date would clear the flags; only a
    // later date may.
    Clock::Get().Skip(-24 * kHourMs);
    Flags().CkeckReflash();
    EXPECT_TRUE(Flags().GetBool("done")) << "a clock that goes back begins no new day";
}

TEST_F(SavingTest, FlagsAreStoredInTheFormOfTheSample) {
    StartGame(1);
    Flags().SetBool("KEY_B", true);
    Flags().SetBool("KEY_A", false);
    // Both sides are decoded first, so the bytes have to match but the layout of the Base64 text
    // does not matter.
    EXPECT_EQ(FromBase64(PlayerPrefsEx::GetString(ReflashDataManager::REFLASH_DATA_KEY)),
              FromBase64(ReadFile("fixtures/nrbf/text-map.b64")));
    EXPECT_FALSE(Flags().GetBool("KEY_A"));
}

TEST_F(SavingTest, ABadCheckTimeIsNamedAndCountsAsAbsent) {
    // The second value is the smallest 64-bit integer. It parses as a number, so checking the
    // syntax alone would let it through, yet subtracting from it overflows.
    for (const char* badTime : {"yesterday", "-9223372036854775808"}) {
        Relaunch();
        PlayerPrefsEx::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, badTime);
        StartGame(1);
        EXPECT_THAT(mLog.TakeErrors(), ElementsAre(testing::HasSubstr(ReflashDataManager::LASH_LOGIN_TIME_KYE)));
        EXPECT_THAT(DamagedKeys::Take(), ElementsAre(testing::HasSubstr(ReflashDataManager::LASH_LOGIN_TIME_KYE)));
        // The bad value is replaced by the current time, so the next start finds a usable one.
        EXPECT_EQ(PlayerPrefsEx::GetString(ReflashDataManager::LASH_LOGIN_TIME_KYE),
                  std::to_string(Clock::Get().NowMs()));
    }
}

TEST_F(SavingTest, AClockSetBackBeginsNoSecondDayAndOneMoreThanADayBackGoesOnFromThere) {
    constexpr std::int64_t kDayMs = 24 * kHourMs;
    StartGame(1);
    Flags().SetBool("signed", true);
    int newDays = 0;
    // Saves first, as the relaunch would lose the flags otherwise. The listener is added before
    // Init, because Init is where a new day is announced.
    const auto launchAt = [&](std::int64_t nowMs) {
        ASSERT_TRUE(PlayerPrefsEx::Save());
        Relaunch(nowMs);
        World::Get().CreateNode("CommonEvent").Add<CommonEvent>();
        StartServices();
        Listen(CommonEventType::COMMON_EVENT_REFLASH_DATA, [&] { ++newDays; });
        Flags().Init();
    };
    // The zeros are written as 0L because a braced list needs a single element type, and int64_t
    // is long on this platform.
    for (const std::int64_t away : {-kDayMs, 0L, -kHourMs, 0L}) {
        launchAt(kTestNowMs + away);
        EXPECT_TRUE(Flags().GetBool("signed")) << away;
    }
    EXPECT_EQ(newDays, 0);
    // One day on is the first date later than any seen so far, so exactly one new day begins.
    launchAt(kTestNowMs + kDayMs);
    EXPECT_EQ(newDays, 1);
    EXPECT_FALSE(Flags().GetBool("signed"));

    // A clock more than a day behind was set right: the checks go on from it, and the next day is the first date
    // past the latest one begun.
    Flags().SetBool("signed", true);
    // The latest day begun is now one day after the test time. Going from 365 to 364 days back is
    // a later date than the last check but not than that day, and an hour past it is still the
    // same date, so the flag stays.
    for (const std::int64_t away : {-365 * kDayMs, -364 * kDayMs, kDayMs + kHourMs}) {
        launchAt(kTestNowMs + away);
        EXPECT_TRUE(Flags().GetBool("signed")) << away;
    }
    launchAt(kTestNowMs + 2 * kDayMs);
    EXPECT_EQ(newDays, 2);
    EXPECT_FALSE(Flags().GetBool("signed"));
}

TEST_F(SavingTest, DamagedFlagsAreSetAsideAndTheDayIsTakenAsUsed) {
    // Flags of another class, which the decoder names, and a number where the flags belong.
    const PreferenceStore::Value damages[] = {SerializeHelper::BinarySerilizeToString(Farm{.level = 4}), 7};
    int day = 0;
    for (const PreferenceStore::Value& flags : damages) {
        // Each damage gets its own day, so the second round does not meet a day the first has
        // already marked as used.
        Relaunch(kTestNowMs + std::int64_t{day} * 24 * kHourMs);
        StartGame(1);
        PlayerPrefsEx::SetString(kFarmKey, "kept");
        PreferenceStore::Get().Set(ReflashDataManager::REFLASH_DATA_KEY, flags);
        ASSERT_TRUE(PlayerPrefsEx::Save());
        const std::string damaged = ReadFile(StoreFile());
        Relaunch(kTestNowMs + std::int64_t{day} * 24 * kHourMs);
        StartGame(1);
        // Flags of the wrong class log two errors, one of them from the decoder. A plain number
        // does not get as far as decoding and logs one.
        EXPECT_EQ(mLog.TakeErrors().size(), std::holds_alternative<int32_t>(flags) ? 1u : 2u);
        EXPECT_THAT(DamagedKeys::Take(),
                    ElementsAre(AllOf(StartsWith("今天的每日记录"),
                                      testing::HasSubstr(fmt::format("preferences.damaged-{}.db", day + 1)))));
        // Reads true although it was not set: with the record unreadable, each flag counts as used
        // for the day. A value set explicitly, as below, takes precedence.
        EXPECT_TRUE(Flags().GetBool(Constant::KEY_SIGN_IN));
        Flags().SetBool("refused", false);
        EXPECT_FALSE(Flags().GetBool("refused"));
        ASSERT_TRUE(PlayerPrefsEx::Save());
        // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
        EXPECT_TRUE(ReadFile(mData.Path() / fmt::format("preferences.damaged-{}.db", day + 1)) == damaged);

        Relaunch(kTestNowMs + std::int64_t{day} * 24 * kHourMs + kHourMs);
        StartGame(1);
        EXPECT_EQ(PlayerPrefsEx::GetString(kFarmKey), "kept");
        EXPECT_TRUE(Flags().GetBool(Constant::KEY_SIGN_IN)) << "a restart on the same day keeps the day used";
        // The next day clears the blanket mark in the ordinary way, so the damage costs one day at
        // most.
        Relaunch(kTestNowMs + std::int64_t{day + 1} * 24 * kHourMs);
        StartGame(1);
        EXPECT_FALSE(Flags().GetBool(Constant::KEY_SIGN_IN));
        ++day;
    }
}

/// Makes every write of the store from the chosen one on fail, as on a full disk, or end the game, as a kill does.
class CutWrites {
public:
    // Swaps the write call inside SQLite's default file layer, which affects the whole process.
    // SQLite takes a plain function without context, so the counters are static and only one
    // instance may be active at a time.
    CutWrites(int from, bool isKill) {
        mFrom = from;
        mIsKill = isKill;
        mSeen = 0;
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&Write));
    }
    ~CutWrites() {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        // A null pointer tells SQLite to restore its own call. Without this, later tests would go
        // on losing their writes.
        files->xSetSystemCall(files, "pwrite64", nullptr);
    }
    CutWrites(const CutWrites&) = delete;
    CutWrites& operator=(const CutWrites&) = delete;

    /// True while no write has been cut.
    static bool AllWent() { return mSeen < mFrom; }

private:
    static ssize_t Write(int file, const void* bytes, size_t size, off_t at) {
        // Counts from one: with from = 3, two writes go through and the third and all later ones
        // are cut.
        if (++mSeen >= mFrom) {
            // SIGKILL cannot be caught, so no handler or destructor gets to tidy up.
            if (mIsKill)
                raise(SIGKILL);
            // SQLite looks at errno after a result of -1 and treats this one as a full disk.
            errno = ENOSPC;
            return -1;
        }
        return pwrite(file, bytes, size, at);
    }

    static inline int mFrom = 0;
    static inline bool mIsKill = false;
    static inline int mSeen = 0;
};

TEST_F(SavingTest, AStartCutShortWhereTheFlagsAreDamagedKeepsTheFarm) {
    // Has no player listener, unlike StartGame, so nothing rewrites the farm and "kept" must come
    // through from the store.
    const auto start = [this] {
        World::Get().CreateNode("CommonEvent").Add<CommonEvent>();
        StartServices();
        Flags().Init();
    };
    const auto damageTheFlags = [] {
        PreferenceStore::Get().Set(ReflashDataManager::REFLASH_DATA_KEY, 1);
        ASSERT_TRUE(PlayerPrefsEx::Save());
    };
    PlayerPrefsEx::SetString(kFarmKey, "kept");
    damageTheFlags();
    for (const bool isKill : {false, true}) {
        int cut = 1;
        // Cuts the start at its first write, then at its second, and so on until a start finishes
        // with no write cut. That covers each point at which the start can be interrupted.
        for (bool allWent = false; !allWent; ++cut) {
            SCOPED_TRACE(fmt::format("{} at write {}", isKill ? "killed" : "a full disk", cut));
            Relaunch();
            if (isKill) {
                // The kill needs a process of its own, or it would end the test run. The parent
                // sees nothing of the child's memory and judges it by its exit status and the
                // files on disk.
                const pid_t game = fork();
                ASSERT_GE(game, 0);
                if (game == 0) {
                    const CutWrites cutShort(cut, true);
                    start();
                    std::ignore = PlayerPrefsEx::Save();
                    // Leaves without running destructors or exit handlers, which belong to the
                    // parent's test run.
                    _exit(EXIT_SUCCESS);
                }
                int status = 0;
                ASSERT_EQ(waitpid(game, &status, 0), game);
                allWent = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
                // Only a clean exit or the intended kill is accepted, so a crash for another
                // reason is not mistaken for a cut.
                ASSERT_TRUE(allWent || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
            } else {
                const CutWrites cutShort(cut, false);
                start();
                // The result is ignored because a cut write is meant to make the save fail. The
                // scope ends right after, so the recovering start below writes normally.
                std::ignore = PlayerPrefsEx::Save();
                allWent = CutWrites::AllWent();
            }

            Relaunch();
            start();
            EXPECT_EQ(PlayerPrefsEx::GetString(kFarmKey), "kept");
            EXPECT_TRUE(Flags().GetBool(Constant::KEY_SIGN_IN));
            // What gets reported depends on where the cut fell, so it is emptied here and not
            // compared.
            mLog.TakeErrors();
            DamagedKeys::Take();
            // The start above repaired the flags, so they are damaged again for the next cut.
            damageTheFlags();
        }
        // The loop counts once more after its last round. With five writes, cuts 1 to 5 fail, 6
        // goes through and cut ends at 7, so 7 - 2 gives the five writes.
        RecordProperty(isKill ? "writesKilled" : "writesFailed", cut - 2);
        EXPECT_GT(cut, 3) << "the start wrote next to nothing";
    }
}

/// The store's file damaged, or only the save inside it: text that is no object, or a value of another type.
enum class Damage { File, Text, Integer, Real, Null, EmptyText };

// Runs its tests once for each kind of damage. SetUp stores the damaged save, relaunches into a
// game, and leaves the readability check waiting on its message box.
class DamagedSaveTest : public SavingTest, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        const std::map<Damage, PreferenceStore::Value> saves = {
            {Damage::File, "AAEAAAD/"},
            {Damage::Text, "AAEAAAD/"},
            {Damage::Integer, 42},
            {Damage::Real, 4.2f},
            {Damage::Null, std::numeric_limits<float>::quiet_NaN()}, // which SQLite keeps as NULL
            {Damage::EmptyText, ""},
        };
        PreferenceStore::Get().Set(kFarmKey, saves.at(GetParam()));
        // A sound value beside the bad save, which tells damage to one key from damage to the
        // whole file.
        PlayerPrefsEx::SetString("sound", "False");
        ASSERT_TRUE(PlayerPrefsEx::Save());
        if (GetParam() == Damage::File)
            WriteFile(StoreFile(), std::string(5000, '?'));
        // Taken before the relaunch, so it holds the bytes as the game will first find them.
        mDamaged = ReadFile(StoreFile());
        Relaunch();
        StartGame(1);
        // Kept in a member because the tests look at whether it is still waiting or has finished.
        mStartUp = Begin(EnsureSaveIsReadable<Farm>(kFarmKey));
        ASSERT_EQ(mSeen.boxes.size(), 1u);
        EXPECT_FALSE(mLog.TakeErrors().empty());
    }

    std::string mDamaged;
    Routine mStartUp;
};

TEST_P(DamagedSaveTest, IsNeverWrittenOverWithoutAnOk) {
    // Long enough for the minute's save, which has to be held back while the question is open.
    // Quitting below would normally save as well, and must not either.
    mEngine->Play(61);
    mSeen.boxes[0].cancel();
    mEngine->Play(1);
    EXPECT_TRUE(mEngine->IsQuitRequested());
    EXPECT_TRUE(mStartUp.IsRunning());
    mEngine->Quit();
    EXPECT_TRUE(ReadFile(StoreFile()) == mDamaged);
}

TEST_P(DamagedSaveTest, IsKeptAsideOnOk) {
    mSeen.boxes.clear(); // as when the question whether to quit takes the box
    // The step has to put the question again. If it does not, at(0) throws instead of reading past
    // an empty list.
    mEngine->Step();
    mSeen.boxes.at(0).ok();
    mEngine->Step();
    EXPECT_FALSE(mStartUp.IsRunning());
    // After the OK the save counts as absent, not as undecodable, so a new game can begin.
    EXPECT_EQ(PlayerPrefsEx::GetObject<Farm>(kFarmKey), nullptr);
    EXPECT_TRUE(ReadFile(mData.Path() / "preferences.damaged-1.db") == mDamaged);

    mEngine->Quit();
    Relaunch();
    // Quitting saved the new farm at level 1, so this time the check ends at once without a
    // question.
    EXPECT_FALSE(Begin(EnsureSaveIsReadable<Farm>(kFarmKey)).IsRunning());
    EXPECT_EQ(PlayerPrefsEx::GetObject<Farm>(kFarmKey)->level, 1);
    // Only damage to the whole file costs the other settings; with one bad value the sound setting
    // is carried over.
    EXPECT_EQ(PlayerPrefsEx::GetString("sound"), GetParam() == Damage::File ? "" : "False");
}

void PrintTo(Damage damage, std::ostream* out) {
    // Indexed by the enum's value, so the names must stay in the order in which Damage declares
    // them.
    constexpr const char* kNames[] = {"File", "Text", "Integer", "Real", "Null", "EmptyText"};
    *out << kNames[static_cast<int>(damage)];
}

std::string DamageName(const testing::TestParamInfo<Damage>& damage) {
    // Goes through PrintTo, which GoogleTest finds by the argument's namespace. The names become
    // part of the test names, so they must be unique and made of letters, digits or underscores.
    return testing::PrintToString(damage.param);
}

INSTANTIATE_TEST_SUITE_P(SaveOrStore, DamagedSaveTest,
                         testing::Values(Damage::File, Damage::Text, Damage::Integer, Damage::Real, Damage::Null,
                                         Damage::EmptyText),
                         DamageName);

} // namespace
} // namespace paddock
