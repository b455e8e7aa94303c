/*
 * Exercises the developer commands, which pass levels, force the next foal and offer new horses,
 * and the save slots that keep copies of the farm. A slot is a preference key beside the main
 * save, and restoring one puts another farm object in play while the replaced farm goes to a key
 * of its own. The later tests check that a failed write leaves both the live farm and the stored
 * texts alone, and that clearing a copy makes room on a full disk. References to the player must
 * be fetched again after a restore.
 */
#include "model/developer/DeveloperTools.h"
#include "drive/TemporaryFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "framework/settings/GameSettings.h"
#include "model/RunningManager.h"
#include "model/developer/SaveSlots.h"
#include "model/internal/NewHorse.h"
#include "model/player/Tutorial.h"
#include "model/player/Unlocks.h"
#include "support/FarmTest.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>

namespace paddock {
namespace {

using testing::ElementsAre;

class DeveloperToolsTest : public FarmTest {
protected:
    static std::string Stored(const std::string& key) { return PlayerPrefsEx::GetString(key); }
    // Slots are counted from 1 here but indexed from 0 in the list, so Slot(3) takes the name
    // "Key_3".
    static std::string Slot(int number) { return SaveSlots::SlotKey(SaveSlots::SlotNames().at(number - 1)); }
};

TEST_F(DeveloperToolsTest, PassingALevelWinsTheFirstOpenOneWithAHorseThatNeedsCare) {
    const MyHorsePtr horse = GiveHorse();
    horse->maintainValue = 3;
    const int first = Tables::Chapter.GetChapter(1).front()->LevelId;
    // Finishing the first level by hand makes the second the first open one, so the command has to
    // search and cannot simply take the front.
    Player().EndRace(1, first, 30);
    const int second = Tables::Chapter.GetChapter(1).at(1)->LevelId;

    EXPECT_EQ(Ask(ApiHelper::PassNextLevel).code, ResultCode::kDone);
    EXPECT_TRUE(Player().IsLevelPassed(second));
    EXPECT_FALSE(ChapterRace::Current().IsRacing);
    EXPECT_EQ(horse->maintainValue, 0);
    EXPECT_THAT(mSeen.tips,
                testing::IsSupersetOf(std::vector<std::string>{"通关一次,仅GM有效", "通关" + std::to_string(second)}));
}

TEST_F(DeveloperToolsTest, PassingALevelRefusesWithoutALevelOrAFreeHorse) {
    // Old tips are cleared so that the one checked comes from this call. Unchanged gold shows that
    // a refusal pays no reward.
    const auto refuses = [this](const char* tip) {
        mSeen.tips.clear();
        const std::int64_t gold = Gold();
        EXPECT_EQ(Ask(ApiHelper::PassNextLevel).code, ResultCode::kRefused);
        EXPECT_EQ(mSeen.LastTip(), tip);
        EXPECT_EQ(Gold(), gold);
        EXPECT_FALSE(ChapterRace::Current().IsRacing);
    };
    refuses("请先选择一匹马");
    // A horse on the shelf does not count as free, so the answer is the same as with no horse.
    Player().PutOnShelf(GiveHorse()->UID);
    refuses("请先选择一匹马");

    GiveHorse();
    for (const Static_Chapter_t* level : Tables::Chapter.GetChapter(1))
        Player().EndRace(1, level->LevelId, 30);
    // The chapter is set to 1 after its levels are passed, so the search meets a chapter with
    // nothing left to win.
    Player().mChapterID = 1;
    refuses("找不到关卡");
}

TEST_F(DeveloperToolsTest, TheNextFoalOfAKindIsForcedOnlyWhileTheToolsAreShown) {
    const Static_Horse_t& first = Tables::Horse.GetAllHorse().front();
    GameSettings::Instance().DEBUGGER_ENALE = false;
    EXPECT_EQ(Ask(ApiHelper::ForceNextFoalOfKind, first.HorseType).code, ResultCode::kRefused);
    EXPECT_EQ(RunningManager::Instance()->TakeForcedHorseID(), "");

    GameSettings::Instance().DEBUGGER_ENALE = true;
    EXPECT_EQ(Ask(ApiHelper::ForceNextFoalOfKind, first.HorseType).code, ResultCode::kDone);
    EXPECT_EQ(RunningManager::Instance()->TakeForcedHorseID(), first.Id);
    EXPECT_EQ(mSeen.LastTip(), "下次必定获得" + first.Name);
}

TEST_F(DeveloperToolsTest, OfferedHorsesAreNewOnesOfTheirRowWithDifferentTalents) {
    EXPECT_EQ(GameFunction::CreateDeveloperHorse("no such horse"), nullptr);
    // The unknown ID above is expected to log an error, so the log is emptied before the real rows
    // are tried.
    mLog.TakeErrors();
    for (const Static_Horse_t& row : Tables::Horse.GetAllHorse()) {
        // The talents are drawn at random, so each row is tried 20 times to give a repeated talent
        // a chance to show.
        for (int draw = 0; draw < 20; ++draw) {
            const HorsePtr horse = GameFunction::CreateDeveloperHorse(row.Id);
            ASSERT_NE(horse, nullptr);
            EXPECT_EQ(horse->ID, row.Id);
            EXPECT_EQ(horse->level, 1);
            EXPECT_EQ(horse->price, row.Price);
            // A quality of 10 in the row is not copied: such a horse gets the best quality that
            // the unlocked racetracks allow.
            EXPECT_EQ(horse->quality, row.Quality == 10 ? GameFunction::GetUnlockRacetrackMaxQuality() : row.Quality);
            EXPECT_LT(horse->talentInfos.size(), size_t{Constant::HorseTalentMaxCount});
            std::vector<std::string> talents = rules::TalentIDs(horse->talentInfos);
            // std::ranges::unique finds only neighbouring repeats, hence the sort. It returns the
            // leftover tail, which is empty exactly when the talents differ.
            std::ranges::sort(talents);
            EXPECT_EQ(std::ranges::unique(talents).begin(), talents.end()) << row.Id;
        }
    }
}

TEST_F(DeveloperToolsTest, SlotsLieBesideTheMainSaveAndHoldTheFarmAsItWasKept) {
    EXPECT_THAT(SaveSlots::SlotNames(),
                ElementsAre("Key_1", "Key_2", "Key_3", "Key_4", "Key_5", "Key_6", "Key_7", "Key_8", "Key_9"));
    EXPECT_EQ(Slot(3), "KEY_USER_SAVE_DATA_HORSEKey_3");

    SetGold(500);
    ASSERT_TRUE(SaveSlots::Store(Slot(3), "五百金"));
    EXPECT_EQ(Player().mSaveDataDes, "五百金");
    // Changing the gold after storing shows that the slot holds a copy: it still has 500 while the
    // live farm has 900.
    SetGold(900);
    const std::shared_ptr<UserModel> kept = SaveSlots::Read(Slot(3));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetPropCount(Constant::Gold_ID), 500);
    EXPECT_EQ(kept->mSaveDataDes, "五百金");
    EXPECT_EQ(SaveSlots::Read(Slot(4)), nullptr);

    ASSERT_TRUE(SaveSlots::Clear(Slot(3)));
    EXPECT_FALSE(PlayerPrefsEx::HasKey(Slot(3)));
}

TEST_F(DeveloperToolsTest, RestoringKeepsTheReplacedFarmAndTheOldOneNoLongerSaves) {
    GiveHorse();
    SetGold(500);
    ASSERT_TRUE(SaveSlots::Store(Slot(1), "一匹马"));
    GiveHorse();
    SetGold(900);
    // Kept only to compare addresses. It is not followed after the restore, when the farm it
    // pointed to may be gone.
    UserModel* replaced = &Player();

    ASSERT_TRUE(SaveSlots::Restore(Slot(1)));
    ASSERT_NE(&Player(), replaced);
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Player().mMyHorseInfos.size(), 1u);
    EXPECT_EQ(Stored(Constant::KEY_USER_SAVE_DATA), Stored(Slot(1)));
    EXPECT_EQ(SaveSlots::Read(SaveSlots::ReplacedFarmKey())->GetPropCount(Constant::Gold_ID), 900);

    // Only the farm in play answers the save, so the replaced one cannot write itself back.
    ApiHelper::AddFinishedGuideGroupID(Tables::Guide.GetStartGuideGroupID());
    // 510 differs from both the 500 in the slot and the 900 of the replaced farm, so the saved
    // number tells which farm wrote it.
    SetGold(510);
    Player().mDataIsChanged = true;
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    EXPECT_EQ(SaveSlots::Read(Constant::KEY_USER_SAVE_DATA)->GetPropCount(Constant::Gold_ID), 510);

    // A mistaken restore is undone by restoring the farm that it replaced, which swaps the two again.
    ASSERT_TRUE(SaveSlots::Restore(SaveSlots::ReplacedFarmKey()));
    EXPECT_EQ(Gold(), 900);
    EXPECT_EQ(Player().mMyHorseInfos.size(), 2u);
    EXPECT_EQ(SaveSlots::Read(SaveSlots::ReplacedFarmKey())->GetPropCount(Constant::Gold_ID), 510);
}

TEST_F(DeveloperToolsTest, ARestoreThatCannotBeWrittenChangesNothing) {
    SetGold(500);
    ASSERT_TRUE(SaveSlots::Store(Slot(2), "五百金"));
    SetGold(900);
    const std::string mainSave = Stored(Constant::KEY_USER_SAVE_DATA);
    UserModel* live = &Player();

    // Two separate reasons to fail: this slot was never filled, while the next one has a farm but
    // its store no longer accepts writes.
    EXPECT_FALSE(SaveSlots::Restore(Slot(5)));
    PreferenceStore::Get().MarkDamaged("the disk is full");
    EXPECT_FALSE(SaveSlots::Restore(Slot(2)));
    EXPECT_FALSE(SaveSlots::Store(Slot(2), "九百金"));
    EXPECT_EQ(&Player(), live);
    EXPECT_EQ(Gold(), 900);
    EXPECT_EQ(Stored(Constant::KEY_USER_SAVE_DATA), mainSave);
    EXPECT_FALSE(PlayerPrefsEx::HasKey(SaveSlots::ReplacedFarmKey()));
    EXPECT_EQ(SaveSlots::Read(Slot(2))->mSaveDataDes, "五百金");
}

TEST_F(DeveloperToolsTest, OnAFullDiskClearingACopyFreesItsSpaceForTheFarmsSave) {
    const TemporaryFolder folder;
    // Held by pointer so that the test can close the store and open the same folder again later.
    auto store = std::make_unique<PreferenceStore>(folder.Path());
    // The copy's text takes 512 << 10 = 524,288 bytes and the farm's 256 << 10 = 262,144, so
    // clearing the copy frees more than the farm's save needs.
    ASSERT_TRUE(SaveSlots::Store(Slot(1), std::string(512 << 10, 'a')));
    Player().mSaveDataDes = std::string(256 << 10, 'b');
    ASSERT_TRUE(PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, Player()));
    {
        const FullDisk full = FullDisk::PastPageOf(folder.Path() / PreferenceStore::kFileName);
        ASSERT_FALSE(store->Flush()) << "the farm's save needs more room than there is";
        mLog.TakeErrors();
        // Clearing has to succeed while the disk is still full, since it is what makes the
        // following save possible.
        EXPECT_TRUE(SaveSlots::Clear(Slot(1)));
        EXPECT_TRUE(PlayerPrefsEx::Save()) << "and has it once the copy is gone";
    }
    // The old store is closed first, because make_unique would otherwise build the new one on the
    // same file while the old one was still open. What is read afterwards comes from the disk.
    store.reset();
    store = std::make_unique<PreferenceStore>(folder.Path());
    EXPECT_FALSE(PlayerPrefsEx::HasKey(Slot(1)));
    EXPECT_EQ(SaveSlots::Read(Constant::KEY_USER_SAVE_DATA)->mSaveDataDes, Player().mSaveDataDes);
}

} // namespace
} // namespace paddock
