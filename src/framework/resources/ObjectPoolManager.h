#pragma once

#include <deque>
#include <string_view>

#include "engine/core/Strings.h"
#include "framework/CustomBehaviour.h"
#include "framework/SingleInstance.h"

namespace paddock {

/// Idle copies of one template, kept hidden under a node until they are wanted again.
class GameObjectPool {
public:
    static constexpr int kDefaultCapacity = 5;

    GameObjectPool(Ref<Node> createObj, Ref<Node> parent, int capacity = kDefaultCapacity)
        : _capacity(capacity), _createObject(std::move(createObj)), _parent(std::move(parent)) {}

    /// The oldest idle object, shown again, or else a new copy at the scene's root. The caller places it.
    Ref<Node> Get();

    /// Keeps the object, or destroys it when the pool is full.
    void Put(Ref<Node> item);

    int Count() const { return static_cast<int>(_objects.size()); }
    void SetCapacity(int capacity);
    void Clear();

    Ref<Node> Original() const { return _createObject; }

private:
    void KeepAtMost(int count);

    std::deque<Ref<Node>> _objects;
    int _capacity;
    Ref<Node> _createObject;
    Ref<Node> _parent;
};

/// Owns the named pools. They last for the whole run, so a pool's template must be an asset of its own
/// (a link written "@Address"), not part of a screen.
class ObjectPoolManager final : public CustomBehaviour, public SingleInstance<ObjectPoolManager> {
public:
    /// An existing pool is answered as it is.
    GameObjectPool& Create(std::string_view poolName, Ref<Node> createObj,
                           int capacity = GameObjectPool::kDefaultCapacity);

    /// Null when there is none.
    GameObjectPool* GetPool(std::string_view poolName);

    Ref<Node> Get(std::string_view poolName);
    void Put(std::string_view poolName, Ref<Node> obj);
    void SetPoolCapacity(std::string_view poolName, int capacity);
    void Clear(std::string_view poolName);
    void ClearAll();

private:
    void Wake() override;
    GameObjectPool* ExpectPool(std::string_view poolName);

    StringMap<GameObjectPool> _objectPoolDict;

    DESCRIBE(ObjectPoolManager, CustomBehaviour)
};

} // namespace paddock
