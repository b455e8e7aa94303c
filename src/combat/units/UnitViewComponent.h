#pragma once

#include <memory>
#include <string_view>

#include "combat/units/UnitComponent.h"
#include "combat/units/UnitView.h"

namespace paddock::inline Velmo::Combat {

/// A unit's bridge to its view, given as its creation argument (a `UnitView*`).
class UnitViewComponent final : public UnitComponent {
public:
    void Setup(std::any initData) override;
    /// The view's scene object goes with the unit, which then stays where the view last put it.
    void OnDestroy() override;

    /// Null once the view has gone.
    UnitView* mUnitView() const { return mView == mStandIn.get() ? nullptr : mView; }
    /// The view is going before its unit: the unit stays where the view last put it, and shows nothing more.
    void Detach();

    void SetPosition(Vec3 position) { mView->SetPosition(position); }
    Vec3 GetPosition() const { return mView->GetPosition(); }
    void MovePosition(Vec3 position) { mView->MovePosition(position); }
    void SetRotation(float degrees) { mView->SetRotation(degrees); }
    float GetRotation() const { return mView->GetRotation(); }
    float GetRaduis() const { return mView->GetRaduis(); }
    Node* GetPointObject(ViewPointType point) const { return mView->GetPointObject(point); }
    void UpdateMode(std::string_view modelTemplate, float scale) { mView->UpdateMode(modelTemplate, scale); }
    NavMeshAgent* GetNavMeshAgent() const { return mView->GetNavMeshAgent(); }
    /// Skipped on a dead unit, but for its death, and on a unit whose animation is locked.
    void PlayAnimation(AnimationType type, float speed);
    void SetAnimationSpeed(float speed) { mView->SetAnimationSpeed(speed); }
    float GetAnimTotalTime(AnimationType type) const { return mView->GetAnimTotalTime(type); }
    float GetAnimKeyPointTime(AnimationType type) const { return mView->GetAnimKeyPointTime(type); }
    float GetAnimKeyPointLeftTime(AnimationType type) const { return mView->GetAnimKeyPointLeftTime(type); }
    void OnHited() { mView->OnHited(); }
    void OnDead() { mView->OnDead(); }
    void OnDelete() { mView->OnDelete(); }
    void SetVisiable(bool show) { mView->SetVisiable(show); }

private:
    class StandIn;
    /// Speaks to this view from now on, and so does the unit where it reads its place and size.
    void Speak(UnitView* view);

    UnitView* mView = nullptr;
    std::unique_ptr<UnitView> mStandIn;
};

} // namespace paddock::inline Velmo::Combat
