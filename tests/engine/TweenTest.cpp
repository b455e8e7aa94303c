#include "engine/animation/Tween.h"

#include "support/EngineTest.h"

namespace paddock {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return mNode.Position().x; }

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
    EXPECT_NEAR(X(), 75, 0.01);
    EXPECT_EQ(mNode.Scale().x, 3);
    mEngine.Play(2);
    EXPECT_NEAR(X(), 50, 0.01);
    mEngine.Play(0.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(mCalls, "at 100 complete kill");
    EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    const Tween swing = TweenMoveX(mNode, 100, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopMode::Yoyo);
    mEngine.Play(1.25f);
    EXPECT_NEAR(X(), 75, 0.01);
    swing.Kill();

    Sequence(mNode)
        .Append(TweenMoveX(mNode, 175, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { mCalls += '.'; })
        .SetLoops(3)
        .SetTimeScale(2);
    mEngine.Play(0.75f);
    EXPECT_NEAR(X(), 125, 0.01);
    mEngine.Play(2);
    EXPECT_EQ(mCalls, "...");
}

TEST_F(TweenTest, KillingStopsWhereItIsAndCompletingJumpsToTheEnd) {
    TweenMoveX(mNode, 100, 1).OnComplete([&] { mCalls += "killed"; });
    KillTweens(mNode);
    TweenMoveX(mNode, 40, 1).SetDelay(5).OnComplete([&] {
        mCalls += "completed";
        CompleteTweens(mNode);
    });
    CompleteTweens(mNode);
    mEngine.Play(2);
    EXPECT_EQ(X(), 40);
    EXPECT_EQ(mCalls, "completed");
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensButNotTheSequenceAroundThem) {
    Node& gone = Spawn("<Node/>");
    TweenMoveX(gone, 1, 1).OnComplete([&] { mCalls += "alone"; });
    Sequence(mNode).Append(TweenMoveY(gone, 1, 1)).AppendCallback([&] { mCalls += "went on"; });
    gone.Destroy();
    mEngine.Play(2);
    EXPECT_EQ(mCalls, "went on");
}

} // namespace
} // namespace paddock
