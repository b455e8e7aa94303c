/*
 * Asks the world to keep the component's node when scenes change.
 */
#include "framework/SingleInstance.h"

#include "engine/scene/World.h"

namespace paddock {

void KeepForWholeRun(const Component& component) {
    World::Get().KeepAcrossScenes(component.GetNode());
}

} // namespace paddock
