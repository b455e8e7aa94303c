#include "Model.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/PushButton.h"
#include "engine/ui/Text.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/resources/ResourceManager.h"
