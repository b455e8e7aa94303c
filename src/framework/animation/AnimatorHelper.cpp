/*
 * Starts an animator state and follows it frame by frame until its first pass is over. Play and
 * PlayRoutine both run PlayProgress with a share of 1; the first returns at once, the second waits
 * for it. Disabling the component stops its routines.
 */
#include "framework/animation/AnimatorHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(AnimatorHelper)

void AnimatorHelper::Play(std::string stateName, std::function<void()> finishAction) {
    Run(PlayProgress(std::move(stateName), 1, {}, std::move(finishAction)));
}

Task<> AnimatorHelper::PlayRoutine(std::string stateName) {
    co_await Finished(Run(PlayProgress(std::move(stateName), 1)));
}

Task<> AnimatorHelper::PlayProgress(std::string stateName, float progress, std::function<void()> progressAction,
                                    std::function<void()> finishAction) {
    const Ref<Animator> animator = GetNode().Get<Animator>();
    if (!animator) {
        Log::Error("当前节点没有Animator");
        co_return;
    }
    AnimName = stateName;
    animator->Play(stateName);
    // Without this wait the old state's name would still be reported, and `reached` would take
    // that for the new state having been left already.
    co_await Until([&] { return animator->StateName() == stateName; });

    // A state that leads on to another is left in the very frame in which it ends.
    const auto reached = [&](float time) {
        return Until([&, time] { return animator->StateName() != stateName || animator->NormalizedTime() >= time; });
    };
    co_await reached(progress);
    // With a progress of 0.5 it waits for a time of 0.5 and then of 1; with 1 the first wait was
    // enough.
    if (progress < 1) {
        if (progressAction)
            progressAction();
        co_await reached(1);
    }
    if (finishAction)
        finishAction();
}

void AnimatorHelper::Pause() {
    if (const auto animator = GetNode().Get<Animator>())
        animator->SetEnabled(false);
}

void AnimatorHelper::GoOnPlay() {
    if (const auto animator = GetNode().Get<Animator>())
        animator->SetEnabled(true);
}

} // namespace paddock
