// A runner's unique skill: where it comes from, when it is fired, and the blows that skills deal.

#include "StaticData/StaticDataInterface.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/skills/BattleSkillExecution.h"
#include "battle/units/BattleSkillData.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/Utils.h"
#include "framework/resources/ResourceManager.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/RaceScene.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

constexpr float kBubbleSeconds = 1.5f;
/// How near a rival must be for a dash to be worth stealing.
constexpr float kTheftRange = 6;

RaceManager& Race() {
    return RaceManager::Instance();
}

// In the skill data both an empty text and "0" mean that there is no template.
bool NamesTemplate(const std::string& config) {
    return !config.empty() && config != "0";
}

} // namespace

// A species without a skill leaves mUniqueSkillData null, which is why its users test it first.
// mRaceHorseInfo must be set before this is called.
void BattleRaceHorseObjectData::InitUniqueSkill() {
    const std::string& skillId = SpeciesOf(mRaceHorseInfo->ID)->SuperSkill;
    Log::Debug("InitUniqueSkill skillId === {}", skillId);
    if (skillId.empty() || skillId == "0")
        return;
    const auto skill = std::make_shared<BattleSkillData>();
    skill->Init(skillId, *this);
    skill->mLevel = 1;
    mUniqueSkillData = skill;
}

// Fires the skill by one of two routes: a configured template becomes an execution that runs on by
// itself, and without one the effect type picks a trick in RunTrick. The player and
// UpdateThinkUseUniqueSkill share this path, so CanUse is tested here as well.
void BattleRaceHorseObjectData::UseUniqueSkill() {
    if (!mUniqueSkillData)
        return;
    BattleSkillData& skill = *mUniqueSkillData;
    // The tip only explains the refusal; it is CanUse below that stops the skill.
    if (skill.IsNotHaveCanUseNum())
        DialogManager::ShowTip("技能已达到使用次数上限");
    if (!skill.CanUse())
        return;

    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->ShowCommonStatusBubble(HorseStatusType::HAPPY, kBubbleSeconds, 1);
    skill.DealCommonEffect(true);
    // The cooldown starts before the effect is known to find anyone. A swap with nobody in front,
    // for example, still costs the use.
    skill.CoolDown();
    if (NamesTemplate(skill.mSkillData->SkillConfig)) {
        const std::shared_ptr<BattleSkillExecution> cast = skill.CreateExecution();
        // The direction is the heading at the moment of firing; it is handed over as a value.
        cast->SetParameter({{"MoveDir", mCurFaceAngle}});
        cast->mCreater = this;
        AddBattleExecution(cast);
        return;
    }
    RunTrick(Utils::IntParseByString(skill.mSkillData->EffectType));
}

// A type without a case here does nothing. Blink, swap and roar only start a timer, which UpdateAI
// counts down through their update methods; the others act at once or begin loading.
void BattleRaceHorseObjectData::RunTrick(int effectType) {
    switch (static_cast<SkillEffectType>(effectType)) {
    case SkillEffectType::BLINK:
        return StartBlink();
    case SkillEffectType::BACK_IN_TIME:
        return RewindRivals();
    case SkillEffectType::EXCHANGE:
        return StartExchange();
    case SkillEffectType::ABSORB:
        return StealDashes();
    case SkillEffectType::ROCKET:
        mIsRcoket = true;
        return ShowOn("XingChenSkillAppear", 1, 1);
    case SkillEffectType::RADISH:
        mIsRadish = true;
        return ShowOn("XingChenSkillAppear", 1, 1);
    case SkillEffectType::HENSHIN_CHESS:
    case SkillEffectType::HENSHIN_MASAIKE:
        // Both looks share one method, so the type is passed on to let it choose the set of
        // pieces.
        return Henshin(effectType);
    case SkillEffectType::TIGER_GROWL:
        return StartTigerGrowl();
    default:
        return;
    }
}

// The player's runner never fires by itself; the others do so in the first frame in which the
// skill is worth it.
void BattleRaceHorseObjectData::UpdateThinkUseUniqueSkill() {
    if (!mIsPlayer && IsWorthUsingUniqueSkill())
        UseUniqueSkill();
}

// Beyond being ready, two effects need a fitting moment: a swap needs somebody ahead, and a dash
// theft needs a rival in range that has a dash to lose. Everything else is used as soon as it can
// be.
bool BattleRaceHorseObjectData::IsWorthUsingUniqueSkill() const {
    if (!mUniqueSkillData || !mUniqueSkillData->CanUse())
        return false;
    const SkillEffectType effect = mUniqueSkillData->GetEffectType();
    // A swap from the front would give the lead away.
    if (effect == SkillEffectType::EXCHANGE)
        return mCurRank != 1;
    if (effect == SkillEffectType::ABSORB) {
        return std::ranges::any_of(Race().GetHorseInRangeExpectAppoint(*this, kTheftRange),
                                   [](const RaceManager::RunnerPtr& rival) { return rival->IsHaveDashEffect(); });
    }
    return true;
}

// The damage is a share of the present speed, not an amount. A blow of 0.4 at speed 10 takes off 4
// and leaves 6, and UpdateMoveSpeed then brings the runner back towards its target speed.
void BattleRaceHorseObjectData::Onhurt(const BattleHurtData& hit) {
    Log::Debug("Onhurt Onhurt {}", hit.mDamage);
    ChangeCurMoveSpeed(-GetCurMoveSpeed() * hit.mDamage);
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->ShowCommonStatusBubble(HorseStatusType::ANGRY, kBubbleSeconds, 1);
}

// The name is taken by value because the coroutine may be suspended while the template loads, when
// a caller's temporary string would be gone. Gives null if the template or the display is missing.
Task<Ref<Node>> BattleRaceHorseObjectData::CreateObject(std::string name) {
    const auto original = co_await ResourceManager::LoadResourceAsync<Template>(kEffectFolder + name + ".xml");
    // Tested only after the wait, since the display may have vanished in the meantime.
    if (!original || !mBattleHorseObjectUnit || !mBattleHorseObjectUnit->mHorseSkeletonAnimList.front())
        co_return nullptr;
    const Ref<Node> beside = mBattleHorseObjectUnit->mHorseSkeletonAnimList.front()->GetNode().Parent();
    const Ref<Node> object = Instantiate(original->Root(), beside);
    object->SetLocalPosition({});
    object->SetScale(1);
    co_return object;
}

// Hangs the effect on the runner's body, so that it moves along; ShowAt leaves one on the ground
// instead. Nothing is shown for a runner without a display.
void BattleRaceHorseObjectData::ShowOn(const std::string& name, float scale, float lifetime) const {
    const Ref<RaceScene> scene = Race().Scene();
    if (!scene || !mBattleHorseObjectUnit || !mBattleHorseObjectUnit->mObj)
        return;
    const Ref<Node> body = mBattleHorseObjectUnit->mObj;
    ResourceManager::LoadResourceAsync<Template>(
        kEffectFolder + name + ".xml", [scene, body, scale, lifetime](const std::shared_ptr<const Template>& original) {
            // The scene or the body may be gone by the time the template has loaded, so both are
            // tested again.
            if (!original || !scene || !body)
                return;
            const auto effect = scene->CreateEffectUnit(original->Root(), 0, scale, body);
            effect->mIsUseLocation = true;
            effect->Data().SetPos({0, 0, -1});
            effect->Data().mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
            effect->Data().mNeedDisappearTime = lifetime;
            scene->AddBattleUnit(effect);
            // An update of zero seconds runs the effect once without using up any of its lifetime.
            effect->BattleUpdate(0);
        });
}

// For marks that belong to a place: the effect lies in the bottom layer and stays there while the
// runner goes on.
void BattleRaceHorseObjectData::ShowAt(const std::string& name, Vec2 position, float lifetime, float heading) const {
    if (const Ref<RaceScene> scene = Race().Scene()) {
        scene->PlayEffect(name, [=](BattleEffectObjectData& effect) {
            effect.SetPosWithOutZ(position);
            effect.mNeedDisappearTime = lifetime;
            effect.mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
            effect.mBattleBaseObjectUnit->SetRotation(heading);
        });
    }
}

} // namespace paddock
