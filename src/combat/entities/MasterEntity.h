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

    /// One entry of the walk: a component with an update of its own, or an entity standing for its `UpdateComponent`,
    /// whose switch and end the entity mirrors. Every entity has an updater, so most of the walk reads entities alone.
    class Ticking {
    public:
        Ticking() = default;
        explicit Ticking(Component* component) : mBits(reinterpret_cast<uintptr_t>(component)) {}
        explicit Ticking(Entity* updated) : mBits(reinterpret_cast<uintptr_t>(updated) | kUpdater) {}
        /// The component itself: for an entity, its updater.
        Component* Get() const;
        bool operator==(const Ticking&) const = default;

    private:
        friend class MasterEntity;
        // Both lie at least a word apart, so the lowest bit is free to tell them apart.
        static constexpr uintptr_t kUpdater = 1;
        bool IsUpdater() const { return (mBits & kUpdater) != 0; }
        Entity* Updated() const { return reinterpret_cast<Entity*>(mBits & ~kUpdater); }
        Component* Plain() const { return reinterpret_cast<Component*>(mBits); }
        uintptr_t mBits = 0;
    };

    /// Every entity ever made, by type, in creation order; never pruned while the root lives.
    std::unordered_map<std::type_index, std::vector<Entity*>> Entities;
    /// Every component with an update of its own, in registration order: what the walk ticks. Its entity keeps each
    /// until the root goes, so the list needs no share of them.
    std::vector<Ticking> AllComponents;

private:
    friend class Entity;

    /// Ends an entity in the root's storage, which gives the memory back all at once.
    struct EndInPlace {
        void operator()(Entity* entity) const { entity->~Entity(); }
    };

    MasterEntity() = default;
    template <class Run>
    void Walk(float dt, Run&& run);

    // First, so that they go last: everything below lies in them. Each grows by half each block, from a little under
    // one large page, so that the first block and the storage's own note on it fill the page.
    /// The entities and components, one after another, with what their ticks read.
    std::pmr::monotonic_buffer_resource mStorage{LargePageResource::kPage - 256, LargePageResource::Shared()};
    /// What they keep that a tick seldom reads: each entity's record and the timers' calls. Apart, so that the walk's
    /// storage holds nothing else and the processor, reading ahead along it, brings in only what the walk will use.
    std::pmr::monotonic_buffer_resource mColdStorage{LargePageResource::kPage - 256, LargePageResource::Shared()};
    /// The timer blocks given back, each holding the next; they lie in the root's storage, and go with it. Kept
    /// apart from the root itself, which is no longer found while it goes.
    static inline void* sSpareTimerBlocks = nullptr;
    std::vector<std::unique_ptr<Entity, EndInPlace>> mOwned;
    static inline std::unique_ptr<MasterEntity> sInstance;
};

} // namespace paddock::inline Velmo::Combat
