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

void UpdateComponent::SetEnable(bool enable) {
    mEnabled = enable;
    if (Entity)
        Entity->mUpdaterOn = enable;
}

void UpdateComponent::Dispose() {
    Component::Dispose();
    if (Entity)
        Entity->mUpdaterGone = true;
}

MasterEntity* Entity::Master() {
    return MasterEntity::Instance();
}

Entity* Entity::Root() {
    if (!MasterEntity::Instance())
        throw std::logic_error("an entity needs the battle's root, and there is none");
    return MasterEntity::Instance();
}

void* Entity::Allocate(size_t size, size_t alignment, bool apart) {
    MasterEntity& root = *static_cast<MasterEntity*>(Root());
    return (apart ? root.mColdStorage : root.mStorage).allocate(size, alignment);
}

void* Entity::TakeTimerBlock() {
    if (void* block = MasterEntity::sSpareTimerBlocks) {
        MasterEntity::sSpareTimerBlocks = *static_cast<void**>(block);
        return block;
    }
    return Allocate(kTimerBlock, kTimerBlock, true);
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
    EndDetails();
}

Entity::Detail& Entity::Details() const {
    if (!mDetail)
        mDetail = new (Allocate(sizeof(Detail), kCacheLine, true)) Detail();
    return *mDetail;
}

void Entity::EndDetails() {
    // Its memory goes with the root's storage.
    if (Detail* detail = std::exchange(mDetail, nullptr))
        detail->~Detail();
    mTimed = false;
}

std::string& Entity::Name() {
    return Details().Name;
}

const std::string& Entity::Name() const {
    return Details().Name;
}

const std::vector<Entity*>& Entity::Children() const {
    return ListedChildren();
}

std::vector<Entity*>& Entity::ListedChildren() const {
    Detail& detail = Details();
    if (detail.mGaps == 0)
        return detail.Children;
    std::erase(detail.Children, nullptr);
    for (size_t place = 0; place < detail.Children.size(); ++place)
        detail.Children[place]->Details().mPlaceInParent = place;
    detail.mGaps = 0;
    return detail.Children;
}

const Entity::ComponentList& Entity::Components() const {
    return Details().Components;
}

std::any& Entity::InitData() {
    return Details().InitData;
}

const std::any& Entity::InitData() const {
    return Details().InitData;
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
    Detail& detail = Details();
    // Each child's own disposal takes it out of this list, so walk a copy.
    std::vector<Entity*> children = ListedChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        Destroy(*child);
    detail.Children.clear();
    detail.mGaps = 0;
    if (mParent)
        mParent->RemoveChild(this);
    for (auto& [key, component] : detail.Components) {
        component->OnDestroy();
        component->IsDisposed = true;
        detail.mGoneComponents.push_back(component);
    }
    detail.Components.clear();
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
    Details().mRoutines.push_back(frame);
    Async::Resume(frame);
    return finished;
}

Flag Entity::WaitAsync(float seconds) {
    FlagSource source;
    StartSchedulerOnce([source]() mutable { source.TrySetResult(true); }, seconds);
    return source.GetFlag();
}

void Entity::ForgetRoutine(Async::Handle routine) {
    if (mDetail)
        std::erase(mDetail->mRoutines, routine);
}

void Entity::DestroyRoutines() {
    if (!mDetail)
        return;
    // A routine that is running now, having caused this, is freed by whoever resumed it once it stops.
    for (Async::Handle routine : std::exchange(mDetail->mRoutines, {})) {
        if (routine.promise().running)
            routine.promise().orphaned = true;
        else
            routine.destroy();
    }
}

void Entity::AddChild(Entity* child) {
    std::vector<Entity*>& children = Details().Children;
    child->Details().mPlaceInParent = children.size();
    children.push_back(child);
    child->SetParentProperty(this);
}

void Entity::RemoveChild(Entity* child) {
    Detail& detail = Details();
    std::vector<Entity*>& children = detail.Children;
    const size_t place = child->Details().mPlaceInParent;
    if (place < children.size() && children[place] == child) {
        children[place] = nullptr;
        ++detail.mGaps;
    } else if (auto found = std::ranges::find(children.rbegin(), children.rend(), child); found != children.rend()) {
        // Listed twice, the later place taken already; the search goes from the back, where the last came.
        *found = nullptr;
        ++detail.mGaps;
    }
    // Swept once the marks are as many as the children, so that each removal costs the same however long the list.
    if (detail.mGaps > 8 && detail.mGaps * 2 > children.size())
        ListedChildren();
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
    ComponentList& components = Details().Components;
    for (const auto& entry : components)
        if (entry.first == key)
            throw std::invalid_argument("the entity already has a component of this type");
    component->Entity = this;
    component->SetEnable(true);
    components.emplace_back(key, component);
    if (ticks) {
        std::vector<MasterEntity::Ticking>& walk = static_cast<MasterEntity*>(Root())->AllComponents;
        if (key != typeid(UpdateComponent)) {
            walk.push_back(MasterEntity::Ticking(component.get()));
        } else {
            // An updater stands in the walk as its entity. One that went before may not yet have been swept out, and
            // would tick the entity a second time.
            if (std::exchange(mUpdaterGone, false))
                std::ranges::replace(walk, MasterEntity::Ticking(this), MasterEntity::Ticking());
            walk.push_back(MasterEntity::Ticking(this));
        }
    }
    component->Setup(std::move(initData));
}

void Entity::RemoveComponent(std::type_index key) {
    Detail& detail = Details();
    auto entry = std::ranges::find(detail.Components, key, &ComponentList::value_type::first);
    if (entry == detail.Components.end())
        throw std::out_of_range("the entity has no component of this type");
    std::shared_ptr<Component> component = entry->second;
    component->OnDestroy();
    component->Dispose();
    detail.mGoneComponents.push_back(component);
    // OnDestroy may have changed the list.
    std::erase_if(detail.Components, [&](const auto& e) { return e.second == component; });
}

int64_t Entity::StartScheduler(std::function<void()> action, float intervalTime, int loopTimes) {
    int64_t id = ++UniqueID;
    SchedulerItem item{intervalTime, 0.0f, loopTimes, nullptr};
    if (action)
        item.mAction =
            std::allocate_shared<std::function<void()>>(TimerStorage<std::function<void()>>{}, std::move(action));
    Details().mSchedulerList.Add(id, std::move(item));
    mTimed = true;
    return id;
}

void Entity::RemoveScheduler(int64_t id) {
    if (!mTimed)
        return;
    mDetail->mSchedulerList.Remove(id);
    mTimed = !mDetail->mSchedulerList.empty();
}

void Entity::RemoveAllScheduler() {
    if (mDetail)
        mDetail->mSchedulerList.Clear();
    mTimed = false;
}

bool Entity::HasScheduler(int64_t id) const {
    return mTimed && mDetail->mSchedulerList.Contains(id);
}

void Entity::Update(float dt) {
    AdvanceTimers(dt);
}

void Entity::AdvanceRunningTimers(float dt) {
    TimerTable& timers = mDetail->mSchedulerList;
    // Most ticks fire no timer, and then no callback can start or remove one: the times advance where they lie, without
    // the snapshot's copies and shares.
    bool anyDue = false;
    timers.ForEach([&](TimerTable::Entry& entry) { anyDue |= entry.mItem.mTime + dt >= entry.mItem.mIntervalTime; });
    if (!anyDue) {
        timers.ForEach([dt](TimerTable::Entry& entry) { entry.mItem.mTime += dt; });
        return;
    }
    // A snapshot, so that callbacks may start and remove timers; one removed this tick may still fire in it, counted
    // on its copy. An entity has a timer or two, and thousands tick each frame: a few are kept where they are, not on
    // the heap.
    std::array<TimerTable::Entry, 4> few;
    std::vector<TimerTable::Entry> many;
    std::span<TimerTable::Entry> snapshot;
    if (timers.size() <= few.size()) {
        size_t taken = 0;
        timers.ForEach([&](const TimerTable::Entry& entry) { few[taken++] = entry; });
        snapshot = std::span(few).first(taken);
    } else {
        many.reserve(timers.size());
        timers.ForEach([&](const TimerTable::Entry& entry) { many.push_back(entry); });
        snapshot = many;
    }
    for (auto& [id, copy] : snapshot) {
        SchedulerItem* live = timers.Find(id);
        SchedulerItem& item = live ? *live : copy;
        item.mTime += dt;
        if (item.mTime < item.mIntervalTime)
            continue;
        // The call is held here: the timer may go now, and its callback may remove it.
        const std::shared_ptr<std::function<void()>> action = item.mAction;
        // What the interval overshoots is dropped, so a timer fires at most once a tick.
        if (item.mLoopTimes == 0) {
            timers.Remove(id);
        } else {
            item.mTime = 0;
            if (item.mLoopTimes > 0)
                --item.mLoopTimes;
        }
        if (action && *action)
            Guarded("an entity's timer", *action);
    }
    mTimed = !timers.empty();
}

} // namespace paddock::inline Velmo::Combat
