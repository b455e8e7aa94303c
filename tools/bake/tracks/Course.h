#pragma once

#include <string>
#include <vector>

#include "bake/Markup.h"
#include "engine/core/Math.h"

namespace paddock::bake {

/// A point of a track's middle line, and the heading there in degrees.
struct Station {
    Vec2 position{};
    float heading = 0;

    Vec2 Forward() const { return {std::cos(Radians(heading)), std::sin(Radians(heading))}; }
    Vec2 Left() const { return {-Forward().y, Forward().x}; }
    Vec2 Beside(float left) const { return position + Left() * left; }

    /// 1 on the diagonal that falls to the right, -1 on the one that rises to it, and 0 on any other heading.
    int Lean() const;
};

/// A straight or an arc.
struct Stretch {
    Station entry;
    /// How far along the track it begins.
    float start = 0;
    float length = 0;
    /// Positive to the left, negative to the right, and 0 for a straight.
    float radius = 0;

    Station After(float distance) const;
};

/// The middle line of one track. Distances before its start and past its finish go straight on.
class Course {
public:
    /// The gate, the finish and the grounds' tiles are drawn to these two.
    static constexpr float kLaneGap = 1.35f;
    static constexpr float kHalfWidth = 3.95f;
    /// How much track is laid behind the gate, and beyond the finish: as much as the camera can see.
    static constexpr float kApron = 24;

    /// Reads a `<track>`, and fails if it could not be raced.
    explicit Course(Element track);

    const std::string& Name() const { return mName; }
    float Length() const { return mStretches.back().start + mStretches.back().length; }
    /// As they are written.
    const std::vector<Stretch>& Stretches() const { return mStretches; }
    /// The same, cut into the short pieces that runners take one by one.
    std::vector<Stretch> Pieces() const;

    Station At(float distance) const;
    /// From apron to apron, with only as many stations as its curves need.
    std::vector<Station> Outline() const;
    float DistanceTo(Vec2 point) const;

private:
    void Check(Element track) const;

    std::string mName;
    std::vector<Stretch> mStretches;
    /// A unit apart, from apron to apron.
    std::vector<Vec2> mSamples;
};

} // namespace paddock::bake
