/*
 * Checks what is written when the farm is saved, what comes back, and how start-up repairs or
 * drops records that the tables or the rules cannot use. The tests change the shared Player(),
 * send the save message or call Restart, and then look at the stored string or the loaded player.
 * Nothing is stored until the first tutorial is finished, so tests that need a stored string
 * finish it before asking. Setting the instance to null makes the next Player() load from storage.
 * The hand-edit tests reload one sound save for each extreme number, so that a failure points to a
 * single edit.
 */
#include "engine/storage/Base64.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "model/breeding/Breeding.h"
#include "model/care/HoofCare.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/internal/NewHorse.h"
#include "model/ladder/Ladder.h"
#include "model/ladder/LadderMatch.h"
#include "model/meeting/Meeting.h"
#include "model/meeting/MeetingRace.h"
#include "model/player/Tutorial.h"
#include "model/races/ChapterRaces.h"
#include "model/rewards/Rewards.h"
#include "model/tolvane/Fields.h"
#include "model/tolvane/TolvaneMatch.h"
#include "model/training/Training.h"
#include "support/FarmTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>
#include <map>

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Saving is requested through the message rather than by a direct call, so these tests also depend
// on the save handler being subscribed. Stored() gives an empty string while no save exists.
class SaveTest : public FarmTest {
protected:
    static std::string Stored() { return PlayerPrefsEx::GetString(Constant::KEY_USER_SAVE_DATA); }
    static void AskToSave() { MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA); }
    static void FinishFirstTutorial() { ApiHelper::AddFinishedGuideGroupID(Tables::Guide.GetStartGuideGroupID()); }
};

TEST_F(SaveTest, ANewPlayerHasTheStartingStockAndKeepsItOverARestart) {
    // The second pass repeats the checks after a restart, where starting stock that was granted on
    // top of itself would show up as a larger amount.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(Gold(), Tables::Configs.GetLongDataById("StartGold"));
        EXPECT_EQ(Player().GetPropCount(Constant::Pvp_Ticket_ID), Tables::Configs.GetIntDataById("PvpTicketCount"));
        EXPECT_EQ(Player().mChapterLevelInfos.size(), Tables::Chapter.GetChapter(1).size());
        EXPECT_EQ(Player().mTrainBuildInfos.size(), kBuildingTypes.size());
        EXPECT_EQ(Player().mChallengeTaskDayIndex, 1);
        EXPECT_EQ(Player().mHorseHoofLevel, 1);
        Restart();
    }
}

TEST_F(SaveTest, WritesOnlyChangesAndOnlyAfterTheFirstTutorial) {
    AskToSave();
    EXPECT_EQ(Stored(), "");
    // A save that is held back must leave the change flag set, or the request after the tutorial
    // would find nothing to write.
    EXPECT_TRUE(Player().mDataIsChanged);

    FinishFirstTutorial();
    AskToSave();
    EXPECT_NE(Stored(), "");

    // Removing the stored string makes a needless write visible: nothing has changed since the
    // last save, so the key has to stay empty.
    PlayerPrefsEx::DeleteKey(Constant::KEY_USER_SAVE_DATA);
    AskToSave();
    EXPECT_EQ(Stored(), "");
}

TEST_F(SaveTest, AFailedEncodingKeepsTheOldSaveAndTriesAgain) {
    // This subclass has no class description of its own, which is what makes the encoding fail
    // once such a horse is among the player's opponents.
    struct UndescribedHorse : HorseBaseInfo {};
    FinishFirstTutorial();
    AskToSave();
    const std::string earlier = Stored();

    Player().StartTolvane({std::make_shared<UndescribedHorse>()});
    AskToSave();
    EXPECT_THAT(mLog.TakeErrors(), testing::Contains(HasSubstr("用户信息保存失败")));
    EXPECT_EQ(Stored(), earlier);
    // The flag has to outlast the failed attempt. Otherwise the request after the horse is
    // replaced would skip the write and the progress would be lost.
    ASSERT_TRUE(Player().mDataIsChanged);

    Player().mTolvaneEnemyHorseInfos.front() = std::make_shared<HorseBaseInfo>();
    AskToSave();
    EXPECT_NE(Stored(), earlier);
}

TEST_F(SaveTest, ALateGameFarmComesBackEqualAndInOrder) {
    MakeLateGame();
    const std::string before = SerializeHelper::SerializeToXmlString(Player());
    // Pins the number of described fields, so adding one fails here until the count is raised and
    // MakeLateGame is looked at again.
    ASSERT_EQ(DataModel::StaticClass().fields.size(), 122u);
    // The fields are reached through an untyped address, so the pointer must first be cast to the
    // class that describes them. Empty lists and maps are rejected because they would compare
    // equal even if their elements were never saved.
    DataModel::StaticClass().ForEachField(static_cast<DataModel*>(&Player()), [](const Field& field, void* address) {
        const Type& type = field.type();
        if (type.Kind() == TypeKind::List)
            EXPECT_GT(type.As<ListType>().Size(address), 0u) << field.name;
        else if (type.Kind() == TypeKind::Map)
            EXPECT_GT(type.As<MapType>().Size(address), 0u) << field.name;
    });
    AskToSave();

    const std::shared_ptr<UserModel> loaded = UserModel::Load();
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole saves. The checks below
    // narrow down which part differs.
    EXPECT_TRUE(SerializeHelper::SerializeToXmlString(*loaded) == before);
    EXPECT_EQ(loaded->mMyHorseInfos.size(), 60u);
    EXPECT_EQ(loaded->mMyHorseInfos.Keys(), Player().mMyHorseInfos.Keys());
    EXPECT_EQ(loaded->mBreedInfos.Keys(), Player().mBreedInfos.Keys());
    EXPECT_EQ(loaded->mProps, Player().mProps);
    for (const auto& [uid, horse] : Player().mMyHorseInfos)
        EXPECT_EQ(loaded->FindHorse(uid)->attributes, horse->attributes);
}

TEST_F(SaveTest, AFieldThatAnOlderSaveLacksTakesItsDefault) {
    Player().mSignInDayIndex = 9;
    SetGold(77);
    FinishFirstTutorial();
    AskToSave();
    std::string bytes = FromBase64(Stored());
    // Renaming the field inside the bytes makes it unknown to the reader, and changing one letter
    // keeps all lengths and offsets as they were. If the name were not found, at() would throw.
    bytes.at(bytes.find("mSignInDayIndex")) = 'x';
    PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, ToBase64(bytes));

    UserModel::SetInstance(nullptr);
    EXPECT_EQ(Player().mSignInDayIndex, 1);
    EXPECT_EQ(Gold(), 77);
}

TEST_F(SaveTest, AnUnreadableSaveIsNotReplacedByANewPlayer) {
    PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, "abc");
    UserModel::SetInstance(nullptr);
    // Loading has to throw instead of falling back to a new player, and the save request that
    // follows must not overwrite the string that could not be read.
    EXPECT_THROW(Player(), SerializationError);
    AskToSave();
    EXPECT_EQ(Stored(), "abc");
    EXPECT_FALSE(mLog.TakeErrors().empty());
}

TEST_F(SaveTest, StartUpDropsWhatTheTablesNoLongerKnow) {
    const MyHorsePtr retired = GiveHorse();
    const MyHorsePtr mate = GiveHorse();
    const std::string talent = Tables::Talent.GetRows().front().ID;
    // The bad entries stand first, next to each other and last around the one known talent, so a
    // clean-up that skips an element after removing one would be caught.
    mate->talentInfos = {rules::NewTalent("gone", 1), nullptr, rules::NewTalent(talent, 1), rules::NewTalent("too", 1)};
    mate->maintainValue = 3;
    // The breeding refers to a horse that start-up will drop, and the training refers to a UID
    // that no horse here was given, so both records must go while the mate stays.
    Player().StartBreed(1, retired->UID, mate->UID, false);
    Player().StartTrainHorse({12345}, true);
    // The ID is spoiled last, after the breeding has been started with two horses that the tables
    // still know.
    retired->ID = "retired";

    Restart();
    EXPECT_THAT(Player().mMyHorseInfos.Keys(), ElementsAre(mate->UID));
    EXPECT_THAT(rules::TalentIDs(Player().FindHorse(mate->UID)->talentInfos), ElementsAre(talent));
    EXPECT_EQ(Player().FindHorse(mate->UID)->maintainValue, 0);
    EXPECT_TRUE(Player().mBreedInfos.empty());
    EXPECT_TRUE(Player().mTrainHorseInfos.empty());
}

TEST_F(SaveTest, StartUpSkipsADiscardedTaskAndScoresAnAbandonedLadderRace) {
    Edit(Tables::Task.GetMainGuideTask(1)).IsDiscard = 1;
    const int score = Player().mPvpScore;
    GiveHorse();
    ASSERT_EQ(Ask(ApiHelper::StartMatchPvp).code, 0);

    Restart();
    EXPECT_EQ(Player().mGuideTaskID, 2);
    // The race was started but never ended, so start-up settles it with a result of 5 on top of
    // the score held before the race, and clears the flag that marks it as running.
    EXPECT_EQ(Player().mPvpScore, score + GameFunction::GetPvpRaceResultScore(score, 5));
    EXPECT_FALSE(Player().mIsStartPvp);
}

/// Writes a number over a field of the save, found by its name in the player or in the record given.
void EditNumber(const ClassInfo& info, void* record, std::string_view name, std::string_view number) {
    bool isFound = false;
    info.ForEachField(record, [&](const Field& field, void* value) {
        if (field.name == name) {
            // The text is parsed by the field's own type, so nan and inf can be put into
            // floating-point fields as easily as an integer limit into a whole number.
            field.type().Parse(value, number);
            isFound = true;
        }
    });
    // A misspelt or renamed field would otherwise turn the edit into a silent no-op. The assertion
    // leaves only this function; the calling test goes on.
    ASSERT_TRUE(isFound) << name;
}

// Tests built on this edit a player, restart, and then run the rules over the result. Most answers
// are ignored, since a refusal is acceptable; the pass has to get through without an exception or
// a meeting that lacks runners.
class HandEditTest : public SaveTest {
protected:
    /// Whatever reads the numbers of the save: time, the day's rewards, the ladder's ready room, the meeting's runners,
    /// the ground's income and hoof care.
    void PlayOnTheEditedFarm() {
        Away(3600);
        Play(2);
        Ask(ApiHelper::SignIn);
        Ask(ApiHelper::ReceiveAdsBox);
        Ask(ApiHelper::RececiveOnHookReward, 1);
        GameFunction::GetBuildingGoldReward();
        Ask(ApiHelper::AddHorseHoofExp, 40);
        // The waiting time and the count are reset because an edited value in either could refuse
        // the meeting, and then its runners would never be looked at. The ticket below serves the
        // ladder in the same way.
        Player().mHorseMeetingDownTime = 0;
        Player().mHorseMeetingTimes = 0;
        if (Ask(ApiHelper::StartHorseMeeting).code == 0)
            EXPECT_FALSE(MeetingRace::Current().mMeetingHoseInfos.empty()) << "a meeting has runners";
        SetProp(Constant::Pvp_Ticket_ID, 1);
        if (Ask(ApiHelper::StartMatchPvp).code == 0)
            ApiHelper::EndPvp(1, 1);
    }
};

TEST_F(HandEditTest, NoNumberEditedByHandIntoTheSaveLeadsTheRulesAstray) {
    SetAccountLevel(12);
    SetChapter(3);
    const MyHorsePtr horse = GiveHorse();
    // The farm needs a horse and a running breeding, because the second round of edits writes into
    // those records.
    Player().StartBreed(1, horse->UID, GiveHorse()->UID, false);
    FinishFirstTutorial();

    // Every number of the player at both ends of its range, and what players have tried.
    std::vector<std::pair<std::string, std::string>> edits = {
        {"mPvpScore", "2147483647"}, {"mPvpScore", "-2147483648"}, {"mChapterID", "0"},
        {"mChapterID", "-1"},        {"mAccountLevel", "-1"},      {"mAccountLevel", "999"},
    };
    // Adds two edits for each whole-number field, one per end of its range. 64-bit fields whose
    // names end in UID are left out, as they identify a record and are not amounts.
    DataModel::StaticClass().ForEachField(static_cast<DataModel*>(&Player()), [&](const Field& field, void*) {
        const TypeKind kind = field.type().Kind();
        if (kind == TypeKind::Int32)
            for (const int end : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
                edits.emplace_back(field.name, std::to_string(end));
        if (kind == TypeKind::Int64 && !field.name.ends_with("UID"))
            for (const std::int64_t end :
                 {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()})
                edits.emplace_back(field.name, std::to_string(end));
    });
    // Each round starts again from this snapshot, so edits do not add up and the trace names the
    // one that failed.
    const std::string sound = SerializeHelper::BinarySerilizeToString(Player());
    for (const auto& [name, number] : edits) {
        SCOPED_TRACE(fmt::format("{} = {}", name, number));
        UserModel::SetInstance(SerializeHelper::BinaryDeSerilalizeByString<UserModel>(sound));
        EditNumber(DataModel::StaticClass(), static_cast<DataModel*>(&Player()), name, number);
        // The restart must stand between the edit and the play, because start-up is where the
        // numbers are brought back into range. A level of 999, for example, has to come down to
        // the table's highest.
        Restart();
        PlayOnTheEditedFarm();
        EXPECT_GE(Player().mChapterID, 1);
        EXPECT_GE(Player().mAccountLevel, 1);
        EXPECT_LE(Player().mAccountLevel, Tables::MainLevel.GetMaxLevel());
    }

    // And in the records: a horse, a breeding, a building and a book.
    for (const auto& [name, number] :
         std::vector<std::pair<std::string, std::string>>{{"level", "-2147483648"},
                                                          {"tiredValue", "nan"},
                                                          {"curExp", "inf"},
                                                          {"downTime", "-9223372036854775808"}}) {
        SCOPED_TRACE(fmt::format("{} = {}", name, number));
        UserModel::SetInstance(SerializeHelper::BinaryDeSerilalizeByString<UserModel>(sound));
        // The instance has just been replaced, so the horse is looked up again by UID instead of
        // using the pointer from before.
        const std::int64_t uid = Player().mMyHorseInfos.Keys().front();
        if (name == "downTime")
            EditNumber(BreedInfo::StaticClass(), Player().mBreedInfos.Values().front().get(), name, number);
        else
            EditNumber(MyHorseInfo::StaticClass(), Player().FindHorse(uid).get(), name, number);
        Restart();
        PlayOnTheEditedFarm();
        // Experience is added to a horse whose level or current experience may just have been
        // extreme, which runs the levelling rules on the repaired values.
        Ask(ApiHelper::AddHorseExp, uid, 500.0f);
        // NaN compares false with everything, so a limit made of plain comparisons can let it
        // through. Only a finite check shows that it was replaced.
        EXPECT_TRUE(std::isfinite(Player().FindHorse(uid)->tiredValue));
    }
    // These edits go on top of the player left by the last round, without reloading the snapshot.
    for (const auto& [type, building] : Player().mTrainBuildInfos)
        building->buildLevel = std::numeric_limits<int>::max();
    for (const auto& [id, book] : Player().mBookTalentInfos)
        book->level = std::numeric_limits<int>::max();
    Restart();
    PlayOnTheEditedFarm();
    // A building only has to land on a level that the table has a row for, while a book must come
    // down to exactly its highest level.
    for (const auto& [type, building] : Player().mTrainBuildInfos)
        EXPECT_NE(Tables::BuildingLevel.GetBuild(static_cast<int>(type), building->buildLevel), nullptr);
    for (const auto& [id, book] : Player().mBookTalentInfos)
        EXPECT_EQ(book->level, Tables::BookTalent.GetBookTalentMaxLevel(id));
}

// A horse's own numbers: what its talents, its quality and its attributes may be edited to, and what reads them: the
// race, the line-up of a duel and their figures.
TEST_F(HandEditTest, NoHorseEditedByHandLeadsTheRulesAstray) {
    SetAccountLevel(12);
    SetChapter(3);
    // The line-up asserted below takes five horses, so the farm gets exactly that many and each of
    // them is edited and checked.
    for (int horse = 0; horse < 5; ++horse)
        GiveHorse();
    for (const auto& [uid, horse] : Player().mMyHorseInfos) {
        for (const std::string& talent : Tables::Talent.GetRandomTalents(Constant::HorseTalentMaxCount))
            horse->talentInfos.push_back(rules::NewTalent(talent, 2));
    }
    FinishFirstTutorial();
    const std::string sound = SerializeHelper::BinarySerilizeToString(Player());
    // Its looks as the unedited save comes back from a restart.
    Restart();
    std::map<std::int64_t, std::pair<int, int>> looks;
    for (const auto& [uid, horse] : Player().mMyHorseInfos)
        looks.emplace(uid, std::pair(horse->hairIndex, horse->tailIndex));

    using Edit = std::function<void(MyHorseInfo&)>;
    // These helpers return an edit that holds its number by value, so it stays valid in the table
    // below after the helper has returned.
    const auto talentsAt = [](int level) {
        return [level](MyHorseInfo& horse) {
            for (const TalentPtr& talent : horse.talentInfos)
                talent->talentLevel = level;
        };
    };
    // Base, percentage and final addition are all set at once, so a total that combines them meets
    // the extreme in every part.
    const auto attributesAt = [](float value) {
        return [value](MyHorseInfo& horse) {
            for (const AttributeType stat : kHorseStats)
                for (const AttributePart part : {AttributePart::Base, AttributePart::Pct, AttributePart::FinalAdd})
                    horse.attributes.Set(PartOf(stat, part), value);
        };
    };
    const auto qualityAt = [](int quality) { return [quality](MyHorseInfo& horse) { horse.quality = quality; }; };
    const auto looksAt = [](int style) {
        return [style](MyHorseInfo& horse) { horse.hairIndex = horse.tailIndex = style; };
    };
    // 1073741823 is the largest number that can be doubled and increased by one within an int,
    // giving 2147483647; any further step overflows. Zero and -1 probe the other side, just below
    // ordinary values.
    const std::pair<std::string, Edit> edits[] = {
        {"talents at 400000000", talentsAt(400'000'000)},
        {"talents at 1073741823", talentsAt(1'073'741'823)},
        {"talents at -1", talentsAt(-1)},
        {"attributes at 1e12", attributesAt(1e12f)},
        {"attributes at 1e9", attributesAt(1e9f)},
        {"attributes at -1e12", attributesAt(-1e12f)},
        {"quality at 2147483647", qualityAt(std::numeric_limits<int>::max())},
        {"quality at -1", qualityAt(-1)},
        {"mane and tail at 9999", looksAt(9999)},
        {"mane and tail at 0", looksAt(0)},
        {"mane and tail at 1073741823", looksAt(1'073'741'823)},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        UserModel::SetInstance(SerializeHelper::BinaryDeSerilalizeByString<UserModel>(sound));
        for (const auto& [uid, horse] : Player().mMyHorseInfos)
            edit(*horse);
        Restart();
        PlayOnTheEditedFarm();

        const HorseUIDs lineUp = GameFunction::GetHightQualityHorses();
        // The test stops here if the line-up is short, because its first entry is used as an index
        // right below and the duel is started with all five.
        ASSERT_EQ(lineUp.size(), 5u);
        // Attributes held to their least leave a horse no power to meet the race's floor.
        const int raceAnswer = name == "attributes at -1e12" ? ResultCode::kRefused : ResultCode::kDone;
        EXPECT_EQ(Ask(ApiHelper::StartHorseRace, Tables::Chapter.GetChapter(3).at(0)->LevelId, lineUp[0]).code,
                  raceAnswer);
        for (const std::int64_t uid : lineUp) {
            const MyHorsePtr horse = Player().FindHorse(uid);
            for (const TalentPtr& talent : horse->talentInfos) {
                // The permitted levels come from the talent's own row, so -1 has to rise to the
                // least of them and 400000000 has to fall to the greatest.
                const auto levels = Utils::ParseList<int>(Tables::Talent.GetTalent(talent->talentID)->ContainLevel);
                EXPECT_GE(talent->talentLevel, std::ranges::min(levels));
                EXPECT_LE(talent->talentLevel, std::ranges::max(levels));
            }
            // The quality must match a row of the table, since being merely within some range
            // would not guarantee that a lookup finds one.
            EXPECT_TRUE(std::ranges::count(Tables::HorseQuery.GetRows(), horse->quality, &Static_HorseQuery_t::Query));
            // Drawn in the style that it was born with.
            EXPECT_EQ(std::pair(horse->hairIndex, horse->tailIndex), looks.at(uid));
            // Each aptitude is shown as a whole number, and the line-up's score adds five of them up.
            for (const AttributeType stat : kHorseStats)
                EXPECT_LT(std::abs(GameFunction::GetHorseZiZhi(horse, stat)), std::numeric_limits<int>::max());
            // The comparison is strict, so a figure that was merely capped at the type's limit
            // fails as well.
            EXPECT_LT(GameFunction::GetHorseFightPower(horse, true), std::numeric_limits<std::int64_t>::max());
        }
        // The score is converted before abs, because the lowest 64-bit value has no positive
        // counterpart in its own type. As a double it becomes 2 to the power of 63, equal to the
        // converted limit, and fails the check.
        EXPECT_LT(std::abs(static_cast<double>(LineUpScore(lineUp))),
                  static_cast<double>(std::numeric_limits<std::int64_t>::max()));
        ASSERT_EQ(Ask(&RunningManager::StartTolvane, &Running(), lineUp).code, 0);
        // Starting the duel fills a separate list of horses, so its figures are checked in
        // addition to those of the stable.
        for (const HorsePtr& horse : Running().mTolvaneMyHorses)
            for (const auto& [stat, aptitude] : horse->attributes)
                EXPECT_LT(std::abs(aptitude), std::numeric_limits<int>::max());
    }
}

} // namespace
} // namespace paddock
