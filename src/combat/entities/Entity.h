#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "combat/entities/Async.h"
#include "combat/entities/Component.h"
#include "combat/entities/Timers.h"

namespace paddock::inline Velmo::Combat {

class MasterEntity;

/// A node of the battle's object tree. The root owns every entity until it goes, so an entity that destroys itself
/// inside its own update may still be read afterwards; it is then disposed and in no child list.
///
/// The object itself holds only what a tick reads, so that with a derived entity's first state it fills one cache
/// line; its name, children, components, creation argument and routines, and its timers, lie in a record of their own.
class Entity {
public:
    using SchedulerItem = Combat::SchedulerItem;

private:
    /// Timers come and go all through a battle, thousands a second in a large one: each timer's call takes a block of
    /// the root's storage for what ticks seldom read, which the next timer reuses. Anything larger than a block comes
    /// from the heap.
    static void* TakeTimerBlock();
    static void GiveTimerBlock(void* block);
    static constexpr size_t kTimerBlock = 64;
    /// An allocator with no state of its own, which takes and gives back memory through `Place`.
    template <class T, class Place>
    struct StorageFrom {
        using value_type = T;
        StorageFrom() = default;
        template <class U>
        StorageFrom(const StorageFrom<U, Place>&) {}
        T* allocate(size_t n) { return static_cast<T*>(Place::template Take<T>(n)); }
        void deallocate(T* place, size_t n) { Place::template Give<T>(place, n); }
        template <class U>
        bool operator==(const StorageFrom<U, Place>&) const {
            return true;
        }
    };
    struct TimerBlocks {
        template <class T>
        static constexpr bool Fits(size_t n) {
            return n == 1 && sizeof(T) <= kTimerBlock && alignof(T) <= kTimerBlock;
        }
        template <class T>
        static void* Take(size_t n) {
            return Fits<T>(n) ? TakeTimerBlock() : ::operator new(n * sizeof(T));
        }
        template <class T>
        static void Give(T* place, size_t n) {
            Fits<T>(n) ? GiveTimerBlock(place) : ::operator delete(place);
        }
    };
    template <class T>
    using TimerStorage = StorageFrom<T, TimerBlocks>;

    struct Detail;
    /// Made on first use, in the root's storage for what ticks seldom read, and ended with the entity.
    mutable Detail* mDetail = nullptr;
    Entity* mParent = nullptr;

public:
    int64_t Id = 0;
    bool IsDisposed = false;

private:
    /// Set as destruction begins, so that whatever it sets off cannot destroy the entity a second time.
    bool mIsDestroying = false;
    /// Whether any timer runs, so that a tick of an entity without one reads nothing beyond the object.
    bool mTimed = false;
    /// Its `UpdateComponent`'s switch, and whether that has gone: what the root's walk asks before ticking it.
    bool mUpdaterOn = false;
    bool mUpdaterGone = false;

public:
    virtual ~Entity();
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    static inline bool EnableLog = false;

    /// Disposal proper, reached only through `Destroy`: children last to first, then components, then timers.
    void Dispose();
    virtual void Awake(std::any initData) { InitData() = std::move(initData); }
    virtual void OnDestroy() {}
    virtual void OnSetParent(Entity*) {}
    /// Advances this entity's timers.
    virtual void Update(float dt);

    static MasterEntity* Master();
    /// The root as an entity; making an entity without one throws.
    static Entity* Root();

    /// Makes an entity of type T with its id, its registry entry and its `UpdateComponent`; neither parented nor woken.
    template <class T>
    static T* NewEntity() {
        T* made = new (Allocate(sizeof(T), std::max(alignof(T), kCacheLine))) T();
        Register(typeid(T), made);
        return made;
    }
    template <class T>
    static T* Create(std::any initData = {}) {
        return CreateWithParent<T>(Root(), std::move(initData));
    }
    template <class T>
    static T* CreateWithParent(Entity* parent, std::any initData = {}) {
        T* entity = NewEntity<T>();
        parent->AddChild(entity);
        entity->Awake(std::move(initData));
        return entity;
    }
    template <class T>
    T* CreateChild(std::any initData = {}) {
        return CreateWithParent<T>(this, std::move(initData));
    }
    /// Destroys an entity and its subtree. A failing `OnDestroy` or disposal is logged and destruction goes on.
    static void Destroy(Entity* entity);
    static bool IsVaild(const Entity* entity) { return entity && !entity->IsDisposed; }

    Entity* Parent() const { return mParent; }
    void SetParentProperty(Entity* parent) {
        mParent = parent;
        OnSetParent(parent);
    }
    void AddChild(Entity* child);
    void RemoveChild(Entity* child);
    void SetParent(Entity* parent);
    template <class T>
    T* GetParent() const {
        return dynamic_cast<T*>(mParent);
    }

    /// Adds a component under the key T. A key already present throws, and the new component is then dropped unset.
    template <class T>
    T* AddComponent(std::any initData = {}) {
        // The component opens a line of its own, or has the part that a tick reads open one, and its share count lies
        // apart: a tick reads the one, never the other.
        constexpr size_t before = (kCacheLine - TickedFrom<T>() % kCacheLine) % kCacheLine;
        void* block = Allocate(sizeof(T) + before, std::max(alignof(T), kCacheLine), IsKeptApart<T>());
        void* place = static_cast<char*>(block) + before;
        std::shared_ptr<T> component(new (place) T(), EndInPlace{}, StorageFrom<T, RootBlocks<true>>{});
        Attach(typeid(T), component, std::move(initData), HasOwnUpdate<T>());
        return component.get();
    }
    /// The first component, in insertion order, that is a T or derives from it.
    template <class T>
    T* GetComponent() const {
        for (const auto& [key, component] : Components())
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    /// Removes the component under the key T; a missing key throws.
    template <class T>
    void RemoveComponent() {
        RemoveComponent(typeid(T));
    }

    /// Runs a routine of this entity as far as its first wait. It goes with the entity, wherever it waits; the flag
    /// completes with true when it has run to its end.
    Flag StartRoutine(Async routine);
    /// A flag that completes with true after so many seconds of this entity's update time; it never completes if the
    /// entity goes first. The whole-number form counts seconds too.
    Flag WaitAsync(float seconds);
    Flag WaitAsync(int64_t seconds) { return WaitAsync(static_cast<float>(seconds)); }

    int64_t StartScheduler(std::function<void()> action, float intervalTime, int loopTimes);
    int64_t StartSchedulerOnce(std::function<void()> action, float intervalTime) {
        return StartScheduler(std::move(action), intervalTime, 0);
    }
    void RemoveScheduler(int64_t id);
    void RemoveAllScheduler();
    bool HasScheduler(int64_t id) const;

    using ComponentList = std::vector<std::pair<std::type_index, std::shared_ptr<Component>>>;
    std::string& Name();
    const std::string& Name() const;
    const std::vector<Entity*>& Children() const;
    /// In insertion order. Those that go are kept aside until the root goes, so the root's walk may list them plainly.
    const ComponentList& Components() const;
    std::any& InitData();
    const std::any& InitData() const;

protected:
    friend class MasterEntity;
    friend class UpdateComponent;
    void AdvanceTimers(float dt) {
        if (mTimed)
            AdvanceRunningTimers(dt);
    }

private:
    friend class Async;
    void ForgetRoutine(Async::Handle routine);
    void DestroyRoutines();

    /// The class that declares the tick a component class answers to, picked out of any other `Update` it has.
    template <class Declaring>
    static Declaring* TickDeclaredIn(void (Declaring::*)(float));

    /// Whether a component class has an update of its own; one that only inherits the empty one is left out of the
    /// root's walk, which then touches only what has work to do each tick. An `Update` of other arguments, such as the
    /// attributes' recomputing of one code, is no tick.
    template <class T>
    static constexpr bool HasOwnUpdate() {
        return !std::is_same_v<decltype(TickDeclaredIn(&T::Update)), Component*>;
    }

    /// Whether a component class asks to be kept apart from what the walk reads, as one does whose tick reads little of
    /// a large object, or that is read only through its entity: `static constexpr bool kKeptApart = true`.
    template <class T>
    static constexpr bool IsKeptApart() {
        if constexpr (requires { T::kKeptApart; })
            return T::kKeptApart;
        return false;
    }

    /// Where in a component the part that its readers use each tick begins, for a class that starts it past the first
    /// line: `static constexpr size_t kTickedFrom`. The component is placed so that the part opens a cache line.
    template <class T>
    static constexpr size_t TickedFrom() {
        if constexpr (requires { T::kTickedFrom; })
            return T::kTickedFrom;
        return 0;
    }

    /// Storage from the root, which hands out every entity and component of a battle one after another and frees them
    /// all at once as it goes. So a unit's entity, components, skills and buffs, made together, lie together in the
    /// order that the root's walk visits them, rather than wherever the heap put each; what ticks seldom read lies in
    /// storage of its own, so that the walk's is dense with what it reads.
    /// Each entity and component begins a cache line, so that what a tick reads of it, which lies first, is one line.
    static void* Allocate(size_t size, size_t alignment, bool apart = false);
    static constexpr size_t kCacheLine = 64;
    /// Ends a component made in the root's storage, which gives the memory back all at once.
    struct EndInPlace {
        template <class T>
        void operator()(T* made) const {
            made->~T();
        }
    };
    template <bool kApart>
    struct RootBlocks {
        template <class T>
        static void* Take(size_t n) {
            return Allocate(n * sizeof(T), std::max(alignof(T), kCacheLine), kApart);
        }
        // Given back with the root.
        template <class T>
        static void Give(T*, size_t) {}
    };

public:
    /// An allocator of the root's storage for what ticks read, for a list that a tick reads: its items lie beside the
    /// entity that made it, rather than wherever the heap had room. What it frees is given back only with the root.
    template <class T>
    using TickedStorage = StorageFrom<T, RootBlocks<false>>;

private:
    static void Register(std::type_index type, Entity* entity);
    void Attach(std::type_index key, const std::shared_ptr<Component>& component, std::any initData, bool ticks);
    void RemoveComponent(std::type_index key);

    void AdvanceRunningTimers(float dt);
    /// The children with the marks of those that left swept out.
    std::vector<Entity*>& ListedChildren() const;
    /// The record, made on first use.
    Detail& Details() const;
    /// Frees the record's memory of components that have gone, with everything else the record holds.
    void EndDetails();

    static inline int64_t UniqueID = 1;
};

/// What an entity keeps that its tick does not read, and its timers, which most entities have none of.
struct Entity::Detail {
    // First, as the one part that an entity with timers reads each tick.
    TimerTable mSchedulerList;
    std::string Name;
    /// In the order they came. One that leaves is marked where it stood, and the marks are swept out together, so
    /// that a parent with thousands of children, such as the root, loses any of them in constant time.
    std::vector<Entity*> Children;
    size_t mGaps = 0;
    /// Where this entity stands in its parent's list, while it is listed there.
    size_t mPlaceInParent = 0;
    ComponentList Components;
    std::any InitData;
    std::vector<Async::Handle> mRoutines;
    /// Components that have gone, kept until the entity itself is freed with the root, so that whoever still holds
    /// one, such as a unit's pointers to its parts, reads a disposed component rather than freed memory.
    std::vector<std::shared_ptr<Component>> mGoneComponents;
};

/// Makes an entity of a class chosen at run time, under a parent and woken with its init data, as the configured
/// classes name the executions they run.
using EntityMaker = Entity* (*)(Entity& parent, std::any initData);

template <class T>
Entity* MakeEntity(Entity& parent, std::any initData) {
    return Entity::CreateWithParent<T>(&parent, std::move(initData));
}

} // namespace paddock::inline Velmo::Combat
