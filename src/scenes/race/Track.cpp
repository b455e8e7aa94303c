/*
 * Places runners on a track by geometry: each piece turns a world position into a heading, a
 * distance run and a "past the end" answer, and turns a share of its length back into a point.
 * Curves work with bearings taken from the node's position, and the turn's sign lets one formula
 * serve both directions. The race root adds up the pieces' lengths, lays one ground over the whole
 * track, and shows one node of each gate and finish-line pair at a time.
 */
#include "scenes/race/Track.h"

#include <fmt/format.h>

#include "battle/objects/Heading.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/helpers/EngineHelper.h"

namespace paddock {
namespace {

/// From 0 up to 360.
float Wrapped(float degrees) {
    // Floor rather than a truncating remainder brings negatives up into range: -90 gives 270.
    return degrees - 360 * std::floor(degrees / 360);
}

// Only the last decimal digit counts: 2 and 12 are both sand.
std::string_view GroundName(int fieldID) {
    switch (fieldID % 10) {
    case 1:
        return "grass";
    case 2:
        return "sand";
    case 3:
        return "mud";
    default:
        return "";
    }
}

// The check lets a piece leave markers unset, such as a straight's ends on a curve.
void ScaleAway(const Ref<Node>& marker) {
    if (marker)
        marker->SetScale(0);
}

} // namespace

REGISTER_CLASS(TrackComponent)
REGISTER_CLASS(RaceComponent)
REGISTER_CLASS(RacingEndPoint)
REGISTER_CLASS(SmallGameEmitterComponent)

float TrackComponent::GetTrackLength() {
    // Later changes to the radius, the arc or the end markers go unnoticed once this has run. An
    // arc of 90 degrees at radius 5.14 measures about 8.07.
    if (mTrackLengthWieght == kNotMeasured) {
        mTrackLengthWieght = mTrackType == TrackType::Line
                                 ? PlanarDistance(mTrackStartObject->Position(), mTrackEndObject->Position())
                                 : mTrackRadius * Radians(mTrackLength);
    }
    return mTrackLengthWieght;
}

float TrackComponent::TurnSign() const {
    if (mTrackTrunType == TrackTrunType::None)
        return 0;
    return mTrackTrunType == TrackTrunType::AntiClockWise ? 1 : -1;
}

float TrackComponent::EntryBearing() const {
    // The heading is at right angles to the radius. Entered at heading 90, an anticlockwise curve
    // has its entry at bearing 0 and a clockwise one at 180.
    return GetNode().WorldAngle() - 90 * TurnSign();
}

Vec2 TrackComponent::EntryPoint(int row) const {
    // Rows count from 1, and `at` throws for a row without a marker.
    return mTrackRowObject.at(row - 1)->Position();
}

float TrackComponent::HeadingAt(Vec2 position) const {
    if (mTrackType != TrackType::Curve)
        return GetNode().WorldAngle();
    // The reverse of `EntryBearing`, for any point of the arc: at bearing 30 the way on is 120
    // anticlockwise, or 300 clockwise.
    return TurnSign() == 0 ? 0 : Wrapped(HeadingTo(GetNode().Position(), position) + 90 * TurnSign());
}

float TrackComponent::DistanceRun(Vec2 position, int row) {
    if (mTrackType != TrackType::Curve)
        return mTrackType == TrackType::Line ? PlanarDistance(EntryPoint(row), position) : 0;

    const float swept = HeadingTo(GetNode().Position(), position) - EntryBearing();
    // A clockwise runner's bearing falls as it runs, hence the minus. The middle radius serves
    // every row, so runners level with each other in different lanes get the same distance.
    const float run = mTrackRadius * Radians(Wrapped(TurnSign() < 0 ? -swept : swept));
    // A hair short of the entry reads as nearly a whole circle.
    return run <= GetTrackLength() ? run : 0;
}

bool TrackComponent::IsRunPast(Vec2 position, int row) {
    if (mTrackType == TrackType::Line)
        return PlanarDistance(EntryPoint(row), position) > GetTrackLength();
    if (mTrackType != TrackType::Curve || TurnSign() == 0)
        return false;
    const float swept = Wrapped(TurnSign() * (HeadingTo(GetNode().Position(), position) - EntryBearing()));
    // The circle left over is split in two: the first half counts as past the end, the second as
    // short of the entry. For an arc of 90 the limit is 225, so 100 is past and 350 is not.
    return swept > mTrackLength && swept < mTrackLength + (360 - mTrackLength) / 2;
}

Vec2 TrackComponent::PointAt(float share, int row) {
    if (mTrackType == TrackType::Line)
        return EntryPoint(row) + StepAlong(GetNode().WorldAngle(), GetTrackLength() * share);
    if (mTrackType != TrackType::Curve)
        return {};

    // A row's marker must lie on the node's own y axis, since its local y is taken as the lane's
    // radius.
    const float radius = std::abs(mTrackRowObject.at(row - 1)->LocalPosition().y);
    const float bearing = TurnSign() == 0 ? 0 : EntryBearing() + TurnSign() * mTrackLength * share;
    return Vec2(GetNode().Position()) + StepAlong(bearing, radius);
}

std::string RaceComponent::TemplatePath(std::string_view res) {
    return fmt::format("Scene/RaceScene/Prefab/Race/{}.xml", res);
}

void RaceComponent::Reset() {
    ShowGate(false);
    ShowFinishLine(false);
    for (const Ref<TrackComponent>& piece : mTrackComponent) {
        ScaleAway(piece->mTrackStartObject);
        ScaleAway(piece->mTrackEndObject);
        std::ranges::for_each(piece->mTrackRowObject, ScaleAway);
    }
    std::ranges::for_each(mStartPointObjectList, ScaleAway);
}

void RaceComponent::Dress(int fieldID) {
    const auto lay = [ground = GroundName(fieldID)](const Ref<SpriteRenderer>& renderer, std::string_view part) {
        // Sand with "paodao_qidian" gives "RaceTrack/sand/sand_paodao_qidian.png".
        EngineHelper::UpdateSprite(fmt::format("Scene/RaceScene/Image/RaceTrack/{0}/{0}_{1}.png", ground, part),
                                   renderer);
    };
    for (const auto& tile : mBackgroundRootObject->Children())
        lay(tile->Get<SpriteRenderer>(), "paodao_background");
    for (const Ref<TrackComponent>& piece : mTrackComponent)
        lay(piece->mTrackSpriteRenderer, piece->mTrackResourceName);
    lay(mStartPointLandObject->Get<SpriteRenderer>(), "paodao_qidian");
    lay(mEndPointLandObject->Get<SpriteRenderer>(), "paodao_zhongdian");
}

float RaceComponent::TotalLength() const {
    float length = 0;
    for (const Ref<TrackComponent>& piece : mTrackComponent)
        length += piece->GetTrackLength();
    return length;
}

void RaceComponent::ShowGate(bool isOpen) {
    mStartPointDoorOpenObject->SetActive(isOpen);
    mStartPointDoorCloseObject->SetActive(!isOpen);
}

void RaceComponent::ShowFinishLine(bool isBroken) {
    mEndPointLineFinishObject->SetActive(isBroken);
    mEndPointLineBeginObject->SetActive(!isBroken);
}

void RacingEndPoint::Init(Vec3 startPosition, float length) {
    GetNode().SetPosition(startPosition + Vec3(length, 0, 0));
    mLine->SetSprite(mLines.at(0));
}

void RacingEndPoint::BreakLine() {
    // `mLines` must hold the whole line first and the broken one second; `at` throws if either is
    // absent.
    mLine->SetSprite(mLines.at(1));
}

} // namespace paddock
