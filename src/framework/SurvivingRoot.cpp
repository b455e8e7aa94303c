#include "framework/SurvivingRoot.h"

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace paddock {

// The holder is kept before anything wakes, so that the managers, which each ask to be kept, stay where they are.
Node& CreateSurvivingRoot() {
    Node& holder = World::Get().CreateNode("Surviving");
    World::Get().KeepAcrossScenes(holder);
    return *Instantiate("Framework/Root", &holder);
}

} // namespace paddock
