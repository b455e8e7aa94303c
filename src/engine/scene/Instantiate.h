#pragma once

#include <concepts>
#include <utility>

#include "engine/scene/Node.h"

namespace paddock {

/// Copies a template's tree, or any other, to be the last child of `parent` (a root of the scene if that is empty).
/// Links inside the tree follow the copy. What is shown wakes and is enabled before this returns, and starts later.
Ref<Node> Instantiate(const Node& original, Ref<Node> parent = nullptr);

/// Copies the tree that a component stands on, and answers the component's copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Ref<Node> parent = nullptr) {
    return Instantiate(original.GetNode(), std::move(parent))->template Get<T>();
}

} // namespace paddock
