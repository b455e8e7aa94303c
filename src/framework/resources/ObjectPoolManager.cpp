/*
 * Reuses nodes instead of copying and destroying them each time, in pools looked up by name. The
 * manager's calls find a pool and pass the work on; the pool holds only idle nodes, which enter at
 * the back in Put and leave at the front in Get. Nodes handed out are not tracked, so they return
 * only if their user calls Put.
 */
#include "framework/resources/ObjectPoolManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace paddock {

REGISTER_CLASS(ObjectPoolManager)

Ref<Node> GameObjectPool::Get() {
    // An idle node may have been destroyed elsewhere; its reference then tests false and must go
    // before the front one is used.
    std::erase_if(_objects, [](const Ref<Node>& idle) { return !idle; });
    if (_objects.empty())
        return Instantiate(*_createObject);
    const Ref<Node> item = _objects.front();
    _objects.pop_front();
    item->SetActive(true);
    return item;
}

void GameObjectPool::Put(Ref<Node> item) {
    // A second Put of an idle node is ignored, or Get would later hand the same node to two users.
    if (!_parent || std::ranges::count(_objects, item) > 0)
        return;
    if (Count() >= _capacity)
        return item->Destroy();
    item->SetActive(false);
    item->SetParent(_parent);
    _objects.push_back(item);
}

void GameObjectPool::SetCapacity(int capacity) {
    _capacity = std::max(capacity, 0);
    KeepAtMost(_capacity);
}

void GameObjectPool::Clear() {
    KeepAtMost(0);
}

// Trims from the back, so the nodes put in last go first: with 5 idle and a count of 2, the last
// three are destroyed.
void GameObjectPool::KeepAtMost(int count) {
    for (; Count() > count; _objects.pop_back()) {
        if (_objects.back())
            _objects.back()->Destroy();
    }
}

void ObjectPoolManager::Wake() {
    BecomeInstance();
    World::Get().KeepAcrossScenes(GetNode());
}

GameObjectPool& ObjectPoolManager::Create(std::string_view poolName, Ref<Node> createObj, int capacity) {
    // An existing pool keeps its first template and capacity, even when the error below is logged.
    GameObjectPool& pool =
        _objectPoolDict.try_emplace(std::string(poolName), createObj, &GetNode(), capacity).first->second;
    if (pool.Original() != createObj)
        Log::Error("不同的预制体使用了相同的对象池名字：{}", poolName);
    return pool;
}

GameObjectPool* ObjectPoolManager::GetPool(std::string_view poolName) {
    const auto found = _objectPoolDict.find(poolName);
    return found == _objectPoolDict.end() ? nullptr : &found->second;
}

GameObjectPool* ObjectPoolManager::ExpectPool(std::string_view poolName) {
    GameObjectPool* pool = GetPool(poolName);
    if (!pool)
        Log::Error("对象池不存在：{}", poolName);
    return pool;
}

Ref<Node> ObjectPoolManager::Get(std::string_view poolName) {
    GameObjectPool* pool = ExpectPool(poolName);
    return pool ? pool->Get() : nullptr;
}

void ObjectPoolManager::Put(std::string_view poolName, Ref<Node> obj) {
    if (GameObjectPool* pool = ExpectPool(poolName))
        pool->Put(std::move(obj));
}

void ObjectPoolManager::SetPoolCapacity(std::string_view poolName, int capacity) {
    if (GameObjectPool* pool = ExpectPool(poolName))
        pool->SetCapacity(capacity);
}

void ObjectPoolManager::Clear(std::string_view poolName) {
    if (GameObjectPool* pool = GetPool(poolName))
        pool->Clear();
}

void ObjectPoolManager::ClearAll() {
    for (auto& [name, pool] : _objectPoolDict)
        pool.Clear();
    // Pools handed out by Create or GetPool no longer exist after this.
    _objectPoolDict.clear();
}

} // namespace paddock
