/*
 * Checks skill assets in two ways: by their fields, against what a race or a dodge game needs, and
 * through CheckSkillAssets, which must pass the shipped ones and name a damaged one. Template
 * loads an asset by its id and hands back its config, on which the field tests build, and
 * ExpectDrawn follows bullets down to their children. Another test makes the effect objects for
 * real, and the last rewrites the text of one asset and runs the check while the replacement is in
 * place.
 */
#include <gmock/gmock.h>

#include "battle/objects/BattleEffectObject.h"
#include "battle/skills/SkillAssetCheck.h"
#include "battle/skills/SkillConfig_Common.h"
#include "combat/skills/SkillDataObject.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/ReplacedAsset.h"

namespace paddock {
namespace {

// Each id is also the end of an asset's name: "BeeShoot" is read from
// Common/Data/Skill/Skill_BeeShoot.
const char* const kRaceSkills[] = {"DiLeiShu", "BeeShoot", "HBS", "ShuiLingBao"};
const char* const kDodgeSkills[] = {"SmallGameDiHuo", "SmallGameBird",    "SmallGameBird2",
                                    "SmallGameBird3", "SmallGameBubble1", "SmallGameBubble2"};

class SkillAssets : public EngineTest {
protected:
    // Gives null when the skill's template is missing or is not a SkillConfig_Common, which the
    // field tests assert on first. The returned pointer shares ownership, so the config stays
    // alive after the local skill is gone.
    static std::shared_ptr<SkillConfig_Common> Template(std::string_view id) {
        const auto skill = LoadData<SkillDataObject>(fmt::format("Common/Data/Skill/Skill_{}", id));
        EXPECT_EQ(skill->Id, id);
        EXPECT_NE(skill->Description, "技能描述未设置") << id;
        return std::dynamic_pointer_cast<SkillConfig_Common>(skill->SkillTemplateConfig);
    }

    /// A record must name its own objects, since children get a template without defaults.
    static void ExpectDrawn(const CommonBulletConfig& bullet, std::string_view id) {
        for (const std::string& name : {bullet.mBulletRes, bullet.mBoomRes}) {
            EXPECT_FALSE(name.empty()) << id;
            EXPECT_TRUE(Assets::Get().Find(kEffectFolder + name, ".xml")) << id << " " << name;
        }
        // Children are held to the same rule at every depth, and a bullet without any ends the
        // descent.
        for (const CommonBulletConfig& child : bullet.mBullets)
            ExpectDrawn(child, id);
    }
};

TEST_F(SkillAssets, RaceSkillsSlowRivalsWithoutStoppingThem) {
    for (const char* id : kRaceSkills) {
        const auto config = Template(id);
        ASSERT_TRUE(config) << id;
        const SkillConfig_Common& kind = *config;
        // typeid on a reference gives the type of the object itself, so a class derived from
        // SkillConfig_Common fails here although the cast lets it through.
        EXPECT_EQ(typeid(kind), typeid(SkillConfig_Common)) << id;
        EXPECT_GT(config->mDefaultDamageRate, 0) << id;
        EXPECT_LT(config->mDefaultDamageRate, 0.5f) << id;
        EXPECT_EQ(config->mEffectTargetType, EffectTargetType::RaceExpectCreater) << id;
        EXPECT_FALSE(config->mIsBulletPosWithEnemy || config->mIsBulletMoveTargetPosWithCreater) << id;
        ASSERT_FALSE(config->mBullets.empty()) << id;
        for (const CommonBulletConfig& bullet : config->mBullets) {
            EXPECT_FALSE(bullet.mIsAppointTargetEnemy) << id;
            ExpectDrawn(bullet, id);
        }
    }
}

TEST_F(SkillAssets, DodgeVolleysNeedNoCaster) {
    for (const char* id : kDodgeSkills) {
        const auto config = Template(id);
        ASSERT_TRUE(config) << id;
        const SkillConfig_Common& kind = *config;
        EXPECT_EQ(typeid(kind), typeid(SkillConfig_SmallGame)) << id;
        EXPECT_EQ(config->mEffectTargetType, EffectTargetType::SmallGameAll) << id;
        EXPECT_FALSE(config->mIsStartWithCreater || config->mIsBulletPosWithEnemy || config->mIsBulletPosWithTrack ||
                     config->mIsBulletMoveTargetPosWithCreater || config->mIsChangeAnim || config->mIsTalk)
            << id;
        EXPECT_EQ(config->mDefaultBulletScale, -1) << id;
        EXPECT_EQ(config->mDefaultBoomScale, -1) << id;
        if (config->mIsOtherRes)
            EXPECT_TRUE(Assets::Get().Find(kEffectFolder + config->mOtherRes, ".xml")) << id;
        if (!config->mSound.empty())
            EXPECT_TRUE(SoundClip::Load(config->mSound)) << id;
        // Must stop the test rather than just note the failure, since the next line takes the
        // first bullet without looking. The test that makes the objects counts on it too.
        ASSERT_EQ(config->mBullets.size(), 1) << id;
        const CommonBulletConfig& bullet = config->mBullets[0];
        EXPECT_FALSE(bullet.mIsSurroundMode || bullet.mIsAppointTargetEnemy) << id;
        EXPECT_EQ(bullet.mBulletRes.empty(), false) << id;
        EXPECT_TRUE(Assets::Get().Find(kEffectFolder + bullet.mBulletRes, ".xml")) << id;
    }
    // Birds from the top row swoop down.
    EXPECT_EQ(Template("SmallGameBird")->mDefaultBulletMoveDir, 270);
    EXPECT_EQ(Template("SmallGameBird2")->mDefaultBulletMoveDir, 270);
}

TEST_F(SkillAssets, EveryBulletsObjectCanBeMade) {
    for (const char* id : kRaceSkills) {
        const auto config = Template(id);
        for (const CommonBulletConfig& bullet : config->mBullets) {
            // Making the object shows that its file can be built, which finding the file does not;
            // it is destroyed at once.
            Instantiate(kEffectFolder + bullet.mBulletRes)->Destroy();
            Instantiate(kEffectFolder + bullet.mBoomRes)->Destroy();
        }
    }
    for (const char* id : kDodgeSkills) {
        const auto config = Template(id);
        Instantiate(kEffectFolder + config->mBullets[0].mBulletRes)->Destroy();
        if (config->mIsOtherRes)
            Instantiate(kEffectFolder + config->mOtherRes)->Destroy();
    }
}

TEST_F(SkillAssets, TheShippedOnesCanAllBeCast) {
    EXPECT_THAT(CheckSkillAssets(), testing::IsEmpty());
}

/// The ground fire of the dodge games with the text from `from` to `through` replaced, and what the check must say.
struct Damage {
    std::string what;
    std::string from;
    std::string through;
    std::string to;
    std::string finding;
};

TEST_F(SkillAssets, ADamagedOneIsNamedByItsFileBeforePlay) {
    constexpr std::string_view kAsset = "Common/Data/Skill/Skill_SmallGameDiHuo";
    const std::string shipped = Assets::Get().Read(kAsset, ".xml");
    const Damage damages[] = {
        {"template left out", "<SkillTemplateConfig", "</SkillTemplateConfig>", "",
         "Common/Data/Skill/Skill_SmallGameDiHuo.xml: has no template to cast"},
        {"template misspelt", "SkillConfig_SmallGame", "", "SkillConfig_SmalGame",
         "Skill_SmallGameDiHuo.xml:4: there is no class SkillConfig_SmalGame"},
        {"cut short", "</mBullets>", "</SkillDataObject>", "", "Skill_SmallGameDiHuo.xml:"},
        {"renamed", "Id=\"SmallGameDiHuo\"", "", "Id=\"DiHuo\"", "calls its skill \"DiHuo\""},
        {"not a skill", "<SkillDataObject ", "", "<BuffDataObject ", "Skill_SmallGameDiHuo.xml"},
    };
    for (const Damage& damage : damages) {
        std::string text = shipped;
        // With `through` empty the stretch is `from` alone: Id="SmallGameDiHuo" has 19 characters
        // and gives way to the 10 of Id="DiHuo", so the text shrinks by 9. Otherwise it runs to
        // the end of the first `through`, as when the whole template element is taken out.
        const size_t from = text.find(damage.from);
        const size_t through =
            damage.through.empty() ? from + damage.from.size() : text.find(damage.through) + damage.through.size();
        ASSERT_LT(through, text.size()) << damage.what;
        text.replace(from, through - from, damage.to);
        // Lives until the end of the round, so it is in place while the check runs and gone before
        // the next damage. The single matcher also demands that no other asset be complained of.
        const ReplacedAsset damaged(kAsset, text);
        EXPECT_THAT(CheckSkillAssets(), testing::ElementsAre(testing::HasSubstr(damage.finding))) << damage.what;
    }
}

} // namespace
} // namespace paddock
