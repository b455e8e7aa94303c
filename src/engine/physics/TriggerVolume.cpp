#include "engine/physics/TriggerVolume.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

/// A box and where its centre was at the last test.
struct Swept {
    TriggerVolume* volume;
    TriggerVolume::Box box;
    Vec3 from;
};

struct Contact {
    Ref<TriggerVolume> volume;
    Ref<TriggerVolume> other;
    Signal<TriggerVolume&> TriggerVolume::* signal;
};

/// Whether the two boxes overlap at some moment of the frame, both moving evenly. Seen from `a`, `b`'s centre runs
/// along a segment, and the boxes meet where that segment enters a box as large as both together.
bool MeetDuringFrame(const Swept& a, const Swept& b) {
    const Vec3 start = b.from - a.from;
    const Vec3 travel = (b.box.centre - a.box.centre) - start;
    const Vec3 reach = a.box.half + b.box.half;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(travel[axis]) < 1e-7f) {
            if (std::abs(start[axis]) > reach[axis])
                return false;
            continue;
        }
        float near = (-reach[axis] - start[axis]) / travel[axis];
        float far = (reach[axis] - start[axis]) / travel[axis];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return false;
    }
    return true;
}

bool Touch(const Swept& a, const Swept& b) {
    return a.volume != b.volume && !(a.volume->mFixed && b.volume->mFixed) && MeetDuringFrame(a, b);
}

} // namespace

REGISTER_CLASS(TriggerVolume)

TriggerVolume::Box TriggerVolume::WorldBox() const {
    const Node& node = GetNode();
    const Vec3 scale = glm::abs(node.WorldScale());
    return {node.Position() + mVolumeCentre * node.WorldScale(), mVolumeSize * scale / 2.0f};
}

void TriggerVolume::Wake() {
    TriggerVolumes::Get().mVolumes.emplace_back(this);
}

void TriggerVolumes::Step() {
    std::erase(mVolumes, nullptr);
    std::vector<Swept> running;
    for (const Ref<TriggerVolume>& volume : mVolumes) {
        if (!volume->IsRunning()) {
            volume->mTouching.clear();
            volume->mLastCentre.reset();
            continue;
        }
        const TriggerVolume::Box box = volume->WorldBox();
        running.push_back({volume.Get(), box, volume->mLastCentre.value_or(box.centre)});
        volume->mLastCentre = box.centre;
    }

    // Gathered first, since a listener may move, hide or make volumes.
    std::vector<Contact> contacts;
    for (const Swept& swept : running) {
        std::vector<Ref<TriggerVolume>> before = std::exchange(swept.volume->mTouching, {});
        for (const Swept& other : running) {
            if (!Touch(swept, other))
                continue;
            swept.volume->mTouching.emplace_back(other.volume);
            if (std::erase(before, other.volume) == 0)
                contacts.push_back({swept.volume, other.volume, &TriggerVolume::entered});
        }
        for (const Ref<TriggerVolume>& other : before)
            contacts.push_back({swept.volume, other, &TriggerVolume::left});
    }
    for (const Contact& contact : contacts) {
        if (contact.volume && contact.other)
            Guarded("a trigger volume", [&] { (*contact.volume.*contact.signal).Emit(*contact.other); });
    }
}

} // namespace paddock
