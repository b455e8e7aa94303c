/*
 * Drives the stable page: its scrolling stalls, the card of the chosen horse, and renaming, buying
 * places and selling. Most tests fill the stable with a herd sorted by strength before opening the
 * page, so that Horse0 on the screen is the herd's first horse. They compare what is shown with
 * the player's data or the game's own formulas. Some change that data while the page is open, and
 * expect the next tap or frame to follow it.
 */
#include "model/horses/Stable.h"
#include "StableFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/helpers/EngineHelper.h"
#include "model/horses/Aptitude.h"
#include "model/player/Unlocks.h"
#include "widgets/ShownNumbers.h"

namespace paddock {
namespace {

class StableTest : public StableFixture {
protected:
    void OpenPage() {
        Enter();
        Drive("tap Stable\nwait 1.5");
    }

    // Drags only towards the later cells, so it must start above the one wanted. After 30 drags it
    // gives up without a failure, leaving that to the caller's next step.
    void ScrollTo(std::string_view cell) {
        for (int drags = 0; drags < 30 && !GetDriver().CanTap(cell); ++drags)
            Drive("drag 540 1600 540 1350 0.6\nwait 0.3");
    }

    /// What the locked stalls say, from the first to the last.
    std::vector<std::string> LockedLevels() {
        // Keyed by the cell's name, so a stall seen at several scroll positions is listed once.
        OrderedMap<std::string, std::string> levels;
        const Ref<ScrollView> list = GetDriver().Find("Stalls").Get<ScrollView>();
        // The list holds only the cells near its view, so it is walked in 21 positions, from 1
        // down to 0.
        for (int step = 20; step >= 0; --step) {
            list->SetVerticalPosition(static_cast<float>(step) / 20);
            for (int place = 0; place < 40; ++place) {
                if (const std::string cell = fmt::format("Lock{}", place); Sees(cell + "/Pill"))
                    levels.Set(cell, TextOf(cell + "/Pill"));
            }
        }
        // Back to the top, from where `ScrollTo` can reach any cell again.
        list->SetVerticalPosition(1);
        return levels.Values();
    }
};

TEST_F(StableTest, ARareKindShowsItsSkillWithTheNumbersOfItsDescription) {
    TestFarm::GiveHorse("2005");
    OpenPage();
    Drive("tap SkillInfo\nuntil 专属技能");
    EXPECT_EQ(TextOf("HorseSkillInfoDialog/*星闪"), "星闪");
    Drive("expect *每场至多1次。");
    Drive("tap 知道了\nwait 0.5");

    // Swaps the rare horse for a common one, then leaves the page and returns, so that it is
    // filled anew.
    Player().RemoveMyHorse(Player().mMyHorseInfos.Keys().front());
    TestFarm::GiveHorse("1001");
    Drive("tap Train\nwait 1\ntap Stable\nwait 1.5");
    Drive("absent SkillInfo");
}

TEST_F(StableTest, ALongListScrollsWithAFewCellsAndKeepsItsFocus) {
    const auto herd = GiveHerd(40);
    OpenPage();
    EXPECT_EQ(TextOf("Card/Name"), "马0");
    Drive("absent Chooser\ntap Horse1\nexpect Horse1/Focus\nabsent Horse1/AlertDot\nexpect Horse2/AlertDot");
    // Choosing a horse also clears its new mark in the data, which is why its dot goes while that
    // of Horse2 stays.
    EXPECT_FALSE(herd[1]->isNew);

    ScrollTo("Horse39/马39");
    // The focused Horse1 has scrolled away by now; a cell reused for another horse must not bring
    // the focus along.
    Drive("absent Focus\ntap Horse39\nexpect Horse39/马39\nexpect Horse39/Focus");
    EXPECT_EQ(TextOf("Card/Name"), "马39");
    // Forty horses with at most 15 cells shows that cells are reused and not made for each horse.
    EXPECT_LE(GetDriver().Find("Stalls/Content").ChildCount(), 15);
}

TEST_F(StableTest, ItsPooledCellsOutliveTheSceneAndShowNothingOfTheirLastHorse) {
    const auto herd = GiveHerd(4);
    // Gives the last cell a tiredness mark, which must not reappear once the place is free.
    herd[3]->tiredValue = 50;
    OpenPage();
    Drive("expect Horse3/mood");
    Player().RemoveMyHorse(herd[3]->UID);
    EngineHelper::LoadSceneAsync(Constant::TrainScene, false);
    Drive(
        "wait 4\ntap Stable\nwait 1.5\nexpect Free3\nabsent Free3/AlertDot\nabsent mood\ntap Horse2\nexpect Card/马2");
}

TEST_F(StableTest, TheTabsSwitchTheCardAndEveryCellsFigure) {
    const auto herd = GiveHerd(2);
    OpenPage();
    // The same label carries two figures: the shortened power on the attribute tab and the
    // aptitude total, in full, on the other. Switching back has to restore the first.
    const std::string power = GameFunction::GetScienceNumber(GameFunction::GetHorseFightPower(herd[1], true));
    EXPECT_EQ(TextOf("Horse1/Power"), power);

    Drive("tap Intelligence\nexpect Aptitudes\nabsent Attributes");
    EXPECT_EQ(TextOf("Horse1/Power"), std::to_string(GameFunction::GetHorseAllZiZhiFigure(herd[1])));
    Drive("tap Attribute\nabsent Aptitudes\ntap Deftly\nuntil *过弯越快");
    EXPECT_EQ(TextOf("Horse1/Power"), power);
}

TEST_F(StableTest, ATiredHorsesPowerIsTheOneItRacesWith) {
    const auto herd = GiveHerd(2);
    herd[1]->tiredValue = 37;
    OpenPage();
    // The flag is false here and true for the rested horses above, as this power has to take the
    // tiredness into account.
    EXPECT_EQ(TextOf("Horse1/Power"), GameFunction::GetScienceNumber(GameFunction::GetHorseFightPower(herd[1], false)));
}

TEST_F(StableTest, AHorseIsRenamedInChineseAndKeepsTheNameAfterARestart) {
    // Only the UID is kept, because the horse must be looked up again in the data loaded by the
    // relaunch.
    const std::int64_t uid = GiveHerd(2)[1]->UID;
    OpenPage();
    // The name 马1 has two characters, so two backspaces empty the field and OK is refused with the
    // dialog still open.
    Drive("tap Horse1\ntap Rename\nuntil NameInput/马1\ntap NameInput\nkey End\nkey Backspace\nkey Backspace\ntap OK");
    Drive("until 名字不能为空\nexpect RenameDialog\ntap NameInput\ntype 追风\ntap OK\nwait 1\nabsent RenameDialog");
    Drive("expect Card/追风\nexpect Horse1/追风");
    Relaunch();
    EXPECT_EQ(Player().FindHorse(uid)->name, "追风");
}

TEST_F(StableTest, ARenamedHorseGoesByItsOwnNameOnEveryScreen) {
    const MyHorsePtr horse = TestFarm::GiveHorse("1003");
    ApiHelper::SetHorseName(horse->UID, "追风");
    TestFarm::SetAccountLevel(4);
    Enter();
    // 枣骝 is what the horse is called without a name of its own, so it must not appear beside the
    // new one.
    Drive("tap StartTrainBtn\nuntil TrainingChooseHorseDialog/追风\nabsent 枣骝\ntap "
          "TrainingChooseHorseDialog/closeBtn\nwait 1");
    Drive("tap setting\nuntil SetUpDialog/追风\nabsent 枣骝\ntap SetUpDialog/close\nwait 1");
    // The last horse is not for sale.
    TestFarm::GiveHorse("1009");
    Drive("tap Stable\nwait 1.5\ntap 追风\ntap SaleHorse\nuntil 确定要出售追风吗？\ntap SaleTipDialog/Close\nwait 0.5");
    Drive("tap Rename\nuntil NameInput/追风");
}

TEST_F(StableTest, ANameThatCouldNotBeDrawnIsRefused) {
    const MyHorsePtr horse = GiveHerd(1)[0];
    OpenPage();
    Drive("tap Rename\nuntil NameInput/马0\ntap NameInput\nkey End\nkey Backspace\ntype 小白🐴\ntap OK\nwait 0.5");
    // One tip says why, with nothing after it to contradict it.
    EXPECT_EQ(mSeen.LastTip(), "名字里有显示不出的字符，请换一个");
    EXPECT_EQ(std::ranges::count(mSeen.tips, "名字里有显示不出的字符，请换一个"), 1);
    EXPECT_THAT(mSeen.tips, testing::Not(testing::Contains("出现异常")));
    EXPECT_EQ(horse->name, "马0");
    // The refused text is still in the field. One backspace takes the whole emoji from 马小白🐴, and
    // the typed 马 makes it 马小白马.
    Drive("expect RenameDialog\ntap NameInput\nkey End\nkey Backspace\ntype 马\ntap OK\nwait 1\nabsent RenameDialog");
    EXPECT_EQ(horse->name, "马小白马");
}

TEST_F(StableTest, AnEmptyStableAsksForAHorseInsteadOfActingOnNone) {
    OpenPage();
    EXPECT_EQ(TipAfter("Rename"), "请选择赛马");
    EXPECT_EQ(TipAfter("SaleHorse"), "请选择赛马");
    Drive("wait 0.5\nabsent RenameDialog\nabsent Portrait\nexpect Free0\ntap PowerTip\nuntil TiredTipDialog/20%");
}

TEST_F(StableTest, PlacesAreBoughtUpToTheLimitAndTheLockedOnesKeepTheirLevels) {
    GiveHerd(1);
    const int limit = Config("Ad_Field_Stable_Max");
    // Leaves exactly two places to buy before the limit.
    Player().mMyHorseSlotCount = limit - 2;
    // Cells are numbered from 0, so the number of places is also the number of the first cell for
    // sale.
    const int places = GameFunction::GetStableSlotCount(1);
    OpenPage();
    const std::vector<std::string> levels = LockedLevels();
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front(), "2级马场解锁");

    for (const int place : {places, places + 1}) {
        ScrollTo(fmt::format("Ads{}/扩建", place));
        Drive(fmt::format("tap Ads{0}/扩建\nwait 1.5\nexpect Free{0}", place));
        // Buying a place must not shift the levels that the locked stalls name.
        EXPECT_EQ(LockedLevels(), levels);
    }
    EXPECT_EQ(Player().mMyHorseSlotCount, limit);
    ScrollTo(fmt::format("Lock{}/Pill", places + 2));
    Drive(fmt::format("expect Lock{}\nabsent SlotLockAds", places + 2));
}

TEST_F(StableTest, ASalePaysThePriceAndTheLastHorseIsRefused) {
    const auto herd = GiveHerd(2);
    OpenPage();
    const std::int64_t gold = TestFarm::Gold();
    Drive("tap SaleHorse\nuntil 确定要出售马0吗？\ntap SaleTipDialog/Close\nwait 0.5");
    EXPECT_EQ(TestFarm::Gold(), gold);

    // The sold horse's stall is taken by the next one: 马1 moves up to Horse0 and gets the focus,
    // and the second stall becomes free.
    Drive("tap SaleHorse\ntap SaleTipDialog/SaleHorse\nwait 1.5\nexpect Horse0/马1\nexpect Horse0/Focus\nexpect Free1");
    EXPECT_EQ(TestFarm::Gold(), gold + herd[0]->price);
    EXPECT_EQ(TextOf("Card/Name"), "马1");
    EXPECT_EQ(TipAfter("SaleHorse"), "最少保留一匹马");
    EXPECT_EQ(Player().mMyHorseInfos.size(), 1u);
}

TEST_F(StableTest, BusyHorsesAreBadgedAndNotSold) {
    const auto herd = GiveHerd(3);
    OpenPage();
    // Set after the page was drawn, so the refusal must come from the data at the time of the tap.
    SendToBreeding(herd[0]);
    EXPECT_EQ(TipAfter("SaleHorse"), "该马正在培育");
    // Selling the idle third horse redraws the list, and the badge then has to be on the breeding
    // horse only.
    Drive(
        "tap Horse2\ntap SaleHorse\ntap SaleTipDialog/SaleHorse\nwait 1.5\nexpect Horse0/繁育中\nabsent Horse1/繁育中");
    Drive("tap Horse1");
    SendToTraining(herd[1]);
    EXPECT_EQ(TipAfter("SaleHorse"), "该马正在训练");
}

TEST_F(StableTest, TheTirednessTipFollowsTheHorseAsItRests) {
    const MyHorsePtr horse = GiveHerd(1)[0];
    horse->tiredValue = 37.9f;
    OpenPage();
    Drive("expect Horse0/mood/38%\ntap PowerTip\nuntil TiredTipDialog/38%\nexpect Recovery");
    // The bar shows what is left, worked out from the rounded figure: 37.9 reads 38%, and 1 - 0.38
    // gives 0.62, not 0.621.
    EXPECT_FLOAT_EQ(GetDriver().Find("TiredTipDialog/Fill").Get<Image>()->FillAmount(), 0.62f);
    // Rests the horse while the tip is open; the tip has to follow without being opened again.
    horse->tiredValue = 0;
    Drive("wait 0.1\nexpect TiredTipDialog/0%\nabsent Recovery");
}

} // namespace
} // namespace paddock
