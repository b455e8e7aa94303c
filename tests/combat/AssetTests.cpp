/*
 * Checks what combat assets contain when newly made, how a chosen label turns into an object of a
 * concrete class, and how XML text and asset files are read into such objects. Labels and classes
 * are registered by namespace-scope initialisers before the tests run, in registries shared with
 * the rest of the program. The choosers look up a label there, while the reader goes by the class
 * name in the XML. The last test feeds faulty XML and looks for the file and line in the error.
 */
#include "combat/actions/EventData.h"
#include "combat/assets/AIConfig.h"
#include "combat/assets/PropDataObject.h"
#include "combat/skills/SkillConfig_ActionList.h"
#include "combat/skills/SkillDataObject.h"
#include "combat/skills/SkillExecution.h"
#include "engine/assets/DataAsset.h"
#include "support/CombatTest.h"

namespace paddock::inline Velmo::Combat {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two templates of one place, to show that equal places keep the order of registration.
struct LateConfig : SkillConfigBase {};
struct EarlyConfig : SkillConfigBase {};
// The label registered first has place 9 and the second has place 0, so the order expected of the
// chooser further down comes from these numbers and not from the order of registration. The &&
// makes the second registration depend on the success of the first.
[[maybe_unused]] const bool kOrdered = SkillAttribute::RegisterCast<LateConfig, SkillExecution_ActionList>("后来", 9) &&
                                       SkillAttribute::RegisterCast<EarlyConfig, SkillExecution_ActionList>("先来", 0);

using AssetTest = EngineTest;

TEST_F(AssetTest, NewAssetsStartWithTheirDefaults) {
    SkillDataObject skill;
    EXPECT_EQ(skill.Id, "Unknow");
    EXPECT_EQ(skill.Name, "未设置");
    EXPECT_FALSE(skill.IsShowSkillConfig());
    EXPECT_FALSE(skill.SkillTemplateConfig);
    // The effect object exists even while it is disabled, so its settings can be read without a
    // null check. ASSERT stops the test here, since the next lines dereference it.
    ASSERT_TRUE(skill.mSkillReleaseEffect);
    EXPECT_FALSE(skill.mSkillReleaseEffect->Enable);
    EXPECT_EQ(skill.mSkillReleaseEffect->AutoDestoryTime, 2);

    UnitDataObject unit;
    std::vector<std::pair<AttributeType, int>> attributes;
    for (const AttributeValue& value : unit.mUnitAttributeList)
        attributes.emplace_back(value.AttributeType, value.Value);
    // ElementsAre compares the order as well as the values, so rearranging the default attributes
    // fails here too.
    EXPECT_THAT(attributes,
                ElementsAre(std::pair{AttributeType::MaxHPBase, 100}, std::pair{AttributeType::AttackPowerBase, 10},
                            std::pair{AttributeType::MoveSpeedBase, 5}, std::pair{AttributeType::AttackSpeedBase, 10},
                            std::pair{AttributeType::CritProbabilityBase, 5},
                            std::pair{AttributeType::CritMultiplierBase, 50}));
    EXPECT_FALSE(unit.AIData.Enable);

    BuffDataObject buff;
    EXPECT_EQ(buff.DefaultContinueTime, -1);
    EXPECT_EQ(buff.MaxHeapCount, 5);
    // A list added through a buff gets its reason from the buff, while its other members keep the
    // defaults checked here.
    buff.AddEventData();
    ASSERT_EQ(buff.EventDataList.size(), 1u);
    const EventData& list = *buff.EventDataList.front();
    EXPECT_EQ(list.mReason, ActionExcutionReason::Buff);
    EXPECT_TRUE(list.IsEventTrigger);
    EXPECT_EQ(list.ExecInterval, 1);
    EXPECT_EQ(list.ActionTypeName, "(添加动作)");

    // No label has been chosen, so Add leaves the list empty instead of throwing.
    buff.Add();
    EXPECT_TRUE(buff.BuffExpandAbilityList.empty());
}

/// The game has no expand ability of its own, so a test brings one.
struct Thorns : BuffExpandAbilityConfigBase {
    int mDamage = 0;
    // Describing mDamage under its own name lets the reader fill it from the XML attribute of that
    // name. Without this the value 7 in the next test would have no member to go to.
    DESCRIBE(Thorns, BuffExpandAbilityConfigBase, mDamage)
};
// The class needs both registrations: this one lets the reader find it by the element name Thorns,
// and the label lets TypeSelect and Add offer it.
REGISTER_CLASS(Thorns)
[[maybe_unused]] const bool kThorns = BuffAttribute::Register<Thorns>("荆棘", 1);

TEST_F(AssetTest, ExpandAbilitiesAreChosenByLabelAndReadAsTheirOwnClass) {
    EXPECT_THAT(BuffDataObject::TypeSelect(), ElementsAre("荆棘"));
    BuffDataObject buff;
    buff.TypeName = "荆棘";
    buff.Add();
    ASSERT_EQ(buff.BuffExpandAbilityList.size(), 1u);
    EXPECT_TRUE(dynamic_cast<Thorns*>(buff.BuffExpandAbilityList.front().get()));
    // Adding puts the prompt back in the chooser, so a label has to be set again before another
    // ability is added.
    EXPECT_EQ(buff.TypeName, "(添加Buff)");

    BuffDataObject read;
    // The element name decides the class to be made. One attribute belongs to Thorns and the other
    // to its base, so the read has to fill both levels of the hierarchy.
    ReadRecord(XmlElement::Parse("<BuffDataObject><BuffExpandAbilityList><Thorns mTriggerIntervalTime=\"2\" "
                                 "mDamage=\"7\"/></BuffExpandAbilityList></BuffDataObject>",
                                 "test.xml"),
               InstanceOf(read));
    const auto* thorns = dynamic_cast<const Thorns*>(read.BuffExpandAbilityList.at(0).get());
    ASSERT_TRUE(thorns);
    EXPECT_EQ(thorns->mDamage, 7);
    EXPECT_EQ(thorns->mTriggerIntervalTime, 2);
}

TEST_F(AssetTest, ChoosingATemplateMakesOneAndChoosingItAgainKeepsIt) {
    // Filtering keeps the relative order of the labels that stay, so the expected sequence still
    // tests the sorting by place.
    std::vector<std::string> labels = SkillDataObject::SkillTypeSelect();
    // Other tests of this program register templates of their own.
    std::erase_if(labels, [](const std::string& label) {
        return label != "先来" && label != "自定义通用技能" && label != "后来";
    });
    EXPECT_THAT(labels, ElementsAre("先来", "自定义通用技能", "后来"));

    SkillDataObject skill;
    skill.SkillTypeName = "自定义通用技能";
    skill.CreateSkillConfig();
    auto* made = dynamic_cast<SkillConfig_ActionList*>(skill.SkillTemplateConfig.get());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->InfoLabel, "通用技能：执行动作列表");
    EXPECT_TRUE(made->mEventData.ActionList.empty());
    // An action is added as a mark on the object. The same pointer and a list of one after the
    // second CreateSkillConfig show that the template was neither replaced nor reset.
    made->mEventData.ActionTypeName = "添加标签";
    made->mEventData.AddAction();
    skill.CreateSkillConfig();
    EXPECT_EQ(skill.SkillTemplateConfig.get(), made);
    EXPECT_EQ(made->mEventData.ActionList.size(), 1u);

    skill.SkillTypeName = "后来";
    // A different label replaces the template. The pointer made refers to the old object and must
    // not be used from here on.
    skill.CreateSkillConfig();
    EXPECT_TRUE(dynamic_cast<LateConfig*>(skill.SkillTemplateConfig.get()));
    skill.SkillTypeName = "没有";
    // An unknown label throws before the present template is touched, so a mistaken choice loses
    // no data.
    EXPECT_THROW(skill.CreateSkillConfig(), std::invalid_argument);
    EXPECT_TRUE(dynamic_cast<LateConfig*>(skill.SkillTemplateConfig.get()));
}

TEST_F(AssetTest, TheActionChooserAddsActionsOfTheListsReason) {
    EXPECT_THAT(EventData::ActionTypeSelect(), ElementsAre("添加标签", "跳转标签", "等待时间", "延迟时间"));
    EventData list(ActionExcutionReason::SkillRelease);
    // The chooser still shows its prompt, for which AddAction does nothing.
    list.AddAction();
    EXPECT_TRUE(list.ActionList.empty());
    list.ActionTypeName = "延迟时间";
    list.AddAction();
    ASSERT_EQ(list.ActionList.size(), 1u);
    // The reference names the object that the cast below changes, so the label read through it
    // shows the new delay of 1.5. The list's reason has reached both the action and its
    // mExcutorUnit.
    const ActionBase& delay = *list.ActionList.front();
    EXPECT_EQ(delay.mReason, ActionExcutionReason::SkillRelease);
    EXPECT_EQ(delay.mExcutorUnit->mReason, ActionExcutionReason::SkillRelease);
    EXPECT_EQ(delay.ActionType(), 2);
    EXPECT_EQ(list.ActionTypeName, "(添加动作)");
    static_cast<ActionDelayTime&>(*list.ActionList.front()).DelayTime = 1.5f;
    EXPECT_EQ(delay.Label(), "延迟时间：[1.5]秒");

    // The wait takes no reason, so it cannot join a list this way.
    list.ActionTypeName = "等待时间";
    EXPECT_THROW(list.AddAction(), std::invalid_argument);
    // The refused action leaves the list at its one earlier entry.
    EXPECT_EQ(list.ActionList.size(), 1u);
    EXPECT_EQ(Action_WaitTime().ActionType(), 1);
}

// Follows one unit file down through its attack, AI, skill, the skill's actions and its buff, then
// reads a prop. The casts matter most: they show that members held by base pointers were made as
// their concrete classes. The numbers are those in the asset files, so the two must change
// together.
TEST_F(AssetTest, EveryKindOfAssetIsReadFromItsFileWithItsConcreteMembers) {
    const auto unit = LoadData<UnitDataObject>("Combat/Unit/Unit_Footman");
    EXPECT_EQ(unit->Id, "Footman");
    EXPECT_EQ(unit->UnitModeScale, 1.2f);
    EXPECT_EQ(unit->mUnitAttributeList.front().Value, 120);
    ASSERT_TRUE(unit->DefaultNormalAttack);
    EXPECT_EQ(unit->DefaultNormalAttack->Id, "Jab");
    EXPECT_TRUE(unit->AIData.Enable);
    EXPECT_EQ(unit->AIData.FrobidType, StatusType::TurnAroundForbid);
    ASSERT_EQ(unit->AIData.AIBehaviorConfigList.size(), 2u);
    const AIBehaviorConfig& release = unit->AIData.AIBehaviorConfigList[0];
    ASSERT_EQ(release.AIConditionList.size(), 2u);
    EXPECT_EQ(release.AIConditionList[0]->AIConditionType(), AIConditionType::TargetNull);
    const auto* near = dynamic_cast<const AICondition_TargetDist*>(release.AIConditionList[1].get());
    ASSERT_TRUE(near);
    // The limit is inclusive: a distance of 2 still meets the condition and 2.01 does not.
    EXPECT_TRUE(near->IsTrue(2) && !near->IsTrue(2.01f));
    EXPECT_TRUE(dynamic_cast<const BehaviorNormal*>(unit->AIData.AIBehaviorConfigList[1].BehaviorBase.get()));

    ASSERT_EQ(unit->SkillList.size(), 1u);
    const SkillDataObject& slash = *unit->SkillList.front();
    EXPECT_EQ(slash.ColdTime, 3);
    EXPECT_TRUE(slash.mSkillReleaseEffect->Enable && slash.mSkillReleaseEffect->IsAttachUnit);
    EXPECT_EQ(slash.mSkillReleaseEffect->ViewPointType, ViewPointType::WeaponBind);
    const auto* actions = dynamic_cast<const SkillConfig_ActionList*>(slash.SkillTemplateConfig.get());
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->mEventData.mReason, ActionExcutionReason::SkillRelease);
    std::vector<int> kinds;
    for (const auto& action : actions->mEventData.ActionList)
        kinds.push_back(action->ActionType());
    // A kind does not identify a class. The entry at index 3 has kind 1 and is an ActionGotoTag,
    // yet Action_WaitTime answers 1 as well.
    EXPECT_THAT(kinds, ElementsAre(0, 2, 2, 1, 2, 0));
    EXPECT_EQ(static_cast<const ActionGotoTag&>(*actions->mEventData.ActionList[3]).Tag, "done");
    ASSERT_EQ(slash.ChildBuffs.size(), 1u);

    const BuffDataObject& guard = *slash.ChildBuffs.front();
    // The forbidden states are combined as flags, so one member holds several of them.
    EXPECT_EQ(guard.StatusType, StatusType::MoveForbid | StatusType::BlinkForbid);
    EXPECT_EQ(guard.AttributeModifyList[1].OperatorType, OperatorType::Reduce);
    ASSERT_EQ(guard.EventDataList.size(), 2u);
    EXPECT_EQ(guard.EventDataList[0]->EventTriggerType, EventTriggerType::PostReceiveDamage);
    EXPECT_EQ(guard.EventDataList[1]->EventExecType, EventExecType::Interval);
    // A wait can stand in a list that is read from a file, although AddAction refuses to add one.
    EXPECT_TRUE(dynamic_cast<const Action_WaitTime*>(guard.EventDataList[1]->ActionList.front().get()));

    const auto prop = LoadData<PropDataObject>("Combat/Prop/Prop_Shield");
    EXPECT_EQ(prop->HP, 150);
    EXPECT_EQ(prop->Attack, 1);
    EXPECT_EQ(prop->BuffList.front()->Id, "Guard");
}

TEST_F(AssetTest, ABrokenAssetNamesItsFileAndLine) {
    BuffDataObject buff;
    SkillDataObject skill;
    UnitDataObject unit;
    const std::tuple<const char*, Instance, int> cases[] = {
        {"<BuffDataObject Id=\"x\">\n  <EventDataList>\n    <EventData EventExecType=\"Sometimes\"/>\n"
         "  </EventDataList>\n</BuffDataObject>",
         InstanceOf(buff), 3},
        {"<SkillDataObject Id=\"x\">\n\n  <SkillTemplateConfig class=\"NoSuchTemplate\"/>\n</SkillDataObject>",
         InstanceOf(skill), 3},
        {"<UnitDataObject Id=\"x\">\n  <AIData>\n\n    <AIBehaviorConfigList><AIBehaviorConfig Cheks=\"1\"/>"
         "</AIBehaviorConfigList>\n  </AIData>\n</UnitDataObject>",
         InstanceOf(unit), 4},
    };
    for (const auto& [text, asset, line] : cases) {
        try {
            ReadRecord(XmlElement::Parse(text, "Combat/Broken.xml"), asset);
            // Reached when the read throws nothing. An exception of another type escapes the
            // handler and fails the test by itself.
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fmt::format("Combat/Broken.xml:{}:", line)));
        }
    }
}

} // namespace
} // namespace paddock::inline Velmo::Combat
