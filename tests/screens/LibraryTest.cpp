/*
 * Drives the book library through the running game. A test puts tasks, level, coins and gold in
 * place, enters the farm, opens the library by tapping and compares the screen with the player
 * data. The task counters and book levels are written straight into that data, so they go in
 * before the library opens. Relaunching in the middle of a test proves that a study was saved.
 */
#include "model/collections/Library.h"
#include "ScreenFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace paddock {
namespace {

class LibraryTest : public ScreenFixture {
protected:
    static BookTalentInfo& Book(int id) { return *Player().mBookTalentInfos.At(id); }

    // Brings each of the book's tasks up to its own CompleteNumber, which lets the book be studied
    // without playing the tasks. The book's level is left as it was.
    static void Unlock(int id) {
        for (const auto& task : Book(id).talentTaskInfos)
            task->times = StaticDataInterface::Task.GetTask(task->taskID)->CompleteNumber;
    }

    void EnterAt(int accountLevel, int bookCoins, std::int64_t gold) {
        TestFarm::SetAccountLevel(accountLevel);
        TestFarm::SetProp(Constant::BookCoin_ID, bookCoins);
        TestFarm::SetGold(gold);
        Enter();
    }

    void OpenLibrary() { Drive("tap HorseLibraryPavilion\nwait 1"); }

    std::string BonusMarkup() { return GetDriver().Find("Bonus").Get<Text>()->GetText(); }

    // Takes the last text below the Speed row as the figure. It finishes by tapping Train, and
    // callers go straight on to tap Stable or the library from there.
    float SpeedInTheStable() {
        Drive("tap Stable\nwait 1\ntap Horse0/clickItem\nwait 1");
        const float speed = std::stof(GetDriver().Find("Attributes/Speed").GetAllBelow<Text>().back()->GetText());
        Drive("tap Train\nwait 1");
        return speed;
    }
};

TEST_F(LibraryTest, StudyRevealsTheNextBookAndShowsInAHorsesFigures) {
    TestFarm::GiveHorse()->level = 20;
    Unlock(1);
    EnterAt(9, 100, 10000);
    const float speed = SpeedInTheStable();

    OpenLibrary();
    EXPECT_EQ(BonusMarkup(), "速度<color=#009055>+</color><color=#009055>2%</color>");
    Drive("expect Prices/Gold/670\nexpect Prices/BookCoins/10");
    Drive("expect Book1/Light\ntap Study\ntap Study\nabsent Book5\nexpect Type1/Empty");
    const float height = GetDriver().Find("Type1").Size().y;
    Drive("tap Study\nwait 1\nexpect Book5\nabsent Book6\nabsent Type1/Empty\nexpect Book1/3/5");
    EXPECT_GT(GetDriver().Find("Type1").Size().y, height);
    EXPECT_EQ(mSeen.LastTip(), "升级成功");
    EXPECT_EQ(TextOf("Head/BookCoinPurse"), "40");
    // The three studies cost 670, 1200 and 2400, so 5730 of the 10000 gold remains.
    EXPECT_EQ(TestFarm::Gold(), 10000 - 670 - 1200 - 2400);
    Drive("absent Study\nexpect 马场11级后可研读");
    Drive("tap Book5\nexpect Book5/Light\nabsent Book1/Light\nexpect Jump");
    EXPECT_THAT(GetDriver().Find("Chosen").GetBelow<Image>()->ShownSprite()->Name(), testing::EndsWith("locked"));

    Relaunch();
    // Three levels at 2% each give the factor 1.06. At a speed below 25 the tolerance of 1.5 would
    // swallow the whole gain, hence the strict comparison that follows.
    EXPECT_NEAR(SpeedInTheStable(), speed * 1.06f, 1.5f);
    EXPECT_GT(SpeedInTheStable(), speed);
}

TEST_F(LibraryTest, AShortageBringsOffersWhileTheyLast) {
    Unlock(1);
    // With no coins and 669 gold, one short of the first price of 670, the coin offer comes up
    // first and the gold offer after it.
    EnterAt(5, 0, 669);
    OpenLibrary();
    Player().mAddBookTalenAdsTimes = Config("AdBookCoinCount");
    Drive("tap Study");
    EXPECT_EQ(mSeen.LastTip(), "奇物币不足");
    Player().mAddBookTalenAdsTimes = 0;
    Drive("tap Study\ntap BookCoinNotGnoughDialog/Ads\nwait 1");
    TakeReward();
    EXPECT_EQ(TextOf("Head/BookCoinPurse"), std::to_string(Config("AdsBookCoinNum")));

    // Looks the price up again on each call, so the second reading sees the colour after the gold
    // has arrived.
    const auto priceColour = [&] { return GetDriver().Find("Desk/Gold").GetBelow<Text>()->GetColor(); };
    const Color tooDear = priceColour();
    Drive("tap Study\ntap AddGoldCommonDialog/Add\nwait 1");
    EXPECT_EQ(Book(1).level, 0);
    EXPECT_NE(priceColour(), tooDear);
}

TEST_F(LibraryTest, AMasteredBookOffersNothingMore) {
    for (const int id : Player().mBookTalentInfos.Keys()) {
        Unlock(id);
        Book(id).level = 5;
    }
    EnterAt(5, 9999, 12345678);
    OpenLibrary();
    Drive(
        "expect Mastered\nabsent Study\nabsent Requirement\nabsent Jump\nabsent Prices/Gold\nabsent Prices/BookCoins");
    EXPECT_EQ(TextOf("Desk/Level"), "5/5");
    Drive("drag 540 1300 540 600 0.5\nwait 2\ntap Book13");
    // A reduction leaves the first colour tag empty and carries its minus in the second, whereas a
    // gain has its plus in the first.
    EXPECT_EQ(BonusMarkup(), "繁育费用<color=#009055></color><color=#009055>-20%</color>");
}

TEST_F(LibraryTest, ALockedBookLeadsToItsTask) {
    EnterAt(5, 0, 0);
    OpenLibrary();
    Drive("expect Book1/Locked\nabsent Study\nexpect 完成3次训练");
    Drive("tap Book3\ntap Jump\nuntil FacilitiesDialog\nabsent HorseLibraryPavilionDialog");
}

} // namespace
} // namespace paddock
