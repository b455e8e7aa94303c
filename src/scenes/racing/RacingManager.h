#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routines.h"
#include "engine/scene/Component.h"
#include "framework/SingleInstance.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class RacingEndPoint;
class RacingHorseCtrl;
class RacingStartPoint;

enum class RacingProgress { Ready, Racing, Pause, End };

/// The side race: six runners in six lanes, seen from the side, the camera on the whole field from the gate to the
/// finish. It ranks them by how far they have run, and keeps the order in which they arrive.
class RacingManager final : public Component, public SingleInstance<RacingManager> {
public:
    /// Lanes 0 to 5: the first runner of the race, the player's, in a lane drawn at random, and the others in order
    /// in the rest.
    void InitTrack();
    /// The camera keeps its height and distance, and frames the field.
    void InitCamera();
    void InitStartPoint();
    /// Opens the gate, and on the next frame lets the runners go.
    Task<> StartRacing();
    /// Leaves the race for the farm.
    void OverRacing();
    /// Crossed the finish line.
    void OnArrived(RacingHorseCtrl& runner);

    RacingProgress Progress() const { return mRacingProgress; }
    const std::vector<Ref<RacingHorseCtrl>>& Runners() const { return mRacingHoreses; }
    const std::vector<std::int64_t>& Arrivals() const { return mRankHorseUIDs; }
    int MyTrackID() const { return mMyTrackID; }
    Ref<RacingHorseCtrl> MyRunner() const;

    Ref<Node> mHorseUnit;
    std::vector<Ref<Node>> mHorseTrackRoots;
    Ref<Node> mCamera;
    Ref<RacingStartPoint> mStartPointCtrl;
    Ref<RacingEndPoint> mEndPointCtrl;
    /// How long the field stands at the gate before it opens.
    float mReadySeconds = 1.5f;

private:
    void Wake() override { BecomeInstance(); }
    void Start() override;
    void LateUpdate() override;

    void CreateHorse(const RaceHorsePtr& horse, int lane);
    void SetBurstPoints();
    /// Centres the camera on the field, and widens its view when the field spreads wider than the screen.
    void FrameTheField();
    void RankRunners();

    RacingProgress mRacingProgress = RacingProgress::Ready;
    std::vector<Ref<RacingHorseCtrl>> mRacingHoreses;
    std::vector<std::int64_t> mRankHorseUIDs;
    int mMyTrackID = 0;
    Vec3 mCameraOffPosition{};
    float CameraZ = 0;
    /// The view's half height as the scene sets it, the least that it shows.
    float mBaseSize = 0;

    DESCRIBE(RacingManager, Component, mHorseUnit, mHorseTrackRoots, mCamera, mStartPointCtrl, mEndPointCtrl,
             mReadySeconds)
};

} // namespace paddock
