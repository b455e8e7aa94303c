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

/// The stretch along x that a box covers over the frame, a little widened so that rounding cannot drop a pair that
/// the exact test would keep.
std::pair<float, float> SweptSpan(const Swept& swept) {
    const float low = std::min(swept.from.x, swept.box.centre.x) - swept.box.half.x;
    const float high = std::max(swept.from.x, swept.box.centre.x) + swept.box.half.x;
    const float margin = 1e-4f * (1 + std::max(std::abs(low), std::abs(high)));
    return {low - margin, high + margin};
}

/// For each running volume, the others whose frame spans along x overlap its own, in the order of `running`: two
/// boxes that meet during the frame overlap there, so only these need the exact test. Sorting the spans and sweeping
/// them costs in proportion to the volumes and the pairs found, not to every pair.
std::vector<std::vector<size_t>> NearbyPairs(const std::vector<Swept>& running) {
    std::vector<std::pair<float, float>> spans;
    spans.reserve(running.size());
    for (const Swept& swept : running)
        spans.push_back(SweptSpan(swept));
    std::vector<size_t> order(running.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::ranges::sort(order, {}, [&](size_t i) { return spans[i].first; });
    std::vector<std::vector<size_t>> nearby(running.size());
    for (size_t at = 0; at < order.size(); ++at) {
        const size_t i = order[at];
        for (size_t next = at + 1; next < order.size() && spans[order[next]].first <= spans[i].second; ++next) {
            nearby[i].push_back(order[next]);
            nearby[order[next]].push_back(i);
        }
    }
    for (std::vector<size_t>& others : nearby)
        std::ranges::sort(others);
    return nearby;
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
    const std::vector<std::vector<size_t>> nearby = NearbyPairs(running);
    for (size_t i = 0; i < running.size(); ++i) {
        const Swept& swept = running[i];
        std::vector<Ref<TriggerVolume>> before = std::exchange(swept.volume->mTouching, {});
        for (const size_t j : nearby[i]) {
            const Swept& other = running[j];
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
