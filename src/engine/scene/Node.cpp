/*
 * Keeps the tree of nodes, who owns whom in it, and the shown flag that decides when components
 * wake and run. A node sits in its parent's list of children or, as a root, in the world's list;
 * moving it takes the owning pointer out of one list and puts it into another. Whatever may change
 * visibility ends in `RefreshShown`, which updates the flags below before it calls hooks.
 * Destruction is only queued here.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/scene/World.h"

namespace paddock {
namespace {

// Lists a node's own components before those of its children, depth first, which is the tree order
// that `GetAllBelow` and `GetBelow` answer in.
void CollectComponents(const Node& node, std::vector<Component*>& all) {
    for (const auto& component : node.Components())
        all.push_back(component.get());
    for (const auto& child : node.Children())
        CollectComponents(*child, all);
}

} // namespace

Node::~Node() {
    Expire();
    // Cleared by hand so that children go before components; members left to themselves are
    // destroyed in reverse order of declaration, which would be the other way round.
    mChildren.clear();
    mComponents.clear();
}

std::string Node::Path() const {
    return mParent ? mParent->Path() + '/' + mName : mName;
}

void Node::Destroy() {
    if (!std::exchange(mDoomed, true))
        World::Get().mDoomedNodes.emplace_back(this);
}

void Node::SetActive(bool active) {
    if (std::exchange(mActive, active) == active)
        return;
    if (mParent)
        mParent->Notify(NodeChange::Children);
    // Under a hidden ancestor this finds no change and calls no hook.
    RefreshShown();
}

std::vector<Ref<Node>> Node::ChildRefs() const {
    std::vector<Ref<Node>> refs;
    for (const auto& child : mChildren)
        refs.emplace_back(child.get());
    return refs;
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : mChildren) {
        if (child->mName != path.substr(0, slash))
            continue;
        // Siblings may share a name, so a dead end moves on to the next one: "A/B" is found under
        // a second "A" when the first has no "B".
        if (Ref<Node> found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Ref<Node> Node::FindBelow(std::string_view path) const {
    // The path is tried from this node first, then from each child's whole subtree in turn.
    Ref<Node> found = Find(path);
    for (size_t i = 0; !found && i < mChildren.size(); ++i)
        found = mChildren[i]->FindBelow(path);
    return found;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) {
    Node& child = Attach(std::make_unique<Node>(std::move(name)));
    child.RefreshShown();
    return child;
}

void Node::DestroyChildren() {
    // `Destroy` only marks and queues, so the list does not change during the walk.
    for (const auto& child : mChildren)
        child->Destroy();
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    // Checked before anything moves. The node itself counts as within, so it cannot be its own
    // parent either.
    if (parent && parent->IsWithin(*this))
        throw std::invalid_argument(Path() + " cannot become its own descendant");

    // Read before detaching, since position, scale and angle in the world depend on the old
    // parent, and attaching refreshes the size.
    const Vec3 position = Position();
    const Vec3 scale = WorldScale();
    const float angle = WorldAngle();
    const Vec2 size = mSize;
    if (parent)
        parent->Attach(Detach());
    else
        World::Get().AddRoot(Detach());

    if (keep == Keep::WorldPose) {
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. If the parent is flat
        // in x or y, no local scale can restore it, and the old one stays.
        if (outer.x != 0 && outer.y != 0)
            SetScale({scale.x / outer.x, scale.y / outer.y, outer.z != 0 ? scale.z / outer.z : scale.z});
        SetAngle(parent ? angle - parent->WorldAngle() : angle);
        SetSize(size);
        SetPosition(position);
    }
    Notify(NodeChange::Parent);
    RefreshShown();
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // The clamp lets `MoveToFront` pass the largest int to mean the last place.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    if (mParent && from != to)
        mParent->Notify(NodeChange::Children);
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = *mComponents.emplace_back(std::move(component));
    // Set before the hooks below, which need the node. The reference stays good even if a hook
    // adds components, as the list holds pointers.
    added.mNode = this;
    added.WakeIfShown();
    added.RefreshRunning();
    return added;
}

Ref<Component> Node::Get(std::string_view className) const {
    const ClassInfo* wanted = ClassInfo::Find(className);
    for (const auto& component : mComponents) {
        // An unknown class name leaves `wanted` null, so nothing matches.
        if (wanted && InstanceOf(*component).info->IsA(*wanted))
            return component.get();
    }
    return nullptr;
}

std::vector<Component*> Node::ComponentsBelow() const {
    std::vector<Component*> all;
    CollectComponents(*this, all);
    return all;
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    if (!mParent && !mWorldRoot)
        throw std::logic_error(mName + " is the root of a template; instantiate it first");
    return mParent ? mParent->mChildren : World::Get().mRoots;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership leaves the list before the erase, which then removes only an empty pointer.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    mWorldRoot = false;
    if (const Node* parent = std::exchange(mParent, nullptr))
        parent->Notify(NodeChange::Children);
    return self;
}

// Does not refresh what is shown: callers do that once the node is in place.
Node& Node::Attach(std::unique_ptr<Node> child) {
    Node& attached = *mChildren.emplace_back(std::move(child));
    attached.mParent = this;
    attached.RefreshSize();
    attached.MarkMoved();
    Notify(NodeChange::Children);
    return attached;
}

// Every flag is right before any hook runs, and everything wakes before anything is enabled.
void Node::RefreshShown() {
    std::vector<Component*> changed;
    CollectShownChanges(changed);
    for (Component* component : changed)
        component->WakeIfShown();
    for (Component* component : changed)
        component->RefreshRunning();
}

void Node::CollectShownChanges(std::vector<Component*>& changed) {
    const bool shown = mActive && (mParent ? mParent->mShown : mWorldRoot);
    // A node whose flag stays the same ends the walk, as the flags below depend on it and on their
    // own active flags. When a parent appears, an inactive child stays hidden and its subtree is
    // skipped.
    if (std::exchange(mShown, shown) == shown)
        return;
    for (const auto& component : mComponents)
        changed.push_back(component.get());
    for (const auto& child : mChildren)
        child->CollectShownChanges(changed);
}

void Node::RemoveComponent(Component& component) {
    // The last hooks run while the component is still in the list. Its place is looked up
    // afterwards, since they may have changed the list.
    component.Retire();
    component.Expire();
    const auto place = std::ranges::find(mComponents, &component, &std::unique_ptr<Component>::get);
    // Held until the function returns, so the destructor runs after the list is whole again.
    const std::unique_ptr<Component> removed = std::move(*place);
    mComponents.erase(place);
}

void Node::ExpireBelow() {
    Expire();
    for (const auto& component : mComponents)
        component->Expire();
    for (const auto& child : mChildren)
        child->ExpireBelow();
}

void Node::Notify(NodeChange change) const {
    // Goes by index and reads the size each time, because a hook that adds a component may
    // reallocate the list.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        if (mComponents[i]->mRunning)
            mComponents[i]->OnNodeChanged(change);
    }
}

} // namespace paddock
