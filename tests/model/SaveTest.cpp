#include "engine/storage/Base64.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "model/breeding/Breeding.h"
#include "model/internal/NewHorse.h"
#include "model/ladder/Ladder.h"
#include "model/player/Tutorial.h"
#include "support/FarmTest.h"

#include <gmock/gmock.h>

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveTest : public FarmTest {
protected:
    static std::string Stored() { return PlayerPrefsEx::GetString(Constant::KEY_USER_SAVE_DATA); }
    static void AskToSave() { MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA); }
    static void FinishFirstTutorial() { ApiHelper::AddFinishedGuideGroupID(Tables::Guide.GetStartGuideGroupID()); }
};

TEST_F(SaveTest, ANewPlayerHasTheStartingStockAndKeepsItOverARestart) {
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
    EXPECT_TRUE(Player().mDataIsChanged);

    FinishFirstTutorial();
    AskToSave();
    EXPECT_NE(Stored(), "");

    PlayerPrefsEx::DeleteKey(Constant::KEY_USER_SAVE_DATA);
    AskToSave();
    EXPECT_EQ(Stored(), "");
}

TEST_F(SaveTest, AFailedEncodingKeepsTheOldSaveAndTriesAgain) {
    struct UndescribedHorse : HorseBaseInfo {};
    FinishFirstTutorial();
    AskToSave();
    const std::string earlier = Stored();

    Player().StartTolvane({std::make_shared<UndescribedHorse>()});
    AskToSave();
    EXPECT_THAT(mLog.TakeErrors(), testing::Contains(HasSubstr("用户信息保存失败")));
    EXPECT_EQ(Stored(), earlier);
    ASSERT_TRUE(Player().mDataIsChanged);

    Player().mTolvaneEnemyHorseInfos.front() = std::make_shared<HorseBaseInfo>();
    AskToSave();
    EXPECT_NE(Stored(), earlier);
}

TEST_F(SaveTest, ALateGameFarmComesBackEqualAndInOrder) {
    MakeLateGame();
    const std::string before = SerializeHelper::SerializeToXmlString(Player());
    ASSERT_EQ(DataModel::StaticClass().fields.size(), 108u);
    DataModel::StaticClass().ForEachField(static_cast<DataModel*>(&Player()), [](const Field& field, void* address) {
        const Type& type = field.type();
        if (type.Kind() == TypeKind::List)
            EXPECT_GT(type.As<ListType>().Size(address), 0u) << field.name;
        else if (type.Kind() == TypeKind::Map)
            EXPECT_GT(type.As<MapType>().Size(address), 0u) << field.name;
    });
    AskToSave();

    const std::shared_ptr<UserModel> loaded = UserModel::Load();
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
    bytes.at(bytes.find("mSignInDayIndex")) = 'x';
    PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, ToBase64(bytes));

    UserModel::SetInstance(nullptr);
    EXPECT_EQ(Player().mSignInDayIndex, 1);
    EXPECT_EQ(Gold(), 77);
}

TEST_F(SaveTest, AnUnreadableSaveIsNotReplacedByANewPlayer) {
    PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, "abc");
    UserModel::SetInstance(nullptr);
    EXPECT_THROW(Player(), SerializationError);
    AskToSave();
    EXPECT_EQ(Stored(), "abc");
    EXPECT_FALSE(mLog.TakeErrors().empty());
}

TEST_F(SaveTest, StartUpDropsWhatTheTablesNoLongerKnow) {
    const MyHorsePtr retired = GiveHorse();
    const MyHorsePtr mate = GiveHorse();
    const std::string talent = Tables::Talent.GetRows().front().ID;
    mate->talentInfos = {rules::NewTalent("gone", 1), nullptr, rules::NewTalent(talent, 1), rules::NewTalent("too", 1)};
    mate->maintainValue = 3;
    Player().StartBreed(1, retired->UID, mate->UID, false);
    Player().StartTrainHorse({12345}, true);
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
    ASSERT_EQ(Ask(ApiHelper::StartMatchPvp).code, 0);

    Restart();
    EXPECT_EQ(Player().mGuideTaskID, 2);
    EXPECT_EQ(Player().mPvpScore, score + GameFunction::GetPvpRaceResultScore(score, 5));
    EXPECT_FALSE(Player().mIsStartPvp);
}

} // namespace
} // namespace paddock
