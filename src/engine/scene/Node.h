#pragma once

#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Placement.h"

namespace paddock {

/// One object of the scene: a place in the tree, a transform, a rectangle and some components. A node is owned by its
/// parent, or by the world; everyone else holds a `Ref`.
class Node final : public Object {
public:
    /// A node outside the world, such as a template's. Its components never wake. See also `World::CreateNode`.
    explicit Node(std::string name = {}) : mName(std::move(name)) {}
    ~Node() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    /// The names from the root down, joined by '/'.
    std::string Path() const;

    /// Removes the node and all below it at the frame's end; until then it works as before.
    void Destroy();
    bool IsDoomed() const { return mDoomed || (mParent && mParent->IsDoomed()); }

    // Showing

    /// Its own flag, whatever its ancestors' are.
    bool IsActive() const { return mActive; }

    /// In the world, and active like all its ancestors.
    bool IsShown() const { return mShown; }
    void SetActive(bool active);

    // The tree

    /// Empty for a root.
    Ref<Node> Parent() const { return mParent; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }

    /// Throws for an index out of range.
    Node& Child(int index) const { return *mChildren.at(index); }

    /// For walks that leave the tree as it is; use `ChildRefs` for the others.
    std::span<const std::unique_ptr<Node>> Children() const { return mChildren; }
    std::vector<Ref<Node>> ChildRefs() const;

    /// Follows a path of children's names, such as "PropsIcon/Count".
    Ref<Node> Find(std::string_view path) const;

    /// The first node at any depth below this one from which `path` leads on.
    Ref<Node> FindBelow(std::string_view path) const;

    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;

    Node& AddChild(std::string name);
    void DestroyChildren();

    enum class Keep { LocalPose, WorldPose };

    /// Becomes the last child of `parent`, or a root of the world if that is empty.
    void SetParent(Ref<Node> parent, Keep keep = Keep::LocalPose);

    /// Later siblings draw over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    void MoveToBack() { SetSiblingIndex(0); }

    // Components

    std::span<const std::unique_ptr<Component>> Components() const { return mComponents; }

    /// Wakes it at once if the node is shown.
    Component& Add(std::unique_ptr<Component> component);

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }

    /// The first component that is a `T`, or null. `T` may be any interface.
    template <class T>
    T* TryGet() const {
        for (const auto& component : mComponents) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> Get() const {
        return TryGet<T>();
    }

    /// The first component of the described class of that name, or of one derived from it.
    Ref<Component> Get(std::string_view className) const;

    template <class T>
    T& GetOrAdd() {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetAbove() const {
        T* found = TryGet<T>();
        return found || !mParent ? found : mParent->GetAbove<T>();
    }

    /// On this node and all below it, hidden ones included, in tree order.
    template <class T>
    std::vector<Ref<T>> GetAllBelow() const {
        std::vector<Ref<T>> all;
        for (Component* component : ComponentsBelow()) {
            if (T* found = dynamic_cast<T*>(component))
                all.emplace_back(found);
        }
        return all;
    }

    template <class T>
    Ref<T> GetBelow() const {
        const std::vector<Ref<T>> all = GetAllBelow<T>();
        return all.empty() ? nullptr : all.front();
    }

    std::vector<Component*> ComponentsBelow() const;

    // The transform

    const Placement& GetPlacement() const { return mPlacement; }
    void SetPlacement(const Placement& placement);

    /// From the parent's pivot to this node's.
    Vec3 LocalPosition() const { return mPlacement.offset + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 position);

    /// In the world; for screen UI, in design units from the bottom left.
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);

    Vec3 Scale() const { return mPlacement.scale; }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale)); }

    Vec3 Rotation() const { return mPlacement.rotation; }
    void SetRotation(Vec3 degrees);

    /// The local turn about z, as it was set.
    float Angle() const { return mPlacement.rotation.z; }
    void SetAngle(float degrees) { SetRotation({Rotation().x, Rotation().y, degrees}); }

    /// The sum of the turns about z down to this node, from 0 up to 360.
    float WorldAngle() const;

    /// The product of the scales down to this node.
    Vec3 WorldScale() const { return mParent ? mParent->WorldScale() * Scale() : Scale(); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * glm::vec4(local, 1); }

    /// A node scaled to nothing in x or y maps every point to its pivot.
    Vec3 ToLocal(Vec3 world) const;

    /// Sets `*mark` when the node's place in the world may have changed, by its own transform or one above it, since
    /// its place was last read: so a copy of where it stands, taken by reading it, holds while the mark is clear. Null
    /// stops; whoever watches stops before the mark or the node goes.
    void WatchMoves(bool* mark) { mMoveMark = mark; }

    // The rectangle

    /// From the anchor point to the pivot: where UI is, as a template's `pos` gives it.
    Vec2 Offset() const { return mPlacement.offset; }
    void SetOffset(Vec2 offset);

    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size);

    Vec2 Pivot() const { return mPlacement.pivot; }
    void SetPivot(Vec2 pivot);
    void SetAnchors(Vec2 min, Vec2 max);

    /// Makes the node cover its parent.
    void Stretch();

    /// The rectangle in the node's own coordinates, where the pivot is the origin.
    Rect LocalRect() const { return {-Pivot() * mSize, (1.0f - Pivot()) * mSize}; }

    /// The upright bounds of the rectangle in world coordinates.
    Rect WorldRect() const;

private:
    friend class World;

    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    Node& Attach(std::unique_ptr<Node> child);
    void RefreshShown();
    void CollectShownChanges(std::vector<Component*>& changed);
    void RemoveComponent(Component& component);
    void ExpireBelow();
    void Notify(NodeChange change) const;

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void RefreshSize();
    void MarkMoved();

    std::string mName;
    Node* mParent = nullptr;
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    bool mActive = true;
    bool mShown = false;
    bool mWorldRoot = false;
    bool mKeptAcrossScenes = false;
    bool mDoomed = false;
    mutable bool mMoved = true;
    /// Beside the transform, which whoever marks it has just written.
    bool* mMoveMark = nullptr;
    Placement mPlacement;
    Vec2 mSize{};
    mutable Mat4 mWorldMatrix{1};
};

} // namespace paddock
