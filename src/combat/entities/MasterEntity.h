#pragma once

#include <memory>
#include <memory_resource>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "combat/entities/Entity.h"
#include "combat/entities/LargePages.h"

namespace paddock::inline Velmo::Combat {

/// The one root of the battle's tree. It owns every entity ever made under it and walks, once a tick, every component
/// that has an update of its own.
class MasterEntity final : public Entity {
public:
    ~MasterEntity() override;

    /// The root, made when there is none.
    static MasterEntity* Create();
    /// Destroys the whole tree, then frees it.
    static void Destroy();
    static MasterEntity* Instance() { return sInstance.get(); }

    void Init() {}
    /// Ticks every live, enabled component, the last registered first. A failing update is logged and the walk goes on.
    void Update(float dt) override;
    /// The same walk, but the first failure reaches the caller.
    void FixedUpdate(float dt);

    /// Every entity ever made, by type, in creation order; never pruned while the root lives.
    std::unordered_map<std::type_index, std::vector<Entity*>> Entities;
    /// Every component with an update of its own, in registration order: what the walk ticks. Its entity keeps each
    /// until the root goes, so the list needs no share of them.
    std::vector<Component*> AllComponents;

private:
    friend class Entity;

    /// Ends an entity in the root's storage, which gives the memory back all at once.
    struct EndInPlace {
        void operator()(Entity* entity) const { entity->~Entity(); }
    };

    MasterEntity() = default;
    template <class Tick>
    void Walk(Tick&& tick);

    // First, so that it goes last: everything below lies in it. It grows by half each block, from a little under one
    // large page, so that the first block and the storage's own note on it fill the page.
    std::pmr::monotonic_buffer_resource mStorage{LargePageResource::kPage - 256, LargePageResource::Shared()};
    /// The timer blocks given back, each holding the next; they lie in the root's storage, and go with it. Kept
    /// apart from the root itself, which is no longer found while it goes.
    static inline void* sSpareTimerBlocks = nullptr;
    std::vector<std::unique_ptr<Entity, EndInPlace>> mOwned;
    static inline std::unique_ptr<MasterEntity> sInstance;
};

} // namespace paddock::inline Velmo::Combat
