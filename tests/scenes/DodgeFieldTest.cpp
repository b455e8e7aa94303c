#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include <unistd.h>

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/bullets/CommonBulletConfig.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/objects/Heading.h"
#include "engine/core/Random.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/Constant.h"
#include "framework/ScenePause.h"
#include "framework/helpers/EngineHelper.h"
#include "scenes/adventures/DodgeHorse.h"
#include "scenes/adventures/SmallGameManager.h"
#include "scenes/adventures/SmallGameScene.h"
#include "support/HubTest.h"

namespace paddock {
namespace {

constexpr const char* kDodgeAssets[] = {
    "Common/Data/Skill/Skill_SmallGameDiHuo",   "Common/Data/Skill/Skill_SmallGameBird",
    "Common/Data/Skill/Skill_SmallGameBird2",   "Common/Data/Skill/Skill_SmallGameBird3",
    "Common/Data/Skill/Skill_SmallGameBubble1", "Common/Data/Skill/Skill_SmallGameBubble2"};
constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4, 5, 6};
/// The hearts of the highest band, the hardest for a horse that stands still.
constexpr int kMostHeartsLevel = 25;

SmallGameManager& Game() {
    return SmallGameManager::Instance();
}

/// Something on its way that the player has been shown: where it will be, and when it can strike.
struct Threat {
    Vec2 at{};
    Vec2 velocity{};
    float radius = 0;
    /// Seconds until it strikes (a fire or a bubble) or starts to fly (a bird).
    float in = 0;
    /// Seconds it flies for; none for what strikes once where it stands.
    float flight = 0;
};

/// A player who reads the warnings: it takes in what has been shown for as long as a person needs to see it, and
/// walks to the nearest place that none of it will reach, or stands where it is while that is safe. It uses neither
/// the burst nor the shield.
class Dodger {
public:
    void Frame(BattleSmallGameHorseObjectData& horse, float time) {
        See(time);
        mSincePlan += time;
        if (mSincePlan >= kPlanEvery) {
            mSincePlan = 0;
            Plan(horse);
        }
        const Vec2 at(horse.mPos);
        if (PlanarDistance(at, mTarget) < 0.05f) {
            horse.EndMove();
            return;
        }
        // The stick's angle points from its knob back to the middle.
        horse.StartMove(HeadingTo(at, mTarget) - 180);
    }

private:
    static constexpr float kReaction = 0.4f;
    static constexpr float kPlanEvery = 0.1f;
    static constexpr float kSpeed = 2;
    static constexpr float kMargin = 0.15f;
    static constexpr float kLookAhead = 3;
    static constexpr float kTimeStep = 0.05f;

    /// Counts how long each projectile's warning, or the projectile itself, has been in sight.
    void See(float time) {
        std::vector<Vec2> marks;
        for (const auto& object : Game().mBattleObjectList) {
            const auto* effect = dynamic_cast<const BattleEffectObjectData*>(object.get());
            if (effect && effect->mIsActive && effect->mAppearDelayTimer <= 0 &&
                effect->mBattleObjectHierarchyType == BattleObjectHierarchyType::BOTTOM_LAYER)
                marks.emplace_back(effect->mPos);
        }
        for (const auto& object : Game().mBattleObjectList) {
            const auto* bullet = dynamic_cast<const BattleBulletObjectData*>(object.get());
            if (!bullet || !bullet->mIsActive)
                continue;
            const Vec2 at(bullet->mPos);
            const bool isMarked = std::ranges::any_of(marks, [&](Vec2 mark) { return Near(mark, at, 0.01f); });
            const bool isInSight = bullet->mAppearDelayTimer <= 0 && std::abs(at.x) < 7 && std::abs(at.y) < 11;
            if (isMarked || isInSight || mSeen.contains(bullet->mUniqueKey))
                mSeen[bullet->mUniqueKey] += time;
        }
    }

    std::vector<Threat> Threats() const {
        std::vector<Threat> threats;
        for (const auto& object : Game().mBattleObjectList) {
            const auto* bullet = dynamic_cast<const BattleBulletObjectData*>(object.get());
            if (!bullet || !bullet->mIsActive)
                continue;
            const auto seen = mSeen.find(bullet->mUniqueKey);
            if (seen == mSeen.end() || seen->second < kReaction)
                continue;
            const CommonBulletConfig& config = bullet->Config();
            Threat threat{.at = Vec2(bullet->mPos), .radius = config.mCollisionRange + kMargin};
            threat.in = std::max(bullet->mAppearDelayTimer, 0.0f);
            if (config.mBulletDamageType == BulletDamageType::Delay) {
                if (bullet->mIsAlreadyDelayDamage)
                    continue;
                threat.in += config.mDelayDamageTime - bullet->mDelayDamageTimer;
            } else {
                threat.velocity = StepAlong(bullet->MoveDir(), bullet->MoveSpeed());
                threat.flight = config.mDurationTime - bullet->mBattleBulletTimer;
            }
            threats.push_back(threat);
        }
        return threats;
    }

    static bool Near(Vec2 a, Vec2 b, float distance) { return PlanarDistance(a, b) < distance; }

    /// How many of the threats strike a horse that walks straight from `from` to `to` and stays there.
    static int Strikes(Vec2 from, Vec2 to, const std::vector<Threat>& threats) {
        const Vec2 way = to - from;
        const float length = PlanarDistance(from, to);
        const auto where = [&](float t) {
            return length == 0 ? from : from + way * (std::min(kSpeed * t, length) / length);
        };
        int strikes = 0;
        for (const Threat& threat : threats) {
            if (threat.flight == 0) {
                strikes += Near(where(threat.in), threat.at, threat.radius) ? 1 : 0;
                continue;
            }
            const float end = std::min(threat.in + threat.flight, kLookAhead);
            for (int step = 0; threat.in + kTimeStep * static_cast<float>(step) <= end; ++step) {
                const float flown = kTimeStep * static_cast<float>(step);
                if (Near(where(threat.in + flown), threat.at + threat.velocity * flown, threat.radius)) {
                    ++strikes;
                    break;
                }
            }
        }
        return strikes;
    }

    void Plan(const BattleSmallGameHorseObjectData& horse) {
        const std::vector<Threat> threats = Threats();
        const Vec2 from(horse.mPos);
        // Room to move matters more than a short walk: a horse against the fence has half the ways out.
        const auto cramped = [](Vec2 to) {
            const float room = std::min({to.x - Game().mLeftBound, Game().mRightBound - to.x, to.y - Game().mDownBound,
                                         Game().mUpBound - to.y});
            return std::max(0.0f, 1.5f - room);
        };
        const auto cost = [&](Vec2 to) {
            return 1000.0f * static_cast<float>(Strikes(from, to, threats)) + PlanarDistance(from, to) + cramped(to);
        };
        std::vector<Vec2> places{from, mTarget};
        for (const float radius : {0.4f, 0.8f, 1.2f, 1.6f, 2.0f, 2.5f, 3.0f, 4.0f})
            for (int i = 0; i < 24; ++i)
                places.push_back(from + StepAlong(static_cast<float>(i) * 15, radius));
        Vec2 best = from;
        float lowest = cost(from);
        for (Vec2 place : places) {
            place.x = std::clamp(place.x, Game().mLeftBound, Game().mRightBound);
            place.y = std::clamp(place.y, Game().mDownBound, Game().mUpBound);
            if (const float c = cost(place); c < lowest - 0.01f) {
                lowest = c;
                best = place;
            }
        }
        mTarget = best;
    }

    std::map<int, float> mSeen;
    Vec2 mTarget{};
    float mSincePlan = kPlanEvery;
};

struct Outcome {
    float seconds = 0;
    int heartsLeft = 0;
};

class DodgeFieldTest : public HubTest, public testing::WithParamInterface<SmallGameType> {
protected:
    DodgeFieldTest() {
        TestFarm::GiveHorse();
        TestFarm::SetAccountLevel(kMostHeartsLevel);
        Enter();
    }

    /// One game from the rules to its end, with the player's horse left alone or steered by a dodger.
    Outcome Play(std::uint64_t seed, bool isSteered) {
        constexpr const char* kIds[] = {"dihuo", "feiniao", "paopao", "huolang", "simian"};
        Game().mCurSmallGameType = GetParam();
        Game().mCurSmallGameId = kIds[static_cast<int>(GetParam()) - 1];
        EngineHelper::LoadSceneAsync(Constant::SmallGameScene, false,
                                     std::vector<std::string>(std::begin(kDodgeAssets), std::end(kDodgeAssets)));
        // The last game stays finished until the new scene starts one.
        EXPECT_TRUE(GetDriver().PlayUntil(
            [] { return Game().mCurSmallGameState == SmallGameState::INIT && Game().mSmallGameHorseList.size() == 4; },
            10));
        Random::Get().Seed(seed);
        SmallGameScene::Instance()->CloseExplain();
        EXPECT_TRUE(GetDriver().PlayUntil([] { return Game().mCurSmallGameState == SmallGameState::PLAY; }, 5));

        BattleSmallGameHorseObjectData& horse = *Game().Player();
        EXPECT_EQ(horse.GetMaxHp(), 5);
        Dodger dodger;
        float last = Game().mSmallGameTotalTimer;
        EXPECT_TRUE(GetDriver().PlayUntil(
            [&] {
                const float now = Game().mSmallGameTotalTimer;
                if (isSteered && horse.mIsActive)
                    dodger.Frame(horse, now - last);
                last = now;
                return Game().mCurSmallGameState == SmallGameState::FINISH;
            },
            100));
        return {.seconds = Game().mSmallGameTotalTimer, .heartsLeft = static_cast<int>(horse.GetCurHp())};
    }
};

// A horse left where it starts is struck out inside a minute; one steered away from every warning lasts the ninety
// seconds and keeps most of its hearts.
TEST_P(DodgeFieldTest, StandingStillLosesAndDodgingLasts) {
    for (const std::uint64_t seed : kSeeds) {
        const Outcome idle = Play(seed, false);
        EXPECT_LT(idle.seconds, 60) << "seed " << seed;
        EXPECT_EQ(idle.heartsLeft, 0) << "seed " << seed;

        const Outcome steered = Play(seed, true);
        EXPECT_GT(steered.seconds, 90) << "seed " << seed;
        EXPECT_GE(steered.heartsLeft, 3) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, DodgeFieldTest,
                         testing::Values(SmallGameType::GAME1, SmallGameType::GAME2, SmallGameType::GAME3,
                                         SmallGameType::GAME4, SmallGameType::GAME5),
                         [](const auto& info) { return "Game" + std::to_string(static_cast<int>(info.param)); });

class DodgeHudTest : public HubTest {
protected:
    DodgeHudTest() {
        TestFarm::GiveHorse();
        Enter();
        Game().mCurSmallGameType = SmallGameType::GAME2;
        Game().mCurSmallGameId = "feiniao";
        EngineHelper::LoadSceneAsync(Constant::SmallGameScene, false,
                                     std::vector<std::string>(std::begin(kDodgeAssets), std::end(kDodgeAssets)));
        EXPECT_TRUE(GetDriver().PlayUntil(
            [] { return Game().mCurSmallGameState == SmallGameState::INIT && Game().mSmallGameHorseList.size() == 4; },
            10));
        Drive("until AdventureMsgDialog/Close\nwait 1\ntap AdventureMsgDialog/Close");
        EXPECT_TRUE(GetDriver().PlayUntil([] { return Game().mCurSmallGameState == SmallGameState::PLAY; }, 5));
    }

    Bitmap Picture(std::string_view name) {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / fmt::format("dodge-hud-{}-{}.png", ::getpid(), name);
        Drive(fmt::format("shot {}", file.string()));
        Bitmap picture = Bitmap::Load(file);
        std::filesystem::remove(file);
        return picture;
    }

    /// The pixels of the middle of a screen rectangle, which a heart or a round button covers whole.
    static std::vector<Pixel> Within(const Bitmap& picture, const Rect& area) {
        const float perPoint = static_cast<float>(picture.Width()) / kScreenSize.x;
        const Vec2 half = area.Size() * 0.2f;
        const Rect middle{area.Centre() - half, area.Centre() + half};
        std::vector<Pixel> pixels;
        for (int y = static_cast<int>((kScreenSize.y - middle.max.y) * perPoint);
             y < static_cast<int>((kScreenSize.y - middle.min.y) * perPoint); ++y) {
            for (int x = static_cast<int>(middle.min.x * perPoint); x < static_cast<int>(middle.max.x * perPoint); ++x)
                pixels.push_back(picture.Row(y)[x]);
        }
        return pixels;
    }
};

// A bird that flies across the hearts or the two ability buttons passes beneath them: they look the same with it there,
// while the same bird over the paddock is seen.
TEST_F(DodgeHudTest, BirdsFlyBeneathTheHeartsAndTheAbilityButtons) {
    const ScenePause::Hold still = ScenePause::Take();
    Drive("wait 0.5");
    const Rect covered[] = {ScreenRectOf(GetDriver().Find("Heart1")), ScreenRectOf(GetDriver().Find("Accelerate")),
                            ScreenRectOf(GetDriver().Find("Invincible"))};
    const Rect paddock{kScreenSize / 2.0f - Vec2(60), kScreenSize / 2.0f + Vec2(60)};
    const Bitmap before = Picture("before");

    const Camera& camera = *Camera::Main();
    for (const Rect& area : {covered[0], covered[1], covered[2], paddock}) {
        Node& bird = SmallGameScene::Instance()->mBattleRootObject->AddChild("Bird");
        bird.Add<SpriteRenderer>().SetSprite(Sprite::Load("Common/Battle/bird"));
        const Vec3 centre = camera.ScreenToWorld(area.Centre());
        bird.SetPosition({centre.x, centre.y, bird.Position().z});
        bird.SetScale(3);
    }
    Drive("wait 0.1");
    const Bitmap after = Picture("after");
    for (const Rect& area : covered)
        EXPECT_TRUE(Within(before, area) == Within(after, area)) << area.min.x << " " << area.min.y;
    EXPECT_FALSE(Within(before, paddock) == Within(after, paddock)) << "the bird is drawn";
}

} // namespace
} // namespace paddock
