/*
 * Registers the building components and switches which of a building's stage looks is active.
 */
#include "scenes/training/TrainBuildingComponent.h"

#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(TrainBuildingComponent)
REGISTER_CLASS(SceneUnitConfig)

void TrainBuildingComponent::ShowLevelObject(int index) {
    const int count = static_cast<int>(mBuildingLevelObject.size());
    // With four looks, index 7 shows the last and -2 the first. An empty list gives -1, and the
    // loop does nothing.
    const int shown = std::min(std::max(index, 0), count - 1);
    for (int i = 0; i < count; ++i)
        mBuildingLevelObject[i]->SetActive(i == shown);
}

} // namespace paddock
