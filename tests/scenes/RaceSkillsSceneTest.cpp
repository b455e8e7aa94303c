#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <ranges>

#include <gmock/gmock.h>

#include "battle/horses/BattleUnitConfig.h"
#include "battle/horses/HorseComponents.h"
#include "battle/units/BattleSkillData.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/BattleRaceHorseObjectUnit.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/Track.h"
#include "support/HubTest.h"
#include "support/RaceFields.h"

namespace paddock {
namespace {

constexpr int kFirstLevel = 1001;
constexpr float kWholeRace = 60;
/// A tenth of a unit of the world, under a pixel on the screen.
constexpr float kBrush = 0.1f;

RaceManager& Race() {
    return RaceManager::Instance();
}

BattleRaceHorseObjectData& Mine() {
    return *Race().mCurControllHorse->mBattleRaceHorseObjectData;
}

int Bullets() {
    return static_cast<int>(std::ranges::count_if(
        Race().mBattleObjectList, [](const auto& data) { return data->mBaseType == BattleBaseObjectType::BULLET; }));
}

/// A chapter race with a starry-night horse, whose skill is a blink, and other skills lent to it on the way. With
/// PADDOCK_SHOTS naming a folder, the moments are saved there as pictures.
class RaceSkillsSceneTest : public HubTest {
protected:
    RaceSkillsSceneTest() {
        TestFarm::SetAccountLevel(5);
        mHorse = TestFarm::GiveHorse("2005");
        TestFarm::SetGold(1000000);
        Enter();
        EnterChapterRace(kFirstLevel, mHorse->UID);
        Race().OpenRaceScene();
        EXPECT_TRUE(GetDriver().PlayUntil([] { return Race().mCurRaceState == RaceState::RACING; }, kWholeRace));
    }

    void Shot(std::string_view name) {
        if (const char* folder = std::getenv("PADDOCK_SHOTS"))
            Drive(fmt::format("shot {}/{}.png", folder, name));
    }

    /// Lends the player's horse a skill, ready at once, and taps its button.
    void Fire(const char* skill) {
        Mine().mUniqueSkillData = std::make_shared<BattleSkillData>();
        Mine().mUniqueSkillData->Init(skill, Mine());
        Mine().mUniqueSkillData->mCooldownTime = 0;
        Drive("wait 0.1\ntap UniqueSkill");
        EXPECT_EQ(Mine().mUniqueSkillData->mAlreadyTriggerNum, 1) << skill;
    }

    MyHorsePtr mHorse;
};

TEST_F(RaceSkillsSceneTest, TheSkillButtonFiresTricksAndBulletsInARealRace) {
    Drive("until UniqueSkill\nwait 0.5");
    EXPECT_EQ(Mine().mUniqueSkillData->mSkillId, "9101") << "the kind's own skill";
    EXPECT_GT(Mine().mUniqueSkillData->mCooldownTime, 0);
    Shot("skills-button-cooling");
    Drive("tap UniqueSkill");
    EXPECT_EQ(Mine().mUniqueSkillData->mAlreadyTriggerNum, 0) << "not before it is ready";
    Mine().mUniqueSkillData->mCooldownTime = 0;
    Drive("wait 0.8");
    Shot("skills-button-ready");

    // While the field is still together: shards of ice that circle the caster, and a roar.
    Fire("9112");
    Drive("wait 0.4");
    Shot("skills-bullets");
    EXPECT_EQ(Bullets(), 3);
    const auto slowed = [] {
        return std::ranges::count_if(Race().GetAllUnitList(), [](const auto& rival) {
            return !rival->mIsPlayer && rival->GetCurMoveSpeed() < 0.9f * rival->GetCurTargetSpeed();
        });
    };
    Drive("wait 0.4");
    Shot("skills-struck");
    EXPECT_GT(slowed(), 0);
    Fire("9109");
    Drive("wait 2.1");
    Shot("skills-roar");

    Fire("9102");
    Drive("wait 1.2");
    Shot("skills-rewind-trail");
    EXPECT_TRUE(std::ranges::any_of(Race().GetAllUnitList(),
                                    [](const auto& rival) { return !rival->mBackEffectPointList.empty(); }));
    Drive("wait 1");

    Fire("9111");
    Drive("wait 0.45");
    Shot("skills-bees");
    Fire("9110");
    Fire("9113");
    Drive("wait 0.3");
    Shot("skills-mine-and-water");

    Fire("9101");
    const int piece = Mine().mCurTrackId;
    Drive("wait 0.5");
    Shot("skills-blink-cast");
    Drive("wait 0.55");
    Shot("skills-blink-arrival");
    EXPECT_GE(Mine().mCurTrackId, piece + 1);

    Fire("9103");
    const auto target = Mine().mExchangeTarget;
    ASSERT_TRUE(target);
    const int lane = target->mRaceRowId;
    Drive("wait 0.5");
    Shot("skills-swap-pip");
    Drive("wait 0.6");
    Shot("skills-swap-done");
    EXPECT_EQ(Mine().mRaceRowId, lane);

    Fire("9105");
    Drive("wait 0.6");
    Shot("skills-transformation");
    EXPECT_TRUE(Mine().mIsHenshin);

    EXPECT_TRUE(GetDriver().PlayUntil([] { return Race().mCurRaceState == RaceState::FINISH; }, kWholeRace));
    TakeErrors();
}

// Talents that fire in the same moment rise one after another, a talent that fires again while its name is up is
// named once, and the names start above the place badge.
TEST_F(RaceSkillsSceneTest, TalentsFiredTogetherAreNamedOnceEachApartAndClearOfTheBadge) {
    BattleRaceHorseObjectUnit& view = *Race().mCurControllHorse;
    const BattleUnitConfig& parts = *view.mBattleUnitConfig;
    view.ShowTriggerSkill("火箭背包", 1, 1);
    view.ShowTriggerSkill("火箭背包", 1, 1);
    view.ShowTriggerSkill("喘口气", 1, 1);
    Drive("wait 0.6");
    Shot("talents-together");

    std::vector<const Node*> shown;
    for (const Ref<Node>& label : parts.mHorseCanvasComponent->mSkillEffectObject)
        if (label->IsActive())
            shown.push_back(&*label);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0]->GetBelow<Text>()->GetText(), shown[1]->GetBelow<Text>()->GetText());
    const float labelHeight = shown[0]->GetBelow<Image>()->GetNode().Size().y;
    EXPECT_GE(std::abs(shown[0]->LocalPosition().y - shown[1]->LocalPosition().y), labelHeight);

    // In the canvas's units: the lowest a name starts, and the top of the badge.
    const Node& names = *shown[0]->Parent();
    const Node& badge = parts.mCanvasGroupRankGroupObject->GetNode();
    const float badgeTop =
        badge.LocalPosition().y + badge.Scale().y * parts.mImagePlayerRankBack->GetNode().Size().y / 2;
    EXPECT_GT(names.LocalPosition().y - names.Scale().y * labelHeight / 2, badgeTop);
}

/// Where each runner's talent names are seen now, one box for each name, icon and words together.
std::vector<std::pair<int, Rect>> ShownTalentNames() {
    std::vector<std::pair<int, Rect>> shown;
    for (int runner = 0; runner < std::ssize(Race().mRaceHorseList); ++runner) {
        const BattleUnitConfig& parts = *Race().mRaceHorseList[runner]->mBattleUnitConfig;
        for (const Ref<Node>& label : parts.mHorseCanvasComponent->mSkillEffectObject) {
            if (!label->IsShown() || label->Get<Group>()->Alpha() == 0)
                continue;
            const Rect icon = label->GetBelow<Image>()->GetNode().WorldRect();
            const Rect words = label->GetBelow<Text>()->GetNode().WorldRect();
            shown.emplace_back(runner, icon.Including(words.min).Including(words.max));
        }
    }
    return shown;
}

/// Each runner fires a talent, a different one in each round; the longest names are those that were cut at the edge.
void NameATalentOfEachRunner(int round) {
    const char* names[] = {"乘胜追击", "直来直去", "后来居上", "不甘人后", "黑白迷踪"};
    for (int runner = 0; runner < std::ssize(Race().mRaceHorseList); ++runner)
        Race().mRaceHorseList[runner]->ShowTriggerSkill(names[(runner + round) % std::size(names)], 1, 1);
}

/// What no runner's talent name may lie over: each runner's place disc while it shows, and the gate's 起点 mast.
std::vector<Rect> Marks() {
    std::vector<Rect> marks;
    for (const auto& view : Race().mRaceHorseList) {
        const BattleUnitConfig& parts = *view->mBattleUnitConfig;
        if (parts.mCanvasGroupRankGroupObject->Alpha() == 0)
            continue;
        for (const Ref<Image>& disc : {parts.mImagePlayerRankBack, parts.mImageOtherRankBack}) {
            if (disc->GetNode().IsShown())
                marks.push_back(disc->GetNode().WorldRect());
        }
    }
    const Ref<Node> mast = Race().mRaceComponent->mStartPointObject->FindBelow("Mast");
    if (mast && mast->IsShown())
        marks.push_back(mast->Get<SpriteRenderer>()->Bounds());
    return marks;
}

// Runners side by side whose talents fire in the same moments, over and over as the field spreads out: one runner's
// names never lie over another's, and the player's own stay where they rise wherever that is clear of the discs.
TEST_F(RaceSkillsSceneTest, TheNamesOfRunnersSideBySideStayApart) {
    int overlaps = 0;
    int ownMoved = 0;
    for (int round = 0; round < 8; ++round) {
        NameATalentOfEachRunner(round);
        for (int step = 0; step < 24; ++step) {
            Drive("wait 0.1");
            const auto shown = ShownTalentNames();
            const std::vector<Rect> marks = Marks();
            for (const Ref<Node>& label :
                 Race().mCurControllHorse->mBattleUnitConfig->mHorseCanvasComponent->mSkillEffectObject) {
                if (!label->IsShown() || label->LocalPosition().x == 0)
                    continue;
                const float shift = label->LocalPosition().x * label->Parent()->WorldScale().x;
                const Rect icon = label->GetBelow<Image>()->GetNode().WorldRect();
                const Rect words = label->GetBelow<Text>()->GetNode().WorldRect();
                const Rect box = icon.Including(words.min).Including(words.max);
                const Rect home{box.min - Vec2(shift, 0), box.max - Vec2(shift, 0)};
                ownMoved +=
                    std::ranges::none_of(marks, [&](const Rect& mark) { return !home.Intersection(mark).IsEmpty(); });
            }
            for (std::size_t i = 0; i < shown.size(); ++i) {
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    if (shown[i].first != shown[j].first && !shown[i].second.Intersection(shown[j].second).IsEmpty())
                        ++overlaps;
                }
            }
        }
    }
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(ownMoved, 0);
}

/// Two races of the fifty-fifth chapter that start with the field strung out under the gate's mast and out to the
/// screen's left edge, with a talent of every runner firing again and again as the field leaves the gate.
class TalentNamesAtTheGateTest : public HubTest, public testing::WithParamInterface<int> {
protected:
    TalentNamesAtTheGateTest() {
        // A horse of the first chapters is let into the race: what is looked at is where the names go.
        PowerFloor().Value = "1000000";
        Running().InitStaticData();
        TestFarm::SetAccountLevel(5);
        TestFarm::SetChapter(55);
        const MyHorsePtr horse = TestFarm::GiveHorse("2005");
        TestFarm::SetGold(1000000);
        Enter();
        EnterChapterRace(GetParam(), horse->UID);
        Race().OpenRaceScene();
        EXPECT_TRUE(GetDriver().PlayUntil([] { return Race().mCurRaceState == RaceState::RACING; }, kWholeRace));
    }

    ~TalentNamesAtTheGateTest() override {
        PowerFloor().Value = mPowerFloor;
        Running().InitStaticData();
    }

    static Static_Config_t& PowerFloor() {
        const auto& rows = StaticDataInterface::Configs.GetRows();
        return const_cast<Static_Config_t&>(*std::ranges::find(rows, "FightPowerThreshold", &Static_Config_t::Key));
    }

    std::string mPowerFloor = PowerFloor().Value;
};

TEST_P(TalentNamesAtTheGateTest, StayOnTheScreenClearOfTheDiscsAndTheMastAndApart) {
    std::vector<std::string> faults;
    int seen = 0;
    for (int round = 0; round < 6; ++round) {
        NameATalentOfEachRunner(round);
        // Each runner names one talent at a time, its name up for two seconds.
        for (int step = 0; step < 24; ++step) {
            Drive("wait 0.1");
            const Camera& camera = *Camera::Main();
            const std::vector<Rect> marks = Marks();
            const auto shown = ShownTalentNames();
            seen += static_cast<int>(shown.size());
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const auto& [runner, box] = shown[i];
                // A name in sight, even in part, is whole across: neither side edge cuts it.
                const Vec2 low = camera.WorldToScreen({box.min, 0});
                const Vec2 high = camera.WorldToScreen({box.max, 0});
                const bool isInSight = std::max(low.y, high.y) > 0 && std::min(low.y, high.y) < kScreenSize.y;
                if (isInSight && (std::min(low.x, high.x) < 0 || std::max(low.x, high.x) > kScreenSize.x))
                    faults.push_back(fmt::format("runner {}'s name is cut by the screen's edge at x {:.0f} to {:.0f}",
                                                 runner, low.x, high.x));
                // The field moves on a little after the names are placed; a brush at an edge is no cover.
                const auto covers = [&](const Rect& mark) {
                    const Rect both = box.Intersection(mark);
                    return !both.IsEmpty() && both.Size().x > kBrush && both.Size().y > kBrush;
                };
                if (std::ranges::any_of(marks, covers))
                    faults.push_back(fmt::format("runner {}'s name lies over a disc or the mast", runner));
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    if (shown[j].first != runner && !box.Intersection(shown[j].second).IsEmpty())
                        faults.push_back(fmt::format("runners {} and {} share a place", runner, shown[j].first));
                }
            }
            // The names of the first rounds, all up at once.
            const char* folder = std::getenv("PADDOCK_SHOTS");
            if (folder && round < 2 && step == 8)
                Drive(fmt::format("shot {}/talent-names-{}-{}.png", folder, GetParam(), round));
        }
    }
    EXPECT_GT(seen, 100);
    EXPECT_EQ(faults.size(), 0u) << fmt::format("{}", fmt::join(faults | std::views::take(12), "\n"));
}

INSTANTIATE_TEST_SUITE_P(Chapter55, TalentNamesAtTheGateTest, testing::Values(55004, 55005));

} // namespace
} // namespace paddock
