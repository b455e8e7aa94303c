/*
 * Runs a PreferenceStore on real files and checks what a later store on the same folder finds
 * after flushes, kills, a full disk, lost permissions and damage. A store holds its folder
 * exclusively while it lives, so the tests let one go, by a scope or a helper, before they open
 * the next. Set changes memory and Flush carries the changes to an SQLite file; reopening shows
 * what reached the disk. Some tests alter limits or the effective user of the whole process and
 * put them back before going on.
 */
#include "engine/storage/PreferenceStore.h"

#include "drive/TemporaryFolder.h"
#include "engine/storage/Files.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

namespace paddock {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public testing::Test {
protected:
    void Store(const std::string& farm) {
        PreferenceStore store(Folder());
        store.Set("farm", farm);
        ASSERT_TRUE(store.Flush());
    }

    // Opens a store of its own, so it reads what is on disk and throws DataFolderInUse if the
    // caller still holds one.
    std::string StoredFarm() { return PreferenceStore(Folder()).Read<std::string>("farm"); }
    const fs::path& Folder() const { return mFolder.Path(); }
    fs::path File() const { return Folder() / PreferenceStore::kFileName; }

    TemporaryFolder mFolder;
};

TEST_F(PreferenceStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    // The explicit length carries the text past its embedded null, where a plain C string would
    // end. The quote and the dashes mean something in SQL and have to come back as mere text.
    const std::string odd("追风'); --\0end", 15);
    {
        PreferenceStore store(Folder() / "not" / "yet");
        store.Set("text", odd);
        store.Set("digits", "007");
        store.Set("int", -7);
        store.Set("float", 2.0f);
        store.Set("gone", 1);
        ASSERT_TRUE(store.Flush());
        store.Delete("gone");
        ASSERT_TRUE(store.Flush());
        // Set after the last flush: this store reads 99, but the next one finds -7, since closing
        // does not flush.
        store.Set("int", 99);
        EXPECT_EQ(store.Read<int32_t>("int"), 99);
    }
    const PreferenceStore store(Folder() / "not" / "yet");
    EXPECT_EQ(store.Read<std::string>("text"), odd);
    EXPECT_EQ(store.Read<std::string>("digits"), "007");
    EXPECT_EQ(store.Read<int32_t>("int"), -7);
    EXPECT_EQ(store.Read<float>("float"), 2.0f);
    EXPECT_EQ(store.Read<int32_t>("text", 5), 5);
    EXPECT_EQ(store.Find("gone"), nullptr);
}

TEST_F(PreferenceStoreTest, WritesEverythingAgainWhenItsFileWasRemoved) {
    Store("old");
    {
        PreferenceStore store(Folder());
        // Unlinks the file under the open store. Just one key changes afterwards, yet the flush
        // must bring back the unchanged farm too.
        fs::remove(File());
        store.Set("other", 1);
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(StoredFarm(), "old");
}

TEST_F(PreferenceStoreTest, RefusesASecondCopyOnTheSameFolder) {
    {
        const PreferenceStore first(Folder());
        EXPECT_THROW(PreferenceStore{Folder()}, DataFolderInUse);
    }
    EXPECT_NO_THROW(PreferenceStore{Folder()});
}

// Derives the text from the number, so a farm and a generation from different flushes are told
// apart. Generation 8, for example, gives 40,000 + 1 * 9,000 = 49,000 times 'i'; neighbours differ
// in both length and letter.
std::string FarmOf(int32_t generation) {
    return std::string(static_cast<size_t>(40'000 + generation % 7 * 9'000), static_cast<char>('a' + generation % 26));
}

/// Flushes one generation after another, writing a byte to `progress` when it begins and after each flush.
[[noreturn]] void FlushForever(const fs::path& folder, int progress) {
    PreferenceStore store(folder);
    // The write sits in the loop condition, so the first byte means that the store is open and
    // each later one that the preceding flush succeeded.
    for (int32_t generation = store.Read<int32_t>("generation") + 1; write(progress, ".", 1) == 1; ++generation) {
        store.Set("farm", FarmOf(generation));
        store.Set("generation", generation);
        if (!store.Flush())
            break;
    }
    // Leaves without destructors or the test runner's own exit work, which belong to the parent. A
    // normal exit also fails the parent's WIFSIGNALED check, so a failed flush does not pass for a
    // kill.
    _exit(1);
}

TEST_F(PreferenceStoreTest, IsWholeAfterBeingKilledWhileFlushing) {
    constexpr int kKills = 200;
    const auto start = std::chrono::steady_clock::now();
    Store(FarmOf(0));
    const auto oneFlush =
        std::min<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    std::mt19937 random(1);
    int32_t generation = 0;
    int killedMidway = 0;
    for (int round = 0; round < kKills; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            FlushForever(Folder(), progress[1]);
        // The parent must drop its own writing end; otherwise the loop that drains the pipe would
        // never see its end.
        close(progress[1]);
        char mark = 0;
        ASSERT_EQ(read(progress[0], &mark, 1), 1);
        // Kills at a random moment within up to twice the measured time, so that some kills hit a
        // transaction and others fall between them. The fixed seed repeats the same fractions.
        std::this_thread::sleep_for(oneFlush * std::uniform_real_distribution(0.0, 2.0)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        while (read(progress[0], &mark, 1) == 1)
            ++generation;
        close(progress[0]);
        // Has to be looked at before the store opens, because SQLite rolls a leftover journal back
        // and removes it.
        killedMidway += fs::exists(File().string() + "-journal");

        const PreferenceStore store(Folder());
        ASSERT_FALSE(store.IsDamaged()) << store.Failure();
        const auto found = store.Read<int32_t>("generation");
        // A kill can fall after the commit but before its byte is written, which leaves the file
        // one ahead. Say 5 was stored and two flushes were reported: generation is 7, and the file
        // may hold 7 or 8.
        ASSERT_TRUE(found == generation || found == generation + 1) << found << " after " << generation;
        ASSERT_TRUE(store.Read<std::string>("farm") == FarmOf(found));
        generation = found;
    }
    RecordProperty("killedMidway", killedMidway);
    EXPECT_GT(killedMidway, 0) << "no kill fell inside a transaction";
}

TEST_F(PreferenceStoreTest, AFullDiskFailsTheFlushAndKeepsTheOldData) {
    Store("old");
    const std::string large(1 << 20, 'x');
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{.rlim_cur = 64 << 10, .rlim_max = usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that Flush can report, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const bool spaceReturns : {false, true}) {
        {
            PreferenceStore store(Folder());
            store.Set("farm", large);
            setrlimit(RLIMIT_FSIZE, &full);
            const bool flushed = store.Flush();
            // The limit covers every file that the process writes, so it is lifted before anything
            // is reported.
            setrlimit(RLIMIT_FSIZE, &usual);
            EXPECT_FALSE(flushed);
            EXPECT_NE(store.Failure(), "");
            // In the second round the same store flushes again without another Set: a failed flush
            // keeps its changes pending.
            EXPECT_TRUE(!spaceReturns || store.Flush());
        }
        EXPECT_TRUE(StoredFarm() == (spaceReturns ? large : "old"));
    }
}

TEST_F(PreferenceStoreTest, AReadOnlyFolderIsReadButFailsTheFlush) {
    Store("old");
    constexpr auto kReadOnly = static_cast<fs::perms>(0555);
    fs::permissions(File(), kReadOnly);
    fs::permissions(Folder(), kReadOnly);
    constexpr uid_t kNobody = 65534;
    // Permission bits do not bind root, so the test steps down to another user for the store's
    // lifetime. The bits are changed before that and restored after, while the process still has
    // the right to do so.
    const bool wasRoot = geteuid() == 0;
    ASSERT_TRUE(!wasRoot || seteuid(kNobody) == 0);
    {
        PreferenceStore store(Folder());
        EXPECT_EQ(store.Read<std::string>("farm"), "old");
        store.Set("farm", "new");
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.IsDamaged());
    }
    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
    fs::permissions(Folder(), fs::perms::owner_all);
    EXPECT_EQ(StoredFarm(), "old");
}

TEST_F(PreferenceStoreTest, ADamagedFileIsLeftAloneUntilItIsSetAside) {
    Store(FarmOf(0));
    const std::string sound = ReadFile(File());
    // Three kinds of damage: no database at all, a file cut in half, and a sound header page
    // followed by a garbled second page.
    const std::string damages[] = {
        "this is no database at all, though it is long enough to be taken for one",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(4096, 4096, 4096, '\xEE'),
    };
    int number = 0;
    for (const std::string& damaged : damages) {
        WriteFile(File(), damaged);
        {
            PreferenceStore store(Folder());
            ASSERT_TRUE(store.IsDamaged());
            store.Set("farm", "new");
            EXPECT_FALSE(store.Flush());
            EXPECT_TRUE(ReadFile(File()) == damaged);
            // Until this call a flush leaves the file byte for byte alone. Afterwards the pending
            // farm goes into a new file, and the damaged one lives on under the next free number.
            ASSERT_TRUE(store.SetAside());
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_TRUE(ReadFile(Folder() / fmt::format("preferences.damaged-{}.db", ++number)) == damaged);
        EXPECT_EQ(StoredFarm(), "new");
    }
}

TEST_F(PreferenceStoreTest, ADamagedFileIsReportedInFull) {
    {
        PreferenceStore store(Folder());
        for (int i = 0; i < 300; ++i)
            store.Set(fmt::format("key{}", i), std::string(200, 'x'));
        ASSERT_TRUE(store.Flush());
    }
    // Garbles where three cells of a page of the table begin: the report goes on past each.
    constexpr size_t kPage = 4096;
    std::string damaged = ReadFile(File());
    // Pages count from 1, so this is the sixth. Offset 10 skips the 8-byte header of a leaf page
    // and its first 2-byte cell pointer; the six bytes are the next three pointers.
    damaged.replace(5 * kPage + 10, 6, 6, '\xEE');
    WriteFile(File(), damaged);

    const PreferenceStore store(Folder());
    ASSERT_TRUE(store.IsDamaged());
    EXPECT_THAT(store.Failure(), testing::HasSubstr("*** in database main ***\nOn tree page"));
    EXPECT_GE(std::ranges::count(store.Failure(), '\n'), 2) << store.Failure();
}

TEST_F(PreferenceStoreTest, AFlushCutShortInAReadOnlyFolderIsWholeAndKeptAsItIs) {
    Store("old");
    // Copies the file and its journal from the middle of a flush, as a kill leaves them.
    const TemporaryFolder cut;
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
        // A cache of one page makes SQLite spill the large blob into the file before any commit,
        // so the journal on disk is needed to undo it.
        const char* flush = "PRAGMA cache_size = 1; BEGIN; REPLACE INTO preferences VALUES ('farm', zeroblob(1000000))";
        ASSERT_EQ(sqlite3_exec(database, flush, nullptr, nullptr, nullptr), SQLITE_OK);
        fs::copy(Folder(), cut.Path(), fs::copy_options::recursive);
        sqlite3_close(database);
    }
    ASSERT_TRUE(fs::exists(cut.Path() / "preferences.db-journal"));
    constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(cut.Path() / PreferenceStore::kFileName, kReadOnly);
    fs::permissions(cut.Path(), kReadOnly);
    constexpr uid_t kNobody = 65534;
    const bool wasRoot = geteuid() == 0;
    ASSERT_TRUE(!wasRoot || seteuid(kNobody) == 0);
    {
        PreferenceStore store(cut.Path());
        // Rolling the journal back needs write access, so the store cannot get at the sound data
        // and reports both states. Once the permissions return, opening alone recovers "old".
        EXPECT_TRUE(store.IsDamaged());
        EXPECT_TRUE(store.IsUnwritable());
        EXPECT_THAT(store.Failure(), testing::HasSubstr("cannot be written"));
    }
    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
    fs::permissions(cut.Path(), fs::perms::owner_all);
    fs::permissions(cut.Path() / PreferenceStore::kFileName, fs::perms::owner_all);
    const PreferenceStore store(cut.Path());
    EXPECT_FALSE(store.IsUnwritable());
    EXPECT_EQ(store.Read<std::string>("farm"), "old");
}

} // namespace
} // namespace paddock
