#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace paddock {

/// `count` different indexes below `size`, in the order drawn; never more than there are.
std::vector<int> DrawDistinct(int count, int size);

/// Where the broken nails were, as a later view of the hoof shows it.
class NailsTemp final : public Component {
public:
    void RefreshNails(const std::vector<int>& chosen);

private:
    std::vector<Ref<Node>> mNailObjs;

    DESCRIBE(NailsTemp, Component, mNailObjs)
};

/// Where the treated wounds are, as a later view of the hoof shows it.
class WoundSitesTemp final : public Component {
public:
    void RefreshWounds(const std::vector<int>& chosen);

private:
    std::vector<Ref<Node>> mWoundObjs;

    DESCRIBE(WoundSitesTemp, Component, mWoundObjs)
};

} // namespace paddock
