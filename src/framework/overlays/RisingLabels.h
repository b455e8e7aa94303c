#pragma once

#include <vector>

#include "engine/scene/NodeRef.h"

namespace paddock {

/// Copies of one template that float upwards and vanish. A new one pushes the others up so that they do not overlap.
class RisingLabels {
public:
    /// `label` is already in its starting place.
    void Add(Node& label, const Node& original);

    /// One frame's rise. Labels end a fixed distance above the template.
    void Advance(const Node& original);

private:
    std::vector<Ref<Node>> mLabels;
};

} // namespace paddock
