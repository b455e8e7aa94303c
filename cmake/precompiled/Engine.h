#include "Standard.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
