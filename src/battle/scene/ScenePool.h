#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/NodeRef.h"

namespace paddock {

/// One object of a scene's pool.
struct ObjectPoolData {
    /// Its template's name, or the path that it was loaded from.
    std::string mKey;
    int mUniqueKey = 1;
    bool mIsUse = false;
    Ref<Node> mObject;
};

using ObjectPoolDataPtr = std::shared_ptr<ObjectPoolData>;

/// Hands out copies of templates, first those that were made as the scene started. The scene's manager owns it, so it
/// still serves after the scene has gone. Whoever takes an object places it.
class ScenePool {
public:
    void Clear();

    /// Makes hidden copies under `parent`, keyed by the template's name.
    void Fill(const Node& original, int count, Ref<Node> parent);

    /// A free object of that key, or else a new copy of `original`; without one, of the template at the path `key`.
    Task<ObjectPoolDataPtr> GetObjectByKeyInPool(std::string key, Ref<Node> original = nullptr);

    /// The same under the template's own name, and at once.
    ObjectPoolDataPtr Take(const Node& original);

    /// Hides the object until it is asked for again.
    static void DestroyObjectPoolData(ObjectPoolData& record);

private:
    ObjectPoolDataPtr Take(const std::string& key, const Node& original);
    ObjectPoolDataPtr TakeFree(const std::string& key);
    ObjectPoolDataPtr Add(const std::string& key, Ref<Node> object, bool isUse);

    std::vector<ObjectPoolDataPtr> mObjectPoolDataList;
    int mUniquePoolKey = 1;
};

} // namespace paddock
