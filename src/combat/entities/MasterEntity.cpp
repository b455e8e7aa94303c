#include "combat/entities/MasterEntity.h"

#include "engine/core/Log.h"

namespace paddock::inline Velmo::Combat {

MasterEntity* MasterEntity::Create() {
    if (!sInstance)
        sInstance.reset(new MasterEntity());
    return sInstance.get();
}

void MasterEntity::Destroy() {
    if (!sInstance)
        return;
    Entity::Destroy(sInstance.get());
    // Entities are freed only now, so that no one who still held one was left with a dangling pointer during the tick.
    std::unique_ptr<MasterEntity> root = std::move(sInstance);
}

template <class Tick>
void MasterEntity::Walk(Tick&& tick) {
    // Downwards by index: components added meanwhile land behind and wait for the next walk. A disposed one is
    // only marked where it lies, and the marks are swept out at once afterwards, since erasing each from the middle
    // of so long a list would cost a walk of its own.
    // A raw pointer is enough: a component that goes during its own update is kept by its entity until the root goes.
    for (size_t i = AllComponents.size(); i-- > 0;) {
        Component* component = AllComponents[i].get();
        if (!component)
            continue;
        if (component->IsDisposed)
            AllComponents[i] = nullptr;
        else if (component->GetEnable())
            tick(*component);
    }
    std::erase(AllComponents, nullptr);
}

void MasterEntity::Update(float dt) {
    Walk([dt](Component& component) { Guarded("a component's update", [&] { component.Update(dt); }); });
}

void MasterEntity::FixedUpdate(float dt) {
    Walk([dt](Component& component) { component.Update(dt); });
}

} // namespace paddock::inline Velmo::Combat
