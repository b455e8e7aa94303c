/*
 * Checks the developer's tools in the hub: they stay out of reach under the shipped settings and
 * work once the switch is on. The tools pass levels, hand out horses and props, add offline time
 * and keep whole farms in save slots. Most tests work the panel by text steps, then compare the
 * tips shown with the player's data or with what is stored under a slot's key. Loading a slot
 * replaces the running farm, so the last test follows one farm out and back again.
 */
#include "ScreenFixture.h"
#include "drive/Script.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "model/developer/DeveloperTools.h"
#include "model/developer/SaveSlots.h"
#include "model/internal/NewHorse.h"
#include "ui/hub/home/MainDialog.h"

namespace paddock {
namespace {

constexpr const char* kDeveloperButtons[] = {"GMPassLevel", "GMHorseList", "GMPropsList"};

class DeveloperPanelTest : public ScreenFixture {
protected:
    /// The hub as a developer's settings file starts it.
    void EnterAsDeveloper() {
        GameSettings::Instance().DEBUGGER_ENALE = true;
        Enter();
    }

    void OpenPanel() { Drive("tap GMPropsList\nuntil GMPropsListDialog\nwait 0.7"); }
    void ClosePanel() { Drive("tap GMPropsListDialog/close\nwait 0.7"); }

    // Typing adds to what the field already holds, so a second description of a slot comes out as
    // both texts joined.
    void Describe(int slot, std::string_view words) {
        Drive(fmt::format("tap Slot{}/Description\ntype {}", slot, words));
    }

    // Reads what the panel displays, which can differ from the stored description until the slot
    // is kept or the panel reopened.
    std::string Field(int slot) {
        return GetDriver().Find(fmt::format("Slot{}/Description", slot)).Get<InputField>()->GetText();
    }

    /// Answers the message box that the tap brings up.
    void TapAndAnswer(std::string_view target, std::string_view answer) {
        Drive(fmt::format("tap {}\nuntil MessageBox/{}\ntap MessageBox/{}\nwait 0.7", target, answer, answer));
    }

    // Slots count from 1 on screen and from 0 in the list, so slot 3 reads entry 2. A number
    // outside the list throws.
    static std::string SlotKey(int slot) { return SaveSlots::SlotKey(SaveSlots::SlotNames().at(slot - 1)); }
};

TEST_F(DeveloperPanelTest, WithTheShippedSettingsNothingOfThePanelCanBeReached) {
    ASSERT_FALSE(GameSettings::Instance().DEBUGGER_ENALE);
    TestFarm::GiveHorse();
    Enter();
    const std::int64_t gold = TestFarm::Gold();
    for (const char* button : kDeveloperButtons) {
        Drive(fmt::format("absent {}", button));
        // A tap on a button that is not there fails its step, so the exception is the proof wanted
        // here.
        EXPECT_THROW(Drive(fmt::format("tap {}", button)), StepFailure) << button;
    }

    // Even a call that went round the hidden buttons does nothing.
    MainDialog& hub = *GetDriver().Find("Hub").Get<MainDialog>();
    hub.GMButtonPassLevel();
    hub.GMButtonHorseList();
    hub.GMButtonPropsList();
    Drive("wait 1");
    // Opening counts cannot be negative, so a sum of zero means that neither dialog was opened.
    EXPECT_EQ(TimesOpened(Constant::GMHorseListDialog) + TimesOpened(Constant::GMPropsListDialog), 0);
    EXPECT_EQ(TestFarm::Gold(), gold);
    EXPECT_FALSE(Player().IsLevelPassed(StaticDataInterface::Chapter.GetChapter(1).front()->LevelId));
}

TEST_F(DeveloperPanelTest, TheSwitchShowsTheButtonsAndTheirToolsWork) {
    TestFarm::GiveHorse();
    EnterAsDeveloper();
    for (const char* button : kDeveloperButtons)
        Drive(fmt::format("expect {}", button));

    const int level = StaticDataInterface::Chapter.GetChapter(1).front()->LevelId;
    // Passing a level costs gold, so an empty purse must be refused and leave the level unpassed.
    TestFarm::SetGold(0);
    EXPECT_EQ(TipAfter("GMPassLevel"), "金币不足");
    EXPECT_FALSE(Player().IsLevelPassed(level));
    TestFarm::SetGold(1000);
    EXPECT_EQ(TipAfter("GMPassLevel"), "通关" + std::to_string(level));
    EXPECT_TRUE(Player().IsLevelPassed(level));

    // The list offers every horse of the table, and every press gives the stable a horse of its own.
    const size_t horses = Player().mMyHorseInfos.size();
    Drive("tap GMHorseList\nuntil GMHorseListDialog/Horse0\ntap GMHorseListDialog/Horse0\nuntil GMBuyHorseDialog/buy");
    EXPECT_EQ(TipAfter("GMBuyHorseDialog/buy"), "领取成功");
    ASSERT_EQ(Player().mMyHorseInfos.size(), horses + 1);
    // Horse0 is the table's first row, and the newest horse stands last among the values.
    EXPECT_EQ(Player().mMyHorseInfos.Values().back()->ID, StaticDataInterface::Horse.GetAllHorse().front().Id);
    Drive("tap GMBuyHorseDialog/close\nwait 0.7");
    // The grid may hold cells that are switched off, so only the active ones are compared with the
    // table.
    const auto cells = GetDriver().Find("GMHorseListDialog").FindBelow("Grid")->Children();
    EXPECT_EQ(std::ranges::count_if(cells, [](const auto& cell) { return cell->IsActive(); }),
              std::ssize(StaticDataInterface::Horse.GetAllHorse()));
    Drive("tap GMHorseListDialog/close\nwait 0.7");

    // Buys one offered horse twice, then raises the talent of the first. The second must keep
    // level 1, which fails if both share the same talent object.
    HorsePtr offered = GameFunction::CreateDeveloperHorse(StaticDataInterface::Horse.GetAllHorse().back().Id);
    offered->talentInfos = {rules::NewTalent(StaticDataInterface::Talent.GetRows().front().ID, 1)};
    Open(Constant::GMBuyHorseDialog, {{"HorseInfo", offered}});
    Drive("tap GMBuyHorseDialog/buy\ntap GMBuyHorseDialog/buy");
    const std::vector<MyHorsePtr> given = Player().mMyHorseInfos.Values();
    // One horse came from the list and two from this offer. They stand at the indexes horses,
    // horses + 1 and horses + 2.
    ASSERT_EQ(given.size(), horses + 3);
    given[horses + 1]->talentInfos.front()->talentLevel = 2;
    EXPECT_EQ(given[horses + 2]->talentInfos.front()->talentLevel, 1);
    Drive("tap GMBuyHorseDialog/close\nwait 0.7");

    OpenPanel();
    const std::int64_t gold = TestFarm::Gold();
    EXPECT_EQ(TipAfter("GMPropsListDialog/Prop0"), "获得1个金币");
    EXPECT_EQ(TestFarm::Gold(), gold + 1);
    // A bag of idle gold is given as a bag, which pays the gold that its cell shows.
    const auto& props = StaticDataInterface::Props.GetAllDatas();
    // Cells are numbered in table order, so the distance from the start of the table gives the
    // name of the bag's cell.
    const auto bag = std::ranges::find(props, static_cast<int>(PropType::TimeGold), &Static_Prop_t::Type);
    ASSERT_NE(bag, props.end());
    const std::string cell = fmt::format("GMPropsListDialog/Prop{}", bag - props.begin());
    const std::string shown = TextOf(cell + "/Count");
    EXPECT_EQ(TipAfter(cell), "获得1个" + bag->Name);
    // The extra 1 is the coin from Prop0; the rest must equal the amount the bag's cell showed
    // before the tap.
    EXPECT_EQ(TestFarm::Gold(), gold + 1 + std::stoll(shown));
    Drive("tap addTimeDay\nexpect OfflineTime/24:00:00\ntap addTime1\nexpect OfflineTime/24:01:00");
}

TEST_F(DeveloperPanelTest, ASlotAsksBeforeItIsOverwrittenOrCleared) {
    EnterAsDeveloper();
    OpenPanel();
    EXPECT_EQ(TipAfter("Slot3/Keep"), "请输入存档描述");
    Describe(3, "开局");
    EXPECT_EQ(TipAfter("Slot3/Keep"), "存档成功");
    // Keeping into an empty slot asks nothing; only overwriting brings up the question.
    EXPECT_TRUE(mSeen.boxes.empty());

    Describe(3, "又一次");
    // After a cancel the store must still hold the first description, although the field already
    // shows the longer one.
    Drive("tap Slot3/Keep\nuntil 确定要覆盖此档位吗?\ntap MessageBox/cancel\nwait 0.7");
    EXPECT_EQ(SaveSlots::Read(SlotKey(3))->mSaveDataDes, "开局");
    TapAndAnswer("Slot3/Keep", "ok");
    EXPECT_EQ(SaveSlots::Read(SlotKey(3))->mSaveDataDes, "开局又一次");

    // Opening the panel again makes the field show what was stored, not what was typed.
    ClosePanel();
    OpenPanel();
    EXPECT_EQ(Field(3), "开局又一次");
    // An empty slot has nothing to lose, so clearing it gives a tip and no question.
    EXPECT_EQ(TipAfter("Slot4/Clear"), "该档位没有数据 ! ! !");
    TapAndAnswer("Slot3/Clear", "ok");
    EXPECT_EQ(mSeen.LastTip(), "当前存档已清除");
    EXPECT_EQ(Field(3), "");
    ClosePanel();
    OpenPanel();
    EXPECT_EQ(Field(3), "");
    EXPECT_EQ(SaveSlots::Read(SlotKey(3)), nullptr);
}

TEST_F(DeveloperPanelTest, RestoringAsksFirstAndAMistakenRestoreLosesNothing) {
    TestFarm::GiveHorse();
    // The slot will hold one horse and 500 gold, while the running farm grows to two horses and
    // 900. Either number then tells which farm is loaded.
    TestFarm::SetGold(500);
    EnterAsDeveloper();
    OpenPanel();
    Describe(1, "一匹马");
    Drive("tap Slot1/Keep\nwait 0.5");
    ClosePanel();
    TestFarm::GiveHorse();
    TestFarm::SetGold(900);

    OpenPanel();
    EXPECT_EQ(TipAfter("Slot2/Load"), "该档位没有数据 ! ! !");
    TapAndAnswer("Slot1/Load", "cancel");
    EXPECT_EQ(Player().mMyHorseInfos.size(), 2u);

    TapAndAnswer("Slot1/Load", "ok");
    // The purse shows when the loaded farm is up; the developer's button must survive the change.
    Drive("until GoldPurse/500\nexpect GMPropsList");
    EXPECT_EQ(Player().mMyHorseInfos.size(), 1u);

    // The farm that the tap replaced is one tap and one answer away.
    OpenPanel();
    // The drag scrolls the panel by 700 to bring up the entry of the replaced farm, whose text
    // must end in its gold.
    Drive("drag 540 1600 540 900 0.5\nwait 0.5\nexpect Replaced/*900金币");
    // Taking the replaced farm back is itself a load, so the 500 farm now moves into the replaced
    // place. The check after the restart relies on this swap.
    TapAndAnswer("LoadReplaced", "ok");
    Drive("until GoldPurse/900");
    EXPECT_EQ(Player().mMyHorseInfos.size(), 2u);

    // Both farms outlive the game.
    Relaunch();
    EXPECT_EQ(TestFarm::Gold(), 900);
    EXPECT_EQ(Player().mMyHorseInfos.size(), 2u);
    EXPECT_EQ(SaveSlots::Read(SaveSlots::ReplacedFarmKey())->GetPropCount(Constant::Gold_ID), 500);
    EXPECT_EQ(SaveSlots::Read(SlotKey(1))->mSaveDataDes, "一匹马");
}

} // namespace
} // namespace paddock
