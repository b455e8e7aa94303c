#pragma once

#include <string>
#include <vector>

#include "bake/tracks/Course.h"

namespace paddock::bake {

/// A sprite of art/Scene/RaceScene/trackside.svg, standing somewhere beside a track.
struct Prop {
    std::string sprite;
    Vec2 at{};
    /// Negative when mirrored.
    float scale = 1;
    bool isSpectator = false;
};

/// Posts, stands, spectators and countryside for a track, from back to front. They are drawn behind the horses, so
/// none reaches over the lanes. The same track always gets the same scenery.
std::vector<Prop> LayScenery(const Course& course);

} // namespace paddock::bake
