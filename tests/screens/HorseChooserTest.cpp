/*
 * Opens the stable as a chooser in each of its modes and checks which horses it offers, which it
 * refuses and with what words. Ask passes in functions that write answers and remaining seconds
 * into the fixture's lists, and those lists keep growing over several questions in one test. The
 * final comparison therefore also proves that refused horses never produced an answer. A chosen
 * horse closes the dialog, a refused one leaves it open.
 */
#include "StableFixture.h"
#include "engine/scene/Node.h"
#include "framework/MessageManager.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "widgets/ShownNumbers.h"

namespace paddock {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

class HorseChooserTest : public StableFixture {
protected:
    HorseChooserTest() { Enter(); }

    /// Opens the chooser with actions that note what they are handed.
    void Ask(const char* mode, Parameters parameters = {}) {
        // One function serves two parameters, as modes answer through different ones; an answer
        // given through both would appear twice.
        const auto note = [this](std::int64_t uid) { mAnswers.push_back(uid); };
        parameters.Set("Tille", mode);
        parameters.Set("MatchBy", note);
        parameters.Set("callBack", note);
        parameters.Set("refreshTime", [this](int seconds) { mSecondsLeft.push_back(seconds); });
        Open(Constant::StableDialog, std::move(parameters));
    }

    /// Expects a greyed cell whose horse is refused with that tip.
    void ExpectRefusal(int cell, const char* button, const char* tip) {
        // The horse can still be selected although it is greyed; the refusal comes only with the
        // button.
        Drive(fmt::format("expect Horse{0}/Unfit\ntap Horse{0}", cell));
        EXPECT_EQ(TipAfter(button), tip);
        Drive("expect StableDialog");
    }

    void Choose(int cell, const char* button) {
        Drive(fmt::format("absent Horse{0}/Unfit\ntap Horse{0}\ntap {1}\nwait 0.2\nabsent StableDialog", cell, button));
    }

    // Raises the speed aptitude through its final addition, leaving the horse's other parts as
    // they are.
    static void Strengthen(const MyHorsePtr& horse, float aptitude) {
        horse->attributes.Set(PartOf(AttributeType::Speed, AttributePart::FinalAdd), aptitude);
    }

    HorseUIDs mAnswers;
    std::vector<int> mSecondsLeft;
};

TEST_F(HorseChooserTest, ARaceIsAnsweredWithAHorseAndCountsOnlyItsOwnTags) {
    const auto herd = GiveHerd(3);
    const Texts tags{"11"};
    Ask("Match", {{"IsPvp", false}, {"signStrs", tags}, {"ChooseHorse", HorseUIDs{herd[0]->UID}}});
    const std::int64_t power = GameFunction::GetHorseFightPower(herd[1], false, tags);
    // Makes sure that the two powers differ, or the text could not tell which of them is shown.
    ASSERT_LT(power, GameFunction::GetHorseFightPower(herd[1]));
    EXPECT_EQ(TextOf("Horse1/Power"), GameFunction::GetScienceNumber(power));

    Drive("expect Horse0/Chosen\nabsent Horse1/Chosen\nabsent Countdown\nabsent Free3");
    ExpectRefusal(0, "Match", "该马已被选择");
    EXPECT_EQ(TipAfter("SaleHorse"), "该马已经被选择");
    Choose(2, "Match");
    EXPECT_THAT(mAnswers, ElementsAre(herd[2]->UID));
}

TEST_F(HorseChooserTest, TheLaddersCountdownIsHandedBackOnClosingAndAtZero) {
    GiveHerd(1);
    Ask("Match", {{"IsPvp", true}, {"time", 13}});
    // At 11 seconds the text still has its plain colour; four seconds later, at 7, it must be red.
    Drive("until \"11\"");
    const Ref<Text> countdown = GetDriver().Find("Countdown").Get<Text>();
    EXPECT_EQ(countdown->GetColor(), Color());
    Drive("wait 4");
    EXPECT_EQ(countdown->GetColor(), Color::Bytes(241, 58, 58));
    Drive("tap Chooser/Close\nwait 0.2");

    // Starts at 3 and waits 4, so the time runs out and closes the dialog by itself. The list then
    // holds the 7 from closing by hand and the 0 from running out.
    Ask("Match", {{"IsPvp", true}, {"time", 3}});
    Drive("wait 4\nabsent StableDialog");
    EXPECT_THAT(mSecondsLeft, ElementsAre(7, 0));
    EXPECT_TRUE(mAnswers.empty());
}

TEST_F(HorseChooserTest, TrainingRefusesTheBusyTheChosenAndTheFullyTrained) {
    const auto herd = GiveHerd(5);
    herd[0]->level = 100;
    // The top level alone is not enough for the refusal tested here; the experience is filled up
    // too.
    herd[0]->curExp = GameFunction::GetHorseUplevelExp(herd[0]->ID, 100);
    SendToBreeding(herd[1]);
    Ask("Train", {{"ChooseHorse", HorseUIDs{herd[2]->UID}}});
    ExpectRefusal(0, "TrainChooseBtn", "该马是满级");
    ExpectRefusal(1, "TrainChooseBtn", "该马正在培育");
    ExpectRefusal(2, "TrainChooseBtn", "该马已经被选择");
    Choose(3, "TrainChooseBtn");

    // Without the list of chosen horses, the one just refused is free to be picked.
    Ask("Train");
    Choose(2, "TrainChooseBtn");
    EXPECT_THAT(mAnswers, ElementsAre(herd[3]->UID, herd[2]->UID));
}

TEST_F(HorseChooserTest, TheTolvaneLineUpTakesEachKindOnceWhateverItIsDoing) {
    GiveHerd(2);
    const MyHorsePtr other = TestFarm::GiveHorse("1001");
    SendToBreeding(other);
    Ask("Train", {{"isTolvane", false}, {"Names", Texts{"枣骝"}}});
    // A horse of a name already taken is refused with a question box rather than a tip, so
    // ExpectRefusal does not fit.
    Drive("expect Aptitudes\nexpect Horse0/Unfit\ntap TrainChooseBtn\nuntil 已经选过同名赛马\ntap 确定");
    // This horse is being bred, which ruled a horse out in plain training.
    Choose(2, "TrainChooseBtn");
    EXPECT_THAT(mAnswers, ElementsAre(other->UID));
}

TEST_F(HorseChooserTest, BreedingKeepsToTheCeilingAndTheDeputysRequirement) {
    const auto herd = GiveHerd(3);
    Strengthen(herd[0], 90000);
    Strengthen(herd[1], 90000);
    // Owns the subscription and so has to live through both questions below.
    Node listener;
    MessageManager::Instance().Subscribe(Constant::MSG_UPDATE_BREEDER, listener,
                                         [this](const Value& uid) { mAnswers.push_back(uid.As<std::int64_t>()); });

    Ask("Breeder", {{"BreederGender", nullptr}});
    Drive("expect Aptitudes");
    ExpectRefusal(0, "Breeder", "赛马资质过高无法繁育，请提升马场等级");
    Choose(2, "Breeder");

    // With a first parent given, its aptitude sets the requirement: the weak horse falls short,
    // while the equally strong one passes despite the ceiling that refused its like before.
    Ask("Breeder", {{"BreederGender", herd[0]}, {"ChooseHorse", HorseUIDs{herd[0]->UID}}});
    ExpectRefusal(0, "Breeder", "该马已被选择");
    ExpectRefusal(2, "Breeder", "该马资质未达要求");
    Choose(1, "Breeder");
    EXPECT_THAT(mAnswers, ElementsAre(herd[2]->UID, herd[1]->UID));
}

TEST_F(HorseChooserTest, HoofCareListsTheTiredFirstAndIsHandedTheHorse) {
    const auto herd = GiveHerd(3);
    herd[2]->tiredValue = 30;
    Ask("Maintain");
    // The third horse moves to the front, and the untired ones follow in their old order.
    Drive("expect Horse0/马2\nexpect Horse1/马0");
    Choose(0, "Maintain");
    EXPECT_EQ(mSeen.requests.back().key, Constant::MaintainDialog);
    EXPECT_EQ(mSeen.requests.back().parameters.As<std::int64_t>("uid"), herd[2]->UID);
}

TEST_F(HorseChooserTest, HorsesOnTheShelfAreLeftOut) {
    const auto herd = GiveHerd(2);
    // This mode hands over the horse itself instead of its number.
    Ask("Sale", {{"Sale", [this](const MyHorsePtr& horse) { mAnswers.push_back(horse->UID); }}});
    Choose(0, "Sale");
    EXPECT_THAT(mAnswers, ElementsAre(herd[0]->UID));
    EXPECT_TRUE(GameFunction::HorseIsOnShelf(herd[0]->UID));

    // Now both horses are on the shelf, so the list is empty and the button has nothing to act on.
    Player().PutOnShelf(herd[1]->UID);
    Ask("Match", {{"IsPvp", false}});
    Drive("expect EmptyNote\nabsent Horse0\nabsent Portrait");
    EXPECT_EQ(TipAfter("Match"), "请选择马匹");
}

} // namespace
} // namespace paddock
