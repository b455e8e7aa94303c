#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/scene/Component.h"

namespace paddock {

/// Owns every live node: those of the current scene, and those that are kept across scenes. It runs their components'
/// hooks when the engine asks, pass by pass.
class World final : public Facility<World> {
public:
    ~World();

    std::span<const std::unique_ptr<Node>> Roots() const { return mRoots; }

    /// An empty, active node under `parent`, or a root of the scene if that is empty.
    Node& CreateNode(std::string name, Ref<Node> parent = nullptr);

    /// Takes in a tree that was built outside the world, and wakes what is shown of it.
    Node& Adopt(std::unique_ptr<Node> tree, Ref<Node> parent = nullptr);

    /// The first node of that name, or at the end of that path of names, at any depth.
    Ref<Node> Find(std::string_view path) const;
    int NodeCount() const;

    /// Spares a node when the scene is replaced. Unless it lies under such a node already, it becomes a root.
    void KeepAcrossScenes(Node& node);

    /// Replaces the scene with content/scenes/<name>.xml at the frame's end. Its components wake, and then start, in
    /// the order of the file. If the file is broken, that is logged and the present scene stays.
    void LoadScene(std::string name) { mNextScene = std::move(name); }
    bool IsLoadingScene() const { return mNextScene.has_value(); }
    const std::string& SceneName() const { return mSceneName; }

    // For the engine

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();
    void SwitchScene();
    void NotifyFocus(bool focused);
    void NotifyQuit();

    /// Destroys every node now, the kept ones last.
    void Clear();

private:
    friend class Component;
    friend class Node;

    Node& AddRoot(std::unique_ptr<Node> root);
    void DestroyScene();
    void DestroyNow(Node& node);
    std::vector<Ref<Component>> RunningComponents() const;
    static void RunPass(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::* wanted);

    std::vector<std::unique_ptr<Node>> mRoots;
    std::vector<Ref<Component>> mUnstarted;
    std::vector<Ref<Component>> mUpdating;
    std::vector<Ref<Component>> mLateUpdating;
    std::vector<Ref<Component>> mDoomedComponents;
    std::vector<Ref<Node>> mDoomedNodes;
    std::string mSceneName;
    std::optional<std::string> mNextScene;
};

} // namespace paddock
