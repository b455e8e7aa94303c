#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Object.h"

namespace paddock {

class Node;

/// What happened to a node, for the components that lay things out.
enum class NodeChange {
    Size,
    Parent,
    Children, ///< A child came, went, changed places, or was shown or hidden.
    ChildSize,
};

/// One thing that a node does. Its described members are set by the template and carried over by a copy; everything
/// else starts from its default. An error in any of the hooks is logged and play goes on.
class Component : public Object {
public:
    Node& GetNode() const { return *mNode; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on a node that is shown: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return mRunning; }

    /// Takes this component off its node at the frame's end.
    void Remove();

protected:
    /// Once, when the node is first shown: inside `Instantiate` for a template that is active.
    virtual void Wake() {}
    virtual void OnEnable() {}

    /// Once, before the first update, and after whoever made the node has had the chance to set it up.
    virtual void Start() {}
    virtual void OnDisable() {}

    /// Only if it ever woke. The node's children and other components are still there.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// Only while running. It must not add, remove or reorder nodes.
    virtual void OnNodeChanged(NodeChange) {}

private:
    friend class Node;
    friend class World;

    // A component that does not override these is dropped from that pass, so a still screen costs nothing.
    virtual void Update() { mWantsUpdate = false; }
    virtual void LateUpdate() { mWantsLateUpdate = false; }

    void CallHook(void (Component::*hook)());
    void WakeIfShown();
    void RefreshRunning();
    void Retire();

    Node* mNode = nullptr;
    bool mEnabled = true;
    bool mAwake = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mRetired = false;
    bool mWantsUpdate = true;
    bool mWantsLateUpdate = true;

    DESCRIBE(Component, void, mEnabled)
};

/// A default component of a described class. Throws if the class is not a component, or is abstract.
std::unique_ptr<Component> MakeComponent(const ClassInfo& info);

} // namespace paddock
