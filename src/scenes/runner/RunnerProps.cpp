/*
 * Fades out and destroys the sprint's coins, trap groups and lost-heart hints, and tilts flat art
 * towards the camera. Coins and traps compare their z with the player's in each LateUpdate; once
 * passed, they drop their player reference, so the fade starts a single time. The tween's last
 * callback destroys the node, and OnDestroy kills a tween that is still running.
 */
#include "scenes/runner/RunnerProps.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/UiTweens.h"
#include "framework/ScenePause.h"

namespace paddock {
namespace {

constexpr float kFadeSeconds = 0.2f;
/// Band 1 shows one of the first three variants, band 2 one of the first six, band 3 any.
constexpr int kVariantsInBand[] = {3, 6};

} // namespace

REGISTER_CLASS(ObstacleCtrl)
REGISTER_CLASS(TrapWidget)
REGISTER_CLASS(RunnerHorseHurtWidget)
REGISTER_CLASS(LookAtCamera)

void ObstacleCtrl::Remove() {
    // A prop that doesn't hide survives the touch and goes only by its distance fade.
    if (!IsHide)
        return;
    // A trap part lies two levels below its group: part, variant, TrapWidget. Without a TrapWidget
    // up there, only this node goes.
    const Ref<Node> parent = GetNode().Parent();
    const Ref<Node> grandparent = parent ? parent->Parent() : nullptr;
    if (grandparent && grandparent->Get<TrapWidget>())
        grandparent->Destroy();
    else
        GetNode().Destroy();
}

void ObstacleCtrl::LateUpdate() {
    // With mDestroyDis at 2 and the player at z 100, the fade begins once this node's z is below
    // 98.
    if (mPlayerObj && GetNode().Position().z < mPlayerObj->Position().z - mDestroyDis) {
        mPlayerObj = nullptr;
        FadeOut();
    }
}

void ObstacleCtrl::FadeOut() {
    const Ref<SpriteRenderer> sprite = GetNode().Get<SpriteRenderer>();
    if (!sprite)
        return;
    mSeq = Sequence(*this).Append(TweenFade(*sprite, 0, kFadeSeconds)).AppendCallback(WhileAlive([this] {
        GetNode().Destroy();
    }));
}

void TrapWidget::Init(Ref<Node> player, int band) {
    mPlayerObj = std::move(player);
    const int count = static_cast<int>(mTrapRoots.size());
    // With five variants, band 1 draws among three, band 2 among five because 6 is capped to the
    // count, and other bands among the full list.
    const int n = band >= 1 && band <= 2 ? std::min(kVariantsInBand[band - 1], count) : count;
    const int chosen = Random::Get().Range(0, n);
    for (int i = 0; i < count; ++i)
        mTrapRoots[i]->SetActive(i == chosen);
}

void TrapWidget::LateUpdate() {
    if (mPlayerObj && GetNode().Position().z < mPlayerObj->Position().z) {
        mPlayerObj = nullptr;
        FadeOut();
    }
}

void TrapWidget::FadeOut() {
    mSeq = Sequence(*this);
    for (const Ref<Node>& variant : mTrapRoots) {
        if (!variant->IsActive())
            continue;
        for (const auto& child : variant->Children()) {
            if (const Ref<SpriteRenderer> sprite = child->Get<SpriteRenderer>())
                mSeq.Insert(0, TweenFade(*sprite, 0, kFadeSeconds));
        }
    }
    // The fades are all inserted at time 0 and run together, so this appended callback comes after
    // them.
    mSeq.AppendCallback(WhileAlive([this] { GetNode().Destroy(); }));
}

void RunnerHorseHurtWidget::InitWidget() {
    mCanvasGroup->SetAlpha(0);
    // The rise lasts 2 s; the fade in covers its first 0.2 s and the fade out runs from 1.8 s to
    // the end.
    mSeq = Sequence(*this)
               .Append(TweenLocalMoveY(GetNode(), kRise, kRiseSeconds))
               .Insert(0, TweenFade(*mCanvasGroup, 1, kFadeSeconds))
               .Insert(kRiseSeconds - kFadeSeconds, TweenFade(*mCanvasGroup, 0, kFadeSeconds))
               .AppendCallback(WhileAlive([this] { GetNode().Destroy(); }));
    // It floats on the engine's clock and waits with the run when the run is held.
    ScenePause::Follow(mSeq);
}

void LookAtCamera::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 toCamera = camera->GetNode().Position() - GetNode().Position();
    const Vec3 seen(0, toCamera.y, toCamera.z);
    float degrees = 0;
    // A camera 3 above and 4 nearer in z gives a cosine of 0.8 and a tilt of about 37 degrees. The
    // length check avoids a division by zero, and the clamp keeps rounding from pushing acos out
    // of its range.
    if (const float length = glm::length(seen); length > 0)
        degrees = Degrees(std::acos(std::clamp(glm::dot(seen / length, Vec3(0, 0, -1)), -1.0f, 1.0f)));
    GetNode().SetRotation({degrees, 0, 0});
}

} // namespace paddock
