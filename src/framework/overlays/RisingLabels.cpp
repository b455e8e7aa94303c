/*
 * Holds the labels in order of arrival, newest last, so `Add` has to measure against the last one
 * alone. The owner calls `Advance` once a frame to move the labels and drop those that have
 * reached the limit.
 */
#include "framework/overlays/RisingLabels.h"

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace paddock {

namespace {

constexpr float kRiseSpeed = 350;
constexpr float kRiseLimit = 500;

void Raise(Node& label, float distance) {
    label.SetLocalPosition(label.LocalPosition() + Vec3(0, distance, 0));
}

} // namespace

void RisingLabels::Add(Node& label, const Node& original) {
    if (!mLabels.empty()) {
        // With a template 60 high, the newest label at 240 and the new one at 200, the overlap is
        // 60 - 40 = 20, and all older labels rise by 20. A gap of 80 gives -20, which counts as 0,
        // so labels are not pulled down.
        const float overlap = original.Size().y - (mLabels.back()->LocalPosition().y - label.LocalPosition().y);
        for (const Ref<Node>& older : mLabels)
            Raise(*older, std::max(overlap, 0.0f));
    }
    mLabels.emplace_back(&label);
}

void RisingLabels::Advance(const Node& original) {
    for (const Ref<Node>& label : mLabels) {
        Raise(*label, DeltaTime() * kRiseSpeed);
        if (label->LocalPosition().y >= original.LocalPosition().y + kRiseLimit)
            label->Destroy();
    }
    // Erased after the loop, because erasing inside it would invalidate the iteration.
    std::erase_if(mLabels, [](const Ref<Node>& label) { return label->IsDoomed(); });
}

} // namespace paddock
