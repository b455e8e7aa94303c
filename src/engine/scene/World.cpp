/*
 * Owns the trees of nodes and takes their components through start, updates and destruction. A
 * tree enters through Adopt(); its components pass from mUnstarted to the two update lists in
 * RunStarts(), and leave those when a pass finds them gone or no longer wanting the hook.
 * Destruction is gathered in the doomed lists and carried out by DestroyDoomed(), which scene
 * changes use too. The lists hold Refs that are tested before use, because a hook may change the
 * world in between.
 */
#include "engine/scene/World.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

int CountNodes(std::span<const std::unique_ptr<Node>> nodes) {
    int count = 0;
    for (const auto& node : nodes)
        count += 1 + CountNodes(node->Children());
    return count;
}

} // namespace

World::~World() {
    // Done in the body, while the lists that hooks may still reach are alive.
    Clear();
}

Node& World::CreateNode(std::string name, Ref<Node> parent) {
    return Adopt(std::make_unique<Node>(std::move(name)), std::move(parent));
}

Node& World::Adopt(std::unique_ptr<Node> tree, Ref<Node> parent) {
    Node& node = parent ? parent->Attach(std::move(tree)) : AddRoot(std::move(tree));
    node.RefreshShown();
    return node;
}

Ref<Node> World::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& root : mRoots) {
        // For "a/b", a root named "a" is asked for "b" first, then the whole path is sought below
        // the root. A deep match in an earlier root thus wins over a later root.
        Ref<Node> found;
        if (root->Name() == path.substr(0, slash))
            found = slash == path.npos ? root.get() : root->Find(path.substr(slash + 1));
        if (found || (found = root->FindBelow(path)))
            return found;
    }
    return nullptr;
}

int World::NodeCount() const {
    return CountNodes(mRoots);
}

void World::KeepAcrossScenes(Node& node) {
    // The flag counts on roots only, so a node below a kept root needs nothing more.
    for (const Node* above = &node; above; above = above->mParent) {
        if (above->mWorldRoot && above->mKeptAcrossScenes)
            return;
    }
    if (!node.mWorldRoot)
        node.SetParent(nullptr, Node::Keep::WorldPose);
    node.mKeptAcrossScenes = true;
}

void World::RunStarts() {
    // Start may create components that are appended here, so the loop goes by index and reads the
    // size anew each time.
    for (size_t i = 0; i < mUnstarted.size(); ++i) {
        Component* component = mUnstarted[i].Get();
        if (!component || !component->mRunning || std::exchange(component->mStarted, true))
            continue;
        mUpdating.emplace_back(component);
        mLateUpdating.emplace_back(component);
        component->CallHook(&Component::Start);
    }
    mUnstarted.clear();
}

void World::RunUpdates() {
    RunPass(mUpdating, &Component::Update, &Component::mWantsUpdate);
}

void World::RunLateUpdates() {
    RunPass(mLateUpdating, &Component::LateUpdate, &Component::mWantsLateUpdate);
}

void World::RunPass(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::* wanted) {
    // The predicate runs the hook and reads the flag afterwards, so a hook that clears its flag
    // leaves the list in the same pass. Components that are not running are skipped but stay. The
    // hook must not alter this list, which erase_if is walking.
    std::erase_if(components, [&](const Ref<Component>& ref) {
        Component* component = ref.Get();
        if (component && component->mRunning)
            component->CallHook(hook);
        return !component || !(component->*wanted);
    });
}

void World::DestroyDoomed() {
    // Hooks run here may doom more. Each list is swapped for an empty one before it is walked, and
    // the loop goes on until both stay empty.
    while (!mDoomedComponents.empty() || !mDoomedNodes.empty()) {
        for (const Ref<Component>& component : std::exchange(mDoomedComponents, {})) {
            if (component)
                component->GetNode().RemoveComponent(*component);
        }
        for (const Ref<Node>& node : std::exchange(mDoomedNodes, {})) {
            if (node)
                Guarded("destroying a node", [&] { DestroyNow(*node); });
        }
    }
}

void World::SwitchScene() {
    if (!mNextScene)
        return;
    // Taken out first, so that a failed load is not tried again, and a LoadScene() from the new
    // scene's hooks is kept for the next switch.
    const std::string name = *std::exchange(mNextScene, std::nullopt);
    Guarded("loading the scene " + name, [&] {
        // Built before the old scene goes, since a throw here must leave that one standing.
        std::unique_ptr<Node> scene = BuildTemplate(name);
        DestroyScene();
        mSceneName = name;
        Adopt(std::move(scene));
    });
}

void World::NotifyFocus(bool focused) {
    for (const Ref<Component>& component : RunningComponents())
        Guarded("a change of focus", [&] { component->OnFocus(focused); });
}

void World::NotifyQuit() {
    for (const Ref<Component>& component : RunningComponents())
        component->CallHook(&Component::OnQuit);
}

void World::Clear() {
    // The first round spares the kept roots and then clears their flags, so the next one takes
    // them, along with whatever hooks have added.
    while (!mRoots.empty()) {
        DestroyScene();
        for (const auto& root : mRoots)
            root->mKeptAcrossScenes = false;
    }
}

Node& World::AddRoot(std::unique_ptr<Node> root) {
    Node& node = *mRoots.emplace_back(std::move(root));
    node.mWorldRoot = true;
    node.RefreshSize();
    node.MarkMoved();
    return node;
}

void World::DestroyScene() {
    for (const auto& root : mRoots) {
        if (!root->mKeptAcrossScenes)
            root->Destroy();
    }
    DestroyDoomed();
}

void World::DestroyNow(Node& node) {
    // A hook may move something out of the tree to save it, or bring something new in.
    for (bool retiredAny = true; std::exchange(retiredAny, false);) {
        // The list is a snapshot: retiring one component may move another out of the tree, hence
        // the check with IsWithin(). Rounds repeat until one retires nothing.
        for (Component* component : node.ComponentsBelow()) {
            if (!component->mRetired && component->GetNode().IsWithin(node)) {
                component->Retire();
                retiredAny = true;
            }
        }
    }
    const std::unique_ptr<Node> detached = node.Detach();
    detached->ExpireBelow();
}

std::vector<Ref<Component>> World::RunningComponents() const {
    std::vector<Ref<Component>> running;
    for (const auto& root : mRoots) {
        for (Component* component : root->ComponentsBelow()) {
            if (component->mRunning)
                running.emplace_back(component);
        }
    }
    return running;
}

} // namespace paddock
