/*
 * Finds the nodes under a screen point, front to back. HitsAt and FrontHitAt run the same
 * HitSearch, one for every hit and one that stops at the first. It takes screen canvases before
 * world ones, the layers of each from last to first, and goes down each layer's tree through
 * Search. A filter that refuses the point shuts off its whole subtree. AdmitsPress walks the other
 * way, from a node up through its ancestors.
 */
#include "engine/ui/Hits.h"

#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Graphic.h"

namespace paddock {
namespace {

// A graphic has to block, but a running pointer handler makes its node a target even when nothing
// is drawn there.
bool TakesHits(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return component->IsRunning() &&
               ((graphic && graphic->Blocks()) || dynamic_cast<const PointerHandler*>(component.get()));
    });
}

/// Finds what is hit at one point, from the front.
class HitSearch {
public:
    HitSearch(Vec2 point, size_t most) : mPoint(point), mMost(most) {}

    std::vector<Ref<Node>> Run() {
        if (!kScreenRect.Contains(mPoint))
            return {};
        // The world's canvases are many and lie behind the screen's, so they are ranked only when it comes to them.
        for (const CanvasSpace space : {CanvasSpace::Screen, CanvasSpace::World}) {
            if (!IsDone())
                SearchLayers(Canvas::Layers(space));
        }
        return std::move(mHits);
    }

private:
    // Equality is enough, since hits are added one at a time and only while this is false.
    bool IsDone() const { return mHits.size() == mMost; }

    void SearchLayers(const std::vector<Ref<Canvas>>& layers) {
        for (auto layer = layers.rbegin(); layer != layers.rend() && !IsDone(); ++layer) {
            if (IsOpenFromAbove((*layer)->GetNode()))
                Search((*layer)->GetNode());
        }
    }

    bool PassesFilters(const Node& node, bool heedClips) const {
        return std::ranges::all_of(node.Components(), [&](const auto& component) {
            const auto* filter = component->IsRunning() ? dynamic_cast<const HitFilter*>(component.get()) : nullptr;
            return !filter || (!heedClips && dynamic_cast<const Clip*>(filter)) || filter->AcceptsHit(mPoint);
        });
    }

    /// A layer is free of the clips above it, as it is when drawn, but not of the other filters.
    bool IsOpenFromAbove(const Node& layer) const {
        // Starts at the parent, because Search tests the layer's own filters, its clips included.
        for (Ref<Node> above = layer.Parent(); above; above = above->Parent()) {
            if (!PassesFilters(*above, false))
                return false;
        }
        return true;
    }

    // Children come before their node and later siblings before earlier ones, so hits are added
    // frontmost first. The node's rectangle is tested last and for the node alone: a child that
    // sticks out of it can still be hit, unless a filter refuses the point.
    void Search(Node& node) {
        if (!PassesFilters(node, true))
            return;
        for (int i = node.ChildCount() - 1; i >= 0 && !IsDone(); --i) {
            Node& child = node.Child(i);
            if (!child.IsShown())
                continue;
            const Canvas* canvas = child.TryGet<Canvas>();
            // Layers are left out because SearchLayers takes them on their own. A canvas that is
            // not running keeps its subtree out of this walk.
            if (!canvas || (canvas->IsRunning() && !canvas->IsLayer()))
                Search(child);
        }
        if (!IsDone() && TakesHits(node) && ContainsScreenPoint(node, mPoint))
            mHits.emplace_back(&node);
    }

    Vec2 mPoint;
    size_t mMost;
    std::vector<Ref<Node>> mHits;
};

} // namespace

bool ContainsScreenPoint(const Node& node, Vec2 screenPoint) {
    const std::optional<Vec2> local = ScreenToLocal(node, screenPoint);
    return local && !node.LocalRect().IsEmpty() && node.LocalRect().Contains(*local);
}

bool AdmitsPress(const Node* hit) {
    // With a null hit there are no gates to ask, and the press is admitted.
    for (const Node* node = hit; node; node = node->Parent().Get()) {
        for (const auto& component : node->Components()) {
            const auto* gate = component->IsRunning() ? dynamic_cast<const PressGate*>(component.get()) : nullptr;
            if (gate && !gate->AdmitsPress())
                return false;
        }
    }
    return true;
}

std::vector<Ref<Node>> HitsAt(Vec2 screenPoint) {
    return HitSearch(screenPoint, std::numeric_limits<size_t>::max()).Run();
}

Ref<Node> FrontHitAt(Vec2 screenPoint) {
    const std::vector<Ref<Node>> hits = HitSearch(screenPoint, 1).Run();
    return hits.empty() ? nullptr : hits.front();
}

} // namespace paddock
