#pragma once

#include <string>
#include <vector>

#include "battle/units/RaceRunner.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace paddock {

class SpriteRenderer;

enum class TrackType { None, Line, Curve };
DESCRIBE_ENUM(TrackType, None, Line, Curve)

enum class TrackTrunType { None, ClockWise, AntiClockWise };
DESCRIBE_ENUM(TrackTrunType, None, ClockWise, AntiClockWise)

/// One straight or curve of a track. Its node is turned to the heading at the entry, stands on a curve's centre, and
/// carries the trigger that tells a runner it has arrived. Rows are the lanes, from 1 on the left.
class TrackComponent final : public Component, public TrackPoint {
public:
    int TrackId() const override { return mTrackId; }

    /// In world units, along the middle of the track. It is measured once.
    float GetTrackLength();

    Vec2 EntryPoint(int row) const;
    /// The way on for a runner who stands there.
    float HeadingAt(Vec2 position) const;
    /// How much of the piece's length lies behind a runner who stands there.
    float DistanceRun(Vec2 position, int row);
    /// The point of a row at a share of the piece's length.
    Vec2 PointAt(float share, int row);
    /// Whether a runner who stands there has gone beyond the piece's end, up to half the rest of a circle for an arc.
    bool IsRunPast(Vec2 position, int row);

    /// The piece's index in its track. The finish is one more, outside the list.
    int mTrackId = 1;
    TrackType mTrackType = TrackType::None;
    TrackTrunType mTrackTrunType = TrackTrunType::None;
    /// The ends of a straight.
    Ref<Node> mTrackStartObject;
    Ref<Node> mTrackEndObject;
    /// A curve's arc, in degrees.
    float mTrackLength = 1;
    float mTrackRadius = 5.14f;
    /// A curve's top speed is multiplied by the first, and rises by the second with each row from the inside.
    float mTrackCurveCoefficient = 1;
    float mTrackRowCoefficient = 1;
    std::vector<Ref<Node>> mTrackRowObject;
    std::string mTrackResourceName;
    Ref<SpriteRenderer> mTrackSpriteRenderer;

private:
    static constexpr float kNotMeasured = -1;

    /// 1 on an anticlockwise curve, -1 on a clockwise one, and otherwise 0.
    float TurnSign() const;
    /// The direction from a curve's centre to its entry.
    float EntryBearing() const;

    float mTrackLengthWieght = kNotMeasured;

    DESCRIBE(TrackComponent, Component, mTrackId, mTrackType, mTrackTrunType, mTrackStartObject, mTrackEndObject,
             mTrackLength, mTrackRadius, mTrackCurveCoefficient, mTrackRowCoefficient, mTrackRowObject,
             mTrackResourceName, mTrackSpriteRenderer)
};

/// The root of a track's template: its pieces in order, its start points, its gate and its finish.
class RaceComponent final : public Component {
public:
    /// The address of the template for a row's `Res`.
    static std::string TemplatePath(std::string_view res);

    /// Shuts the gate, mends the finish line and scales the markers away.
    void Reset();
    /// Lays the ground of a field's code: grass, sand or mud.
    void Dress(int fieldID);
    float TotalLength() const;

    void StartPointDoorOpen() { ShowGate(true); }
    void EndPointLineFinish() { ShowFinishLine(true); }

    Ref<Node> mStartPointObject;
    /// Carries a `RacingEndPoint`.
    Ref<Node> mEndPointObject;
    std::vector<Ref<TrackComponent>> mTrackComponent;
    std::vector<Ref<Node>> mStartPointObjectList;

private:
    void ShowGate(bool isOpen);
    void ShowFinishLine(bool isBroken);

    Ref<Node> mStartPointDoorOpenObject;
    Ref<Node> mStartPointDoorCloseObject;
    Ref<Node> mEndPointLineBeginObject;
    Ref<Node> mEndPointLineFinishObject;
    Ref<Node> mBackgroundRootObject;
    Ref<Node> mStartPointLandObject;
    Ref<Node> mEndPointLandObject;

    DESCRIBE(RaceComponent, Component, mStartPointObject, mEndPointObject, mTrackComponent, mStartPointObjectList,
             mStartPointDoorOpenObject, mStartPointDoorCloseObject, mEndPointLineBeginObject, mEndPointLineFinishObject,
             mBackgroundRootObject, mStartPointLandObject, mEndPointLandObject)
};

/// The finish of a track, with the point at which the camera waits for the field.
class RacingEndPoint final : public Component {
public:
    /// For a race along x: stands so far from the start, with the line whole.
    void Init(Vec3 startPosition, float length);
    void BreakLine();

    Ref<Node> mLookObject;

private:
    Ref<SpriteRenderer> mLine;
    /// Whole, and broken.
    std::vector<SpritePtr> mLines;

    DESCRIBE(RacingEndPoint, Component, mLine, mLines, mLookObject)
};

/// Marks where a mini-game's emitter fires from.
class SmallGameEmitterComponent final : public Component {
public:
    Ref<Node> mObjectFirePos;

    DESCRIBE(SmallGameEmitterComponent, Component, mObjectFirePos)
};

} // namespace paddock
