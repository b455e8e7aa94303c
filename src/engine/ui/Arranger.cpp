/*
 * Queues components that ask to be arranged and works through the queue in rounds until it is
 * empty. RequestArrange adds a running component once, with mIsDue as the mark, and SettleAll
 * clears the mark after the pass. What is newly queued meanwhile waits for the next round.
 */
#include "engine/ui/Arranger.h"

#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace paddock {
namespace {

/// Sizes travel one level of nesting a round, down the tree and back up.
constexpr int kMostRounds = 64;

struct Agenda {
    std::vector<Ref<Component>> due;
    std::int64_t passes = 0;
};

} // namespace

void Arranger::SettleAll() {
    Agenda& agenda = Single<Agenda>();
    for (int round = 0; !agenda.due.empty(); ++round) {
        // Children ask after their parents, and are best measured before them.
        std::vector<Ref<Component>> batch = std::exchange(agenda.due, {});
        std::ranges::reverse(batch);
        for (const Ref<Component>& component : batch) {
            if (!component)
                continue;
            auto& arranger = dynamic_cast<Arranger&>(*component);
            // Rounds 0 to 63 arrange. Round 64 only reports and clears the marks, so no pass
            // queues anything more and the loop ends.
            if (round == kMostRounds) {
                Log::Error("the layout of {} never settles", component->GetNode().Path());
            } else if (component->IsRunning()) {
                ++agenda.passes;
                Guarded("laying out", [&] { arranger.Arrange(); });
            }
            // Cleared after Arrange, so that requests the component makes for itself during its
            // pass are dropped.
            arranger.mIsDue = false;
        }
    }
}

std::int64_t Arranger::PassCount() {
    return Single<Agenda>().passes;
}

void Arranger::RequestArrange() {
    auto& component = dynamic_cast<Component&>(*this);
    if (component.IsRunning() && !std::exchange(mIsDue, true))
        Single<Agenda>().due.emplace_back(&component);
}

Axes StretchedAxes(const Node& node) {
    const Placement& placement = node.GetPlacement();
    return {placement.anchorMin.x != placement.anchorMax.x, placement.anchorMin.y != placement.anchorMax.y};
}

Axes UnsizedAxes(const Node& node) {
    const Grid* grid = node.Parent() ? node.Parent()->TryGet<Grid>() : nullptr;
    // A grid that sizes its children leaves no axis open, unless the node is Loose.
    if (grid && grid->SizesChildren() && !node.TryGet<Loose>())
        return {};
    const Axes stretched = StretchedAxes(node);
    return {!stretched.x && node.Size().x == 0, !stretched.y && node.Size().y == 0};
}

} // namespace paddock
