/*
 * Gives a long list of player commands in random order, with arguments that are often wrong, and
 * compares the encoded farm before and after each one. One test checks that a command's change has
 * reached the preference file after one frame. The other checks that each command can succeed,
 * that a refusal leaves the farm as it was and that no count falls below zero. Between rounds the
 * fixture moves time, gold and task progress on, so that commands refused earlier get another
 * chance. The farm has to be opened up before the rounds begin.
 */
#include "drive/TemporaryFolder.h"
#include "engine/core/Random.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "framework/saving/SerializeHelper.h"
#include "model/adventures/Adventures.h"
#include "model/breeding/Breeding.h"
#include "model/care/HoofCare.h"
#include "model/care/HoofCareVisit.h"
#include "model/collections/Handbook.h"
#include "model/collections/Library.h"
#include "model/horses/Stable.h"
#include "model/ladder/Ladder.h"
#include "model/market/Market.h"
#include "model/meeting/Meeting.h"
#include "model/player/Tutorial.h"
#include "model/races/ChapterRaces.h"
#include "model/rewards/Lottery.h"
#include "model/rewards/Rewards.h"
#include "model/tasks/Tasks.h"
#include "model/tolvane/Tolvane.h"
#include "model/training/TrainEvents.h"
#include "model/training/Training.h"
#include "services/server/NetConfigManager.h"
#include "support/FarmTest.h"

#include <filesystem>
#include <set>

namespace paddock {
namespace {

/// Gives every command that answers, in a random order and with arguments that are often wrong.
class CommandSweepTest : public FarmTest {
protected:
    // Pairs a call with the name under which a failure or a command that did not succeed is
    // reported.
    struct Command {
        const char* name;
        std::function<Reply()> give;
    };

    // Both ends are included: the upper bound of Range is exclusive, hence last + 1. Between(0, 9)
    // == 0 is thus one chance in ten.
    int Between(int first, int last) { return mDice.Range(first, last + 1); }
    bool Toss() { return Between(0, 1) == 1; }

    /// One of a map's keys, or now and then one that it does not have.
    template <class Key, class Value>
    Key AnyKey(const OrderedMap<Key, Value>& map) {
        // An empty map gives Key{} before a number is drawn, so Pick is not called on an empty
        // list. Otherwise one draw in ten gives Key{}, which is 0 for a horse's UID and an empty
        // string for a text key.
        const std::vector<Key> keys = map.Keys();
        return keys.empty() || Between(0, 9) == 0 ? Key{} : mDice.Pick(keys);
    }

    std::int64_t AnyHorse() { return AnyKey(Player().mMyHorseInfos); }

    template <class Command>
    Reply AskOfATalent(Command command) {
        // The talent has to belong to the horse that is named with it, so both come from one draw.
        // Without a horse the command gets 0 and "none", and a horse without talents is still
        // asked about "none".
        const MyHorsePtr horse = Player().FindHorse(AnyHorse());
        const bool hasTalent = horse && !horse->talentInfos.empty();
        return Ask(command, horse ? horse->UID : 0, hasTalent ? mDice.Pick(horse->talentInfos)->talentID : "none");
    }

    Reply Buy() {
        // Offers the horse being dealt for in the room of mCourse. If there is no such room the
        // command is given a null horse, which is one of the wrong arguments it has to cope with.
        const auto room = Player().mDealRoomInfos.Get(mCourse);
        const DealHorsePtr horse = room ? room->FindHorse(room->isDealingHorseUID) : nullptr;
        return Ask(ApiHelper::EndDealHorse, horse, 0);
    }

    std::vector<Command> Commands() {
        using namespace ApiHelper;
        // The lambdas below outlive this function, yet they may capture this reference, because it
        // refers to the farm itself and not to a local object. The farm must therefore not be
        // replaced while the list is in use.
        UserModel& player = Player();
// The arguments stand inside the lambda, so they are drawn afresh each time the command is given
// and not once when the list is built. __VA_OPT__ drops the comma for a command without arguments.
// The name is also turned into the text for reports.
#define COMMAND(name, ...)                                                                                             \
    Command {                                                                                                          \
        #name, [&] { return Ask(name __VA_OPT__(, ) __VA_ARGS__); }                                                    \
    }
        // Starting and ending commands draw from the same small ranges, so that an ending often
        // meets something that was started. Levels are built from the chapter: in chapter 3,
        // StartHorseRace asks for 3000 to 3003. For a match that is ended, half the calls report
        // the result the game holds, or false if it holds none, and the rest toss for it, so about
        // three in four agree with the game.
        return {
            COMMAND(RefreshGuide, 1, 2),
            COMMAND(AddFinishedGuideGroupID, Between(1, 5)),
            COMMAND(AddHorseExp, AnyHorse(), 500.0f),
            {"UpLevelHorseTalent", [&] { return AskOfATalent(UpLevelHorseTalent); }},
            {"RemoveHorseTalent", [&] { return AskOfATalent(RemoveHorseTalent); }},
            COMMAND(SetHorseName, AnyHorse(), std::string(Toss() ? "追风" : "")),
            COMMAND(PutOnShelf, AnyHorse()),
            COMMAND(PutOffShelf, AnyKey(player.mOnShelfHorseInfos)),
            COMMAND(SellHorse, AnyKey(player.mOnShelfHorseInfos), Toss()),
            COMMAND(AddMyHorseSlotCount),
            COMMAND(MaintainHorse, AnyHorse(), Toss()),
            COMMAND(AddHorseHoofExp, HoofCareVisit::ActionExperience(HoofCareVisit::Current().Head(), Between(0, 3))),
            COMMAND(EntryDealHouse, mCourse, 0),
            COMMAND(ChangeDealHorse, 0, Toss()),
            COMMAND(AssessmentHorse, mCourse, Between(0, 3)),
            COMMAND(AssessmentHorseAll, mCourse, Between(0, 3), Toss()),
            COMMAND(StartDealHorse, mCourse, Between(1, 3)),
            COMMAND(CheckDealHorse, mCourse, Between(1, 3), mDice.Pick(Tables::HorseScar.GetRows()).Mod, false),
            COMMAND(LookAllDealHorse, mCourse, Between(1, 3), 0, Toss()),
            {"EndDealHorse", [&] { return Buy(); }},
            COMMAND(AddHorseByBreed, player.FindHorse(AnyHorse())),
            COMMAND(StartBreed, Between(1, 2), AnyHorse(), AnyHorse(), Between(0, 3) == 0, false),
            COMMAND(QuicklyBreed, Between(1, 2)),
            COMMAND(EndBreed, Between(1, 2)),
            COMMAND(CancleBreed, 2),
            COMMAND(ReciveDailyTaskReward, AnyKey(player.mDailyTaskInfos)),
            COMMAND(ReceiveDailyTaskReward),
            COMMAND(ReceiveGuideTaskReward),
            COMMAND(ReceiveAccountTaskReward),
            COMMAND(ReceiveChallengeTaskReward, AnyKey(player.mAllChallengeTaskInfos)),
            COMMAND(ReceiveChallengeTaskRoundReward, AnyKey(player.mChallengeTaskRoundRewards)),
            COMMAND(ReceiveSampleTaskReward, AnyKey(player.mHorseSampleBookInfos)),
            COMMAND(BookTalentUpLevel, AnyKey(player.mBookTalentInfos)),
            COMMAND(AddBookTalentPointByAds),
            COMMAND(SignIn),
            COMMAND(ReceiveAdsBox),
            COMMAND(RececiveOnHookReward, Between(1, 2)),
            COMMAND(ReceiveDayOnLineReward, mDice.Pick(Tables::DailyOnline.GetRows()).RewardID),
            COMMAND(ReceiveActiveOnLineReward),
            COMMAND(StartLottery),
            COMMAND(CommitLotteryRewardAddress),
            COMMAND(StartTrainHorses, GameFunction::GetTrainHorses(player.mLastTrainHorseUIDs.size() < 2), false),
            COMMAND(AddTrainTimes, Toss()),
            COMMAND(EndTrainHorses, Between(1, 2)),
            COMMAND(UpLevelTrain, AnyKey(player.mTrainBuildInfos)),
            COMMAND(AddTrainAdsTimes, 1),
            COMMAND(ExectTrainEvent, AnyKey(player.mTrainEventInfos), Between(1, 2)),
            COMMAND(StartHorseRace, player.mChapterID * 1000 + Between(0, 3), AnyHorse()),
            COMMAND(EndHorseRace, Running().LevelID, Between(1, 2), 30, 1),
            COMMAND(ReceiveChapterBoxReward, Between(1, player.mChapterID)),
            COMMAND(SetNickName, std::string(Toss() ? "马倌" : "")),
            COMMAND(StartMatchPvp),
            COMMAND(PvpOnWarMyHorse, AnyHorse()),
            COMMAND(StartReayPvp, Between(0, 4)),
            COMMAND(EndPvp, Between(1, 5), Between(0, 2)),
            COMMAND(ReceivePvpLevelReward, AnyKey(player.mPvpRankLevelRewards), 1),
            COMMAND(AddPvpTicketByAds),
            {"StartTolvane", [&] { return Ask(&RunningManager::StartTolvane, &Running(), HorseUIDs{AnyHorse()}); }},
            COMMAND(EndTolvaneSaiMa, player.mTolvaneSaiMaLevelID - Between(0, 1),
                    Toss() ? GameFunction::IsTolvaneMatchWon().value_or(false) : Toss()),
            COMMAND(AddTolvaneTicketByAds),
            COMMAND(StartHorseMeeting),
            COMMAND(SelentHorseMeetingMulpitly, Between(0, 4), Between(1, 10), Toss()),
            COMMAND(EndHorseMeeting, Toss() ? GameFunction::IsHorseMeetingWon().value_or(false) : Toss(), Toss()),
            COMMAND(HorseMeetingSkipDownTime),
            COMMAND(StartPartGame, mGame),
            COMMAND(EndPartGame, mGame, static_cast<ScoreType>(Between(1, 4))),
            COMMAND(SkipPartCD),
            COMMAND(RefreshPartTask),
            COMMAND(ReceivePartTaskReward, AnyKey(player.mPartTaskInfos)),
            COMMAND(ReceivePartLevelReward, mGame),
        };
#undef COMMAND
    }

    /// What happens between commands: time passes, fortunes change, and slow goals come within reach.
    void LiveAWhile() {
        Away(Between(1, 3600));
        // With no gold the paid commands meet their refusals, and with 50,000 many can be paid
        // for.
        SetGold(Toss() ? 0 : 50'000);
        UserModel& player = Player();
        // The races and the treatment that the screens would have run.
        Running().NoteWinner(Between(0, 4));
        // A match is decided once, and only while one is running, since a second decision could
        // contradict the first.
        if (player.mIsStartTolvane && !player.mIsTolvaneDecided)
            player.DecideTolvaneMatch(Toss());
        // A new treatment is planned when fewer than two entries are left, so the hoof command has
        // something to work on in later rounds.
        if (HoofCareVisit::Current().mMaintainNeedExcutes.size() < 2)
            HoofCareVisit::Current().PlanTreatment(AnyHorse());
        player.mDayOnLineTime += 600;
        player.mActiveOnLineTime += 600;
        GameFunction::ExecTaskEvent(TaskType::AdsOnce);
        player.UpdateProps(Constant::ChallengeTaskRewardPoint, 10);
        // Now and then a draw wins a prize that is posted.
        if (Between(0, 9) == 0)
            player.mLotteryRewardTypes.push_back(1);
        // The huge amount is meant to overshoot whatever target the picked task has, so a single
        // call brings it within reach.
        player.UpdateAccountTaskInfos(mDice.Pick(Tables::MainLevel.GetAccountTaskIDs(player.mAccountLevel)), 1e9,
                                      false);
    }

    static void ExpectNothingNegative() {
        for (const auto& [id, count] : Player().mProps)
            EXPECT_GE(count, 0) << id;
        for (const auto& [id, room] : Player().mDealRoomInfos)
            EXPECT_GE(room->allAssementIndex, 0);
        // Walks the farm's fields by reflection, so a new integer field is covered without being
        // listed here. Only plain integers are looked at, which is why the counts inside maps are
        // checked separately above. Fields whose names end in UID are identities and not counts,
        // so their sign is left alone.
        DataModel::StaticClass().ForEachField(static_cast<DataModel*>(&Player()), [](const Field& field, void* value) {
            const TypeKind kind = field.type().Kind();
            if ((kind == TypeKind::Int32 || kind == TypeKind::Int64) && !field.name.ends_with("UID"))
                EXPECT_NE(field.type().Print(value).front(), '-') << field.name;
        });
    }

    // Raises level and chapter, lowers task goals and opens the lottery, because a command that is
    // still locked could not succeed however often it is given. Entering the deal house last gives
    // the dealing commands a room for mCourse from the first round on.
    void OpenEveryCommand() {
        SetAccountLevel(8);
        SetChapter(3);
        SetConfig("DailyTaskTargetNum", "1");
        Edit(Tables::HorseType.GetHorseData(Tables::Horse.GetRows().front().HorseType)).AtlasTask.clear();
        GiveHorse();
        NetConfigManager::Instance()->mIsLotteryActiveOpen = true;
        ApiHelper::EntryDealHouse(mCourse, 0);
    }

    /// The farm as a save holds it, which was written while the farm was marked as changed.
    static std::string Encoded() {
        // With the flag held at true, two encodings differ only if something else in the farm
        // does. The old value is put back because looking at the farm must not mark it as changed.
        const bool isChanged = std::exchange(Player().mDataIsChanged, true);
        std::string text = SerializeHelper::BinarySerilizeToString(Player());
        Player().mDataIsChanged = isChanged;
        return text;
    }

    // The fixed seed makes the fixture's own draws the same in each run.
    RandomSource mDice{7};
    std::string mCourse = Tables::RaceCourse.GetRows().front().ID;
    std::string mGame = Tables::PartyData.GetFirstData()->Id;
};

/// The farm that the file in that folder holds, as a new start would read it.
std::string FarmOnDisk(const std::filesystem::path& folder) {
    // The file is copied so that opening it cannot disturb the store under test. PlayerPrefsEx is
    // not told which store to read, so one has to be open on the copy while it reads. The store is
    // declared after the folder and is therefore closed before the folder goes.
    const TemporaryFolder copy;
    std::filesystem::copy_file(folder / PreferenceStore::kFileName, copy.Path() / PreferenceStore::kFileName);
    const PreferenceStore store(copy.Path());
    return PlayerPrefsEx::GetString(Constant::KEY_USER_SAVE_DATA);
}

TEST_F(CommandSweepTest, WhatEveryCommandChangesIsOnTheDiskByTheEndOfItsFrame) {
    const TemporaryFolder folder;
    const PreferenceStore store(folder.Path());
    Running().Init();
    // Until the first lesson is over, nothing of the farm is saved.
    Reply claim;
    // std::ref lets the command fill in this very Reply, where a copy would leave claim.code
    // untouched.
    ApiHelper::UpdateProps(Constant::Gold_ID, 100, std::ref(claim));
    ASSERT_EQ(claim.code, ResultCode::kDone);
    Play(1);
    ASSERT_TRUE(!std::filesystem::exists(folder.Path() / PreferenceStore::kFileName) ||
                FarmOnDisk(folder.Path()).empty());

    OpenEveryCommand();
    // Finishing the first guide group is what opens saving, so it has to come before the first
    // round.
    ApiHelper::AddFinishedGuideGroupID(Tables::Guide.GetStartGuideGroupID());
    Play(1);
    std::vector<Command> commands = Commands();
    std::set<std::string> neverChanged;
    for (const Command& command : commands)
        neverChanged.insert(command.name);
    // Stops at the first failing round, as later rounds would start from a farm that is already
    // wrong.
    for (int round = 0; round < 6 && !HasFailure(); ++round) {
        LiveAWhile();
        mDice.Shuffle(commands);
        for (const Command& command : commands) {
            SCOPED_TRACE(command.name);
            // The farm is encoded before the command, after it and again after one frame. Only a
            // command that is done and altered the farm owes a save, so refusals and commands
            // without effect are passed over.
            const std::string before = Encoded();
            const bool isDone = command.give().code == ResultCode::kDone;
            const std::string done = Encoded();
            Play(1.0f / 60);
            if (!isDone || done == before)
                continue;
            neverChanged.erase(command.name);
            // A command that saved at once is on the disk as it left the farm, before the frame's time had passed.
            const std::string onDisk = FarmOnDisk(folder.Path());
            EXPECT_TRUE(onDisk == Encoded() || onDisk == done);
        }
    }
    // Those that change the farm only by their names' chance, or only on a farm past this one.
    EXPECT_LT(neverChanged.size(), commands.size() / 3) << testing::PrintToString(neverChanged);

    // Time alone waits for the minute's save.
    const std::string kept = FarmOnDisk(folder.Path());
    // Fifty seconds stay short of the minute, so the farm in memory moves on while the file keeps
    // its old text.
    Play(50);
    EXPECT_NE(Encoded(), kept);
    EXPECT_TRUE(FarmOnDisk(folder.Path()) == kept);
}

TEST_F(CommandSweepTest, EveryCommandCanSucceedARefusalChangesNothingAndNoCountGoesNegative) {
    OpenEveryCommand();

    std::vector<Command> commands = Commands();
    std::set<std::string> neverSucceeded;
    for (const Command& command : commands)
        neverSucceeded.insert(command.name);

    // Runs at least 25 rounds, for the sake of the refusal and sign checks, and then goes on only
    // while some command has yet to succeed. The limit of 400 ends the test if one cannot.
    for (int round = 0; round < 400 && !HasFailure() && (round < 25 || !neverSucceeded.empty()); ++round) {
        LiveAWhile();
        mDice.Shuffle(commands);
        for (const Command& command : commands) {
            SCOPED_TRACE(command.name);
            // Encoded is not used here, so the flag for a changed farm is not held fixed and has
            // to come through a refusal unaltered as well.
            const std::string before = SerializeHelper::BinarySerilizeToString(Player());
            if (command.give().code == ResultCode::kDone)
                neverSucceeded.erase(command.name);
            else
                EXPECT_TRUE(SerializeHelper::BinarySerilizeToString(Player()) == before);
            ExpectNothingNegative();
        }
    }
    // Comparing with an empty set makes a failure print the names that are left.
    EXPECT_EQ(neverSucceeded, std::set<std::string>{});
}

} // namespace
} // namespace paddock
