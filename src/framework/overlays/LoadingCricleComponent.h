#pragma once

#include "engine/scene/Node.h"
#include "framework/SingleInstance.h"

namespace paddock {

/// The busy overlay: it blocks all input at once and shows a spinner if the wait goes on. Ask for it through
/// `DialogManager`.
class LoadingCricleComponent final : public Component, public SingleInstance<LoadingCricleComponent> {
public:
    static Ref<LoadingCricleComponent> GetInstance() { return Instance(); }

    /// Does nothing while the overlay is up, so the first request's timing stands.
    void AddLoadingCricle(float delay = 0);
    void RemoveLoadingCricle();
    bool IsUp() const { return rootNode->IsActive(); }

    /// The spinner alone.
    void Show();
    void Hide();

private:
    void Wake() override { BecomeInstance(); }

    Ref<Node> cricle;
    Ref<Node> rootNode;
    Routine mPendingShow;

    DESCRIBE(LoadingCricleComponent, Component, cricle, rootNode)
};

} // namespace paddock
