// The combat framework's: the engine's and the standard library's only, so that nothing of the farm reaches it and a
// change to the model rebuilds none of it.
#include "Engine.h"

#include "engine/core/Describe.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
