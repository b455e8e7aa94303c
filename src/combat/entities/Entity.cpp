#include "combat/entities/Entity.h"

#include <algorithm>
#include <array>
#include <span>

#include "combat/entities/MasterEntity.h"
#include "engine/core/Log.h"
#include "framework/helpers/IdGenerater.h"

namespace paddock::inline Velmo::Combat {

void UpdateComponent::Update(float dt) {
    Entity->Update(dt);
}

MasterEntity* Entity::Master() {
    return MasterEntity::Instance();
}

Entity* Entity::Root() {
    if (!MasterEntity::Instance())
        throw std::logic_error("an entity needs the battle's root, and there is none");
    return MasterEntity::Instance();
}

void* Entity::Allocate(size_t size, size_t alignment) {
    return static_cast<MasterEntity*>(Root())->mStorage.allocate(size, alignment);
}

void* Entity::TakeTimerBlock() {
    MasterEntity& root = *static_cast<MasterEntity*>(Root());
    if (void* block = MasterEntity::sSpareTimerBlocks) {
        MasterEntity::sSpareTimerBlocks = *static_cast<void**>(block);
        return block;
    }
    return root.mStorage.allocate(kTimerBlock, kTimerBlock);
}

void Entity::GiveTimerBlock(void* block) {
    *static_cast<void**>(block) = MasterEntity::sSpareTimerBlocks;
    MasterEntity::sSpareTimerBlocks = block;
}

void Entity::Register(std::type_index type, Entity* made) {
    MasterEntity& root = *static_cast<MasterEntity*>(Root());
    made->Id = IdGenerater::GenerateId();
    root.Entities[type].push_back(made);
    root.mOwned.emplace_back(made);
    made->AddComponent<UpdateComponent>();
}

Entity::~Entity() {
    DestroyRoutines();
}

void Entity::Destroy(Entity* entity) {
    // Ending an execution wakes whoever waits for it, and they may well ask for the same end again.
    if (!IsVaild(entity) || entity->mIsDestroying)
        return;
    entity->mIsDestroying = true;
    Guarded("destroying an entity", [&] { entity->OnDestroy(); });
    Guarded("disposing of an entity", [&] { entity->Dispose(); });
}

void Entity::Dispose() {
    // Each child's own disposal takes it out of this list, so walk a copy.
    std::vector<Entity*> children = Children;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        Destroy(*child);
    Children.clear();
    if (mParent)
        mParent->RemoveChild(this);
    for (auto& [key, component] : Components) {
        component->OnDestroy();
        component->IsDisposed = true;
        mGoneComponents.push_back(component);
    }
    Components.clear();
    RemoveAllScheduler();
    DestroyRoutines();
    IsDisposed = true;
}

Flag Entity::StartRoutine(Async routine) {
    Async::Handle frame = routine.Release();
    frame.promise().owner = this;
    Flag finished = frame.promise().finished.GetFlag();
    if (IsDisposed) {
        frame.destroy();
        return finished;
    }
    mRoutines.push_back(frame);
    Async::Resume(frame);
    return finished;
}

Flag Entity::WaitAsync(float seconds) {
    FlagSource source;
    StartSchedulerOnce([source]() mutable { source.TrySetResult(true); }, seconds);
    return source.GetFlag();
}

void Entity::ForgetRoutine(Async::Handle routine) {
    std::erase(mRoutines, routine);
}

void Entity::DestroyRoutines() {
    // A routine that is running now, having caused this, is freed by whoever resumed it once it stops.
    for (Async::Handle routine : std::exchange(mRoutines, {})) {
        if (routine.promise().running)
            routine.promise().orphaned = true;
        else
            routine.destroy();
    }
}

void Entity::AddChild(Entity* child) {
    Children.push_back(child);
    child->SetParentProperty(this);
}

void Entity::RemoveChild(Entity* child) {
    // From the back: what goes soonest, such as an execution, came last, and the root's list is long.
    if (auto found = std::ranges::find(Children.rbegin(), Children.rend(), child); found != Children.rend())
        Children.erase(std::next(found).base());
    // A removed child hangs from the root without being listed there.
    child->SetParentProperty(Master());
}

void Entity::SetParent(Entity* parent) {
    if (mParent)
        mParent->RemoveChild(this);
    if (parent)
        parent->AddChild(this);
}

void Entity::Attach(std::type_index key, const std::shared_ptr<Component>& component, std::any initData, bool ticks) {
    component->Entity = this;
    component->SetEnable(true);
    for (const auto& entry : Components)
        if (entry.first == key)
            throw std::invalid_argument("the entity already has a component of this type");
    Components.emplace_back(key, component);
    if (ticks)
        static_cast<MasterEntity*>(Root())->AllComponents.push_back(component.get());
    component->Setup(std::move(initData));
}

void Entity::RemoveComponent(std::type_index key) {
    auto entry = std::ranges::find(Components, key, &decltype(Components)::value_type::first);
    if (entry == Components.end())
        throw std::out_of_range("the entity has no component of this type");
    std::shared_ptr<Component> component = entry->second;
    component->OnDestroy();
    component->Dispose();
    mGoneComponents.push_back(component);
    // OnDestroy may have changed the list.
    std::erase_if(Components, [&](const auto& e) { return e.second == component; });
}

int64_t Entity::StartScheduler(std::function<void()> action, float intervalTime, int loopTimes) {
    int64_t id = ++UniqueID;
    mSchedulerList.emplace(id, std::allocate_shared<SchedulerItem>(TimerStorage<SchedulerItem>{}, intervalTime, 0.0f,
                                                                   loopTimes, std::move(action)));
    return id;
}

void Entity::Update(float dt) {
    AdvanceTimers(dt);
}

void Entity::AdvanceTimers(float dt) {
    if (mSchedulerList.empty())
        return;
    // Most ticks fire no timer, and then no callback can start or remove one: the times advance where they lie, without
    // the snapshot's copies and shares.
    const bool anyDue = std::ranges::any_of(
        mSchedulerList, [dt](const auto& entry) { return entry.second->mTime + dt >= entry.second->mIntervalTime; });
    if (!anyDue) {
        for (auto& [id, item] : mSchedulerList)
            item->mTime += dt;
        return;
    }
    // A snapshot, so that callbacks may start and remove timers; one removed this tick may still fire in it. An
    // entity has a timer or two, and thousands tick each frame: a few are kept where they are, not on the heap.
    using Entry = std::pair<int64_t, std::shared_ptr<SchedulerItem>>;
    std::array<Entry, 4> few;
    std::vector<Entry> many;
    std::span<Entry> snapshot;
    if (mSchedulerList.size() <= few.size()) {
        std::ranges::copy(mSchedulerList, few.begin());
        snapshot = std::span(few).first(mSchedulerList.size());
    } else {
        many.assign(mSchedulerList.begin(), mSchedulerList.end());
        snapshot = many;
    }
    for (auto& [id, item] : snapshot) {
        item->mTime += dt;
        if (item->mTime < item->mIntervalTime)
            continue;
        // What the interval overshoots is dropped, so a timer fires at most once a tick.
        if (item->mLoopTimes == 0)
            mSchedulerList.erase(id);
        else
            item->mTime = 0;
        if (item->mLoopTimes > 0)
            --item->mLoopTimes;
        if (item->mAction)
            Guarded("an entity's timer", item->mAction);
    }
}

} // namespace paddock::inline Velmo::Combat
