/*
 * Keeps records of copied nodes and lends them out by key. A request first looks for a free record
 * through `TakeFree`, and only then makes a copy through `Add`, loading the template if none was
 * given. A lent record stays in the list, marked as used, until it is given back or its node is
 * gone.
 */
#include "battle/scene/ScenePool.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "framework/resources/ResourceManager.h"

namespace paddock {

void ScenePool::Clear() {
    // Records are shared, so whoever still holds one keeps it.
    mObjectPoolDataList.clear();
    mUniquePoolKey = 1;
}

void ScenePool::Fill(const Node& original, int count, Ref<Node> parent) {
    for (int i = 0; i < count; ++i)
        Add(original.Name(), Instantiate(original, parent), false);
}

Task<ObjectPoolDataPtr> ScenePool::GetObjectByKeyInPool(std::string key, Ref<Node> original) {
    if (original)
        co_return Take(key, *original);
    // Looking here first spares a load when a copy is free.
    if (ObjectPoolDataPtr free = TakeFree(key))
        co_return free;

    const std::shared_ptr<const Template> loaded = co_await ResourceManager::LoadResourceAsync<Template>(key);
    if (!loaded)
        throw ContentError("there is no template at \"" + key + "\"");
    // This searches again, since an object may have been given back during the load.
    co_return Take(key, loaded->Root());
}

void ScenePool::DestroyObjectPoolData(ObjectPoolData& record) {
    record.mIsUse = false;
    // The node may have been destroyed while it was lent out.
    if (record.mObject)
        record.mObject->SetActive(false);
}

ObjectPoolDataPtr ScenePool::Take(const Node& original) {
    return Take(original.Name(), original);
}

ObjectPoolDataPtr ScenePool::Take(const std::string& key, const Node& original) {
    if (ObjectPoolDataPtr free = TakeFree(key))
        return free;
    Log::Debug("obj.Key ==== {}", key);
    return Add(key, Instantiate(original), true);
}

ObjectPoolDataPtr ScenePool::TakeFree(const std::string& key) {
    // Views destroy their objects instead of giving them back, so most records end here.
    std::erase_if(mObjectPoolDataList, [](const ObjectPoolDataPtr& record) { return !record->mObject; });

    for (const ObjectPoolDataPtr& record : mObjectPoolDataList) {
        if (!record->mIsUse && record->mKey == key) {
            record->mIsUse = true;
            record->mObject->SetActive(true);
            return record;
        }
    }
    return nullptr;
}

ObjectPoolDataPtr ScenePool::Add(const std::string& key, Ref<Node> object, bool isUse) {
    // A node is active exactly when it is lent, so spare copies stay unseen.
    object->SetActive(isUse);
    return mObjectPoolDataList.emplace_back(
        std::make_shared<ObjectPoolData>(ObjectPoolData{key, mUniquePoolKey++, isUse, object}));
}

} // namespace paddock
