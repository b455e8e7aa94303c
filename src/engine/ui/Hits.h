#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

namespace paddock {

/// Whether a screen point lies in a node's rectangle. A mirrored node holds points; one scaled to nothing holds none.
bool ContainsScreenPoint(const Node& node, Vec2 screenPoint);

/// Every node under a canvas that takes a hit at a screen point, frontmost first.
std::vector<Ref<Node>> HitsAt(Vec2 screenPoint);
Ref<Node> FrontHitAt(Vec2 screenPoint);

/// The node's running components that are a `Kind`.
template <class Kind>
std::vector<Ref<Component>> RunningOfKind(const Node& node) {
    std::vector<Ref<Component>> found;
    for (const auto& component : node.Components()) {
        if (component->IsRunning() && dynamic_cast<Kind*>(component.get()))
            found.emplace_back(component.get());
    }
    return found;
}

/// Whether every running `PressGate` on the node and its ancestors lets a press begin there.
bool AdmitsPress(const Node* hit);

/// The node that gets an event of that kind when `hit` is hit.
template <class Kind>
Ref<Node> HandlerNode(Ref<Node> hit) {
    while (hit && RunningOfKind<Kind>(*hit).empty())
        hit = hit->Parent();
    return hit;
}

/// Calls a method of each of the node's running handlers of its kind, and logs what they throw.
template <class Kind, class Parameter, class Argument>
void Deliver(const Ref<Node>& node, void (Kind::*method)(Parameter), const Argument& argument) {
    if (!node)
        return;
    for (const Ref<Component>& component : RunningOfKind<Kind>(*node)) {
        if (component)
            Guarded("input on " + node->Path(), [&] { (dynamic_cast<Kind&>(*component).*method)(argument); });
    }
}

/// The first node under the pointer that is neither the one that the event hit nor, for that kind of event, served by
/// the same handler.
template <class Kind>
Ref<Node> HandlerBehind(const PointerEvent& event) {
    const Ref<Node> served = HandlerNode<Kind>(event.hit);
    for (const Ref<Node>& hit : HitsAt(event.position)) {
        if (hit != event.hit && (!served || !hit->IsWithin(*served)))
            return hit;
    }
    return nullptr;
}

/// Hands an event on to the next node under the pointer: `PassThrough(event, &ClickHandler::OnClick)`.
template <class Kind>
void PassThrough(const PointerEvent& event, void (Kind::*method)(const PointerEvent&)) {
    Deliver(HandlerBehind<Kind>(event), method, event);
}

} // namespace paddock
