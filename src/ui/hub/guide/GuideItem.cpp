#include "ui/hub/guide/GuideItem.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace paddock {

REGISTER_CLASS(GuideHook)
REGISTER_CLASS(GuideItem)

const Static_Guide_t* GuideItem::GuideData() const {
    const Static_Guide_t* row = StaticDataInterface::Guide.GetGuideData(mGuideID);
    if (!row)
        Log::Error("引导数据不存在:组={},索引={} ({})", mGuideGroupID, mGuideInx, mGuideID);
    return row;
}

} // namespace paddock
