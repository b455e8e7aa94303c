/*
 * Plays tweens and sequences on a node for exact lengths of time, and checks the values reached
 * and the callbacks heard. Time moves only when the engine is played or stepped, so a value
 * halfway through can be worked out beforehand. Callbacks append to one string, whose final text
 * shows their order and that none ran twice. The curve and spring checks need no engine time and
 * compare with closed formulas.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return mNode.Position().x; }

    // The node is inactive, and its tweens must run nevertheless.
    Node& mNode = Spawn(R"(<Node active="false"/>)");
    std::string mCalls;
};

TEST_F(TweenTest, StepsOfASequenceTakeTheirStartValuesAsTheyBegin) {
    Sequence(mNode)
        .Append(TweenMoveX(mNode, 100, 1))
        .Join(TweenScale(mNode, 3, 0))
        .AppendCallback([&] { mCalls += fmt::format("at {} ", X()); })
        .AppendInterval(1)
        .Append(TweenMoveX(mNode, 0, 1).SetEase(Ease::Linear))
        .OnComplete([&] { mCalls += "complete "; })
        .OnKill([&] { mCalls += "kill"; });
    mEngine.Play(0.5f);
    // With no ease given, a move follows t * (2 - t): 0.5 * 1.5 = 0.75 of the way to 100.
    EXPECT_NEAR(X(), 75, 0.01);
    EXPECT_EQ(mNode.Scale().x, 3);
    mEngine.Play(2);
    // 2.5 seconds in: one of moving, one of waiting and half of the way back. Had the second move
    // taken its start when it was built, at 0, it would stand still at 0.
    EXPECT_NEAR(X(), 50, 0.01);
    mEngine.Play(0.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(mCalls, "at 100 complete kill");
    EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    const Tween swing = TweenMoveX(mNode, 100, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopMode::Yoyo);
    mEngine.Play(1.25f);
    // A quarter into the second round, which runs backwards: 100 - 25. A restart would give 25.
    EXPECT_NEAR(X(), 75, 0.01);
    // A tween that loops for ever must be stopped by hand, or it would contend with the sequence
    // for x. x stays at 75.
    swing.Kill();

    Sequence(mNode)
        .Append(TweenMoveX(mNode, 175, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { mCalls += '.'; })
        .SetLoops(3)
        .SetTimeScale(2);
    mEngine.Play(0.75f);
    // At double speed 0.75 seconds are 1.5 rounds. The second round starts from 75 again, so half
    // of the way to 175 is 125.
    EXPECT_NEAR(X(), 125, 0.01);
    mEngine.Play(2);
    EXPECT_EQ(mCalls, "...");
}

TEST_F(TweenTest, KillingStopsWhereItIsAndCompletingJumpsToTheEnd) {
    TweenMoveX(mNode, 100, 1).OnComplete([&] { mCalls += "killed"; });
    // Killing drops the tween where it is, without calling OnComplete.
    KillTweens(mNode);
    TweenMoveX(mNode, 40, 1).SetDelay(5).OnComplete([&] {
        mCalls += "completed";
        // Completing again from inside the callback must not call it a second time.
        CompleteTweens(mNode);
    });
    // Completing skips the delay of 5 seconds as well as the move.
    CompleteTweens(mNode);
    mEngine.Play(2);
    EXPECT_EQ(X(), 40);
    EXPECT_EQ(mCalls, "completed");
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensButNotTheSequenceAroundThem) {
    Node& gone = Spawn("<Node/>");
    TweenMoveX(gone, 1, 1).OnComplete([&] { mCalls += "alone"; });
    // The step whose target is gone drops out, and the sequence, which belongs to mNode, goes on
    // to its callback.
    Sequence(mNode).Append(TweenMoveY(gone, 1, 1)).AppendCallback([&] { mCalls += "went on"; });
    gone.Destroy();
    mEngine.Play(2);
    EXPECT_EQ(mCalls, "went on");
}

TEST(Easing, FollowsEachCurve) {
    const float back = 1.70158f;
    // The lambdas capture nothing, so that they convert to plain function pointers.
    const std::pair<Ease, float (*)(float)> curves[] = {
        {Ease::Linear, [](float t) { return t; }},
        {Ease::OutQuad, [](float t) { return t * (2 - t); }},
        {Ease::InSine, [](float t) { return 1 - std::cos(t * kPi / 2); }},
        {Ease::OutSine, [](float t) { return std::sin(t * kPi / 2); }},
        {Ease::OutCubic, [](float t) { return 1 - std::pow(1 - t, 3.0f); }},
        {Ease::InQuint, [](float t) { return std::pow(t, 5.0f); }},
        {Ease::InBack, [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
        {Ease::OutBack, [](float t) { return 1 + std::pow(t - 1, 2.0f) * (2.70158f * (t - 1) + 1.70158f); }},
    };
    for (const auto& [ease, curve] : curves) {
        for (const float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f})
            EXPECT_NEAR(Eased(ease, t), curve(t), 1e-5f) << static_cast<int>(ease) << " at " << t;
    }
    // That constant is the one that takes a back ease a tenth beyond its ends.
    const float deepest = 2 * back / (3 * (back + 1));
    // The slope of t * t * ((back + 1) * t - back) is zero at this t, about 0.42, where the curve
    // is at its lowest, -0.1. OutBack is the same curve turned about, hence 1.1 at 1 - t.
    EXPECT_NEAR(Eased(Ease::InBack, deepest), -0.1f, 1e-4f);
    EXPECT_NEAR(Eased(Ease::OutBack, 1 - deepest), 1.1f, 1e-4f);
}

TEST_F(TweenTest, ASpringSettlesWithoutOvershootAndAShakeComesHome) {
    // Critically damped: from rest, 1 - (1 + wt) e^-wt of the way, with w = 2 / smoothTime.
    float place = 0, speed = 0, highest = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        // A smoothTime of 0.5 gives w = 4: after 30 frames wt is 2 and 0.594 of the way is done,
        // after 120 frames wt is 8 and 0.997 is. speed carries over from call to call and must not
        // be reset between them.
        place = SmoothDamp(place, 1.0f, speed, 0.5f, 1 / 60.0f);
        highest = std::max(highest, place);
        if (frame == 30)
            EXPECT_NEAR(place, 1 - 3 * std::exp(-2.0f), 1e-4f);
    }
    EXPECT_LE(highest, 1.0f);
    EXPECT_NEAR(place, 1 - 9 * std::exp(-8.0f), 1e-4f);

    mNode.SetOffset({5, 5});
    float farthest = 0;
    TweenShake(mNode, 0.5f, 10);
    // The shake lasts 30 frames, so these 29 all fall within it. The play after them passes its
    // end, when the offset must be back exactly.
    for (int frame = 0; frame < 29; ++frame) {
        mEngine.Step();
        farthest = std::max(farthest, glm::distance(mNode.Offset(), Vec2(5, 5)));
    }
    EXPECT_GT(farthest, 2);
    EXPECT_LE(farthest, 10);
    mEngine.Play(0.1f);
    EXPECT_EQ(mNode.Offset(), Vec2(5, 5));
}

} // namespace
} // namespace paddock
