#pragma once

#include <string>

#include "combat/executions/Finders.h"
#include "combat/helpers/Layers.h"
#include "combat/helpers/ToggleClass.h"

namespace paddock::inline Velmo::Combat {

/// How an effect is mirrored by the side of whoever made it.
enum class EffectDirectionType { None = 0, Froward = 1, Backward = 2 };
DESCRIBE_ENUM(EffectDirectionType, None, Froward, Backward)

/// One effect that a skill, buff, damage area or collider shows: a template placed on a unit or at a point, removed by
/// itself after a while. Its holder shows it only when it is enabled.
class EffectConfig : public ToggleClass {
public:
    /// The template's address.
    std::string EffectRes;
    bool IsAttachUnit = false;
    Combat::ViewPointType ViewPointType = Combat::ViewPointType::Root;
    Combat::LayerOrder LayerOrder = Combat::LayerOrder::Terrain;
    /// 0 or less keeps the template's own.
    float Scale = 1;
    bool IsAutoDestory = true;
    float AutoDestoryTime = 2;
    EffectDirectionType EffectDirection = EffectDirectionType::None;

    DESCRIBE(EffectConfig, ToggleClass, EffectRes, IsAttachUnit, ViewPointType, LayerOrder, Scale, IsAutoDestory,
             AutoDestoryTime, EffectDirection)
};

} // namespace paddock::inline Velmo::Combat
