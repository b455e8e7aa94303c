#pragma once

#include "engine/scene/NodeRef.h"

namespace paddock {

/// Makes the managers and overlays that last for the whole run, from content/templates/Framework/Root.xml.
Node& CreateSurvivingRoot();

} // namespace paddock
