#include "combat/entities/MasterEntity.h"

#include "engine/core/Log.h"

namespace paddock::inline Velmo::Combat {

MasterEntity* MasterEntity::Create() {
    if (!sInstance)
        sInstance.reset(new MasterEntity());
    return sInstance.get();
}

MasterEntity::~MasterEntity() {
    // Everything that lies in the storage ends before the storage goes: the entities with their components, then
    // whatever was put on the root itself.
    AllComponents.clear();
    mOwned.clear();
    DestroyRoutines();
    EndDetails();
    sSpareTimerBlocks = nullptr;
}

void MasterEntity::Destroy() {
    if (!sInstance)
        return;
    Entity::Destroy(sInstance.get());
    // Entities are freed only now, so that no one who still held one was left with a dangling pointer during the tick.
    std::unique_ptr<MasterEntity> root = std::move(sInstance);
}

Component* MasterEntity::Ticking::Get() const {
    if (!IsUpdater())
        return Plain();
    // An entity's updater is its first component.
    for (const auto& [key, component] : Updated()->Components())
        if (key == typeid(UpdateComponent))
            return component.get();
    return nullptr;
}

namespace {

/// How many entries ahead the walk asks for its memory: far enough for it to arrive in time, near enough that it is
/// still there when the walk comes to it.
constexpr size_t kAhead = 8;
constexpr size_t kLine = 64;

void Prefetch(const void* line) {
    __builtin_prefetch(line);
}

} // namespace

template <class Run>
void MasterEntity::Walk(float dt, Run&& run) {
    // Downwards by index: components added meanwhile land behind and wait for the next walk. A disposed one is
    // only marked where it lies, and the marks are swept out at once afterwards, since erasing each from the middle
    // of so long a list would cost a walk of its own; what goes is mostly what came last, so the sweep starts at the
    // first mark.
    // A raw pointer is enough: a component that goes during its own update is kept by its entity until the root goes.
    // A battle of thousands of units is larger than the cache: the walk asks for an entry's line some way ahead, and,
    // once that line has come, for the component's entity, or the entity's timers. An updater's entry is its entity,
    // whose first line holds all that the walk and the entity's own update read besides its timers.
    size_t firstGone = AllComponents.size();
    for (size_t i = AllComponents.size(); i-- > 0;) {
        if (i >= kAhead) {
            const Ticking ahead = AllComponents[i - kAhead];
            if (ahead.IsUpdater()) {
                Prefetch(ahead.Updated());
            } else {
                // A component's tick may read more than its first line, and the component made after it: an AI
                // reads its second line, and the behaviour component that follows it says whether the unit is busy.
                const auto* component = reinterpret_cast<const char*>(ahead.Plain());
                Prefetch(component);
                Prefetch(component + kLine);
                Prefetch(component + 2 * kLine);
            }
        }
        if (i >= kAhead / 2) {
            // By now the line asked for above has come: what it leads to is asked for in turn.
            if (const Ticking soon = AllComponents[i - kAhead / 2]; soon.IsUpdater()) {
                if (const Entity* entity = soon.Updated(); entity->mTimed)
                    Prefetch(entity->mDetail);
            } else if (soon.Plain()) {
                // A component's tick reads more of its entity than the first line: a unit's AI reads its statuses,
                // its parts and whether it is busy from the two lines after.
                if (const auto* entity = reinterpret_cast<const char*>(soon.Plain()->Entity)) {
                    Prefetch(entity);
                    Prefetch(entity + kLine);
                    Prefetch(entity + 2 * kLine);
                }
            }
        }
        const Ticking entry = AllComponents[i];
        if (entry.IsUpdater()) {
            Entity& entity = *entry.Updated();
            if (entity.IsDisposed || entity.mUpdaterGone) {
                AllComponents[i] = Ticking();
                firstGone = i;
            } else if (entity.mUpdaterOn) {
                run([&] { entity.Update(dt); });
            }
            continue;
        }
        Component* component = entry.Plain();
        if (!component || component->IsDisposed) {
            // Also a mark left by a walk that a failure cut short.
            AllComponents[i] = Ticking();
            firstGone = i;
        } else if (component->GetEnable()) {
            run([&] { component->Update(dt); });
        }
    }
    AllComponents.erase(
        std::remove(AllComponents.begin() + static_cast<ptrdiff_t>(firstGone), AllComponents.end(), Ticking()),
        AllComponents.end());
}

void MasterEntity::Update(float dt) {
    Walk(dt, [](const auto& update) { Guarded("a component's update", update); });
}

void MasterEntity::FixedUpdate(float dt) {
    Walk(dt, [](const auto& update) { update(); });
}

} // namespace paddock::inline Velmo::Combat
