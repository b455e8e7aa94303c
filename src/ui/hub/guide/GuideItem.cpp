/*
 * Links a step's settings to its table row and to the node it points at, which is looked up anew
 * on each call because it may not exist yet.
 */
#include "ui/hub/guide/GuideItem.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace paddock {

namespace {

// Searches depth first in child order; a hidden or doomed child is passed over with everything
// under it.
Ref<Node> FindShown(const Node& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->IsShown() || child->IsDoomed())
            continue;
        if (const Ref<Node> found = child->Name() == name ? child.get() : FindShown(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

REGISTER_CLASS(GuideHook)
REGISTER_CLASS(GuideItem)

const Static_Guide_t* GuideItem::GuideData() const {
    const Static_Guide_t* row = StaticDataInterface::Guide.GetGuideData(mGuideID);
    if (!row)
        Log::Error("引导数据不存在:组={},索引={} ({})", mGuideGroupID, mGuideInx, mGuideID);
    return row;
}

// A name takes precedence over `mClickImage`, which is returned without a check that it shows.
Ref<Node> GuideItem::FindTarget(const Node& screen) const {
    return mClickName.empty() ? mClickImage : FindShown(screen, mClickName);
}

} // namespace paddock
