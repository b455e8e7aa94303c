#pragma once

#include <string_view>

#include "engine/core/Describe.h"

namespace paddock::inline Velmo::Combat {

/// The names of the collision layers that a battle scene sets up.
namespace LayerType {
inline constexpr std::string_view LayerUnitSelf = "LayerUnitSelf";
inline constexpr std::string_view LayerUnitEnemy = "LayerUnitEnemy";
inline constexpr std::string_view LayerWall = "LayerWall";
inline constexpr std::string_view LayerFence = "LayerFence";
inline constexpr std::string_view LayerBullet = "LayerBullet";
} // namespace LayerType

/// The drawing order of effects; the feet lie on the terrain.
enum class LayerOrder { Terrain = 0, Foot = 0, UnitBody = 1, Head = 2, Top = 100 };
DESCRIBE_ENUM(LayerOrder, Terrain, Foot, UnitBody, Head, Top)

} // namespace paddock::inline Velmo::Combat
