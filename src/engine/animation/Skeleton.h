#pragma once

#include <functional>
#include <optional>

#include "engine/animation/FigureMesh.h"
#include "engine/animation/RigAsset.h"
#include "engine/animation/rig/Pose.h"
#include "engine/core/Signal.h"
#include "engine/render/Drawable.h"

namespace paddock {

/// Shows one view of a rig, in the world or in UI, and plays its clips. It may be dressed and played while hidden; its
/// clip moves on only while it is shown.
class Skeleton final : public Drawable {
public:
    /// Where a bone lies in the skeleton's node.
    struct BonePose {
        Vec2 position{};
        float angle = 0;
        Vec2 scale{1};
    };

    /// Plays a clip from its start; one that does not loop holds its last pose. `finished` runs once, at the end of the
    /// first pass, unless another clip is played before then. An unknown clip is logged and changes nothing.
    void Play(std::string_view clip, bool loop = false, std::function<void()> finished = {});
    /// Starts the present clip again.
    void Restart() { Play(std::string(mClip), mLoop); }
    /// Returns to the rest pose.
    void Stop();
    /// Shows a moment of a clip and stays there: for whoever keeps the time itself, as an `Animator` does.
    void Seek(std::string_view clip, float time, bool loop);

    const std::string& ClipName() const { return mClip; }
    std::vector<std::string> ClipNames() const;
    std::optional<float> ClipLength(std::string_view clip) const;

    float TimeScale() const { return mTimeScale; }
    void SetTimeScale(float scale) { mTimeScale = scale; }
    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }

    /// Dresses the figure in another skin of its rig, starting its clip again. An unknown skin is logged and changes
    /// nothing.
    void SetSkin(std::string_view skin);

    /// An empty name empties the slot. An unknown slot or attachment changes nothing and answers false.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    /// What the slot wears when no clip overrides it; empty for nothing.
    std::string_view GetAttachment(std::string_view slot);

    /// Replaces the bone's rest scale, which clips multiply. Throws for an unknown bone, as `GetBone` does.
    void SetBoneScale(std::string_view bone, Vec2 scale);
    BonePose GetBone(std::string_view bone);

    void Draw(Painter& painter) override;

    /// Raised with the clip's name whenever a pass of a played clip ends.
    Signal<std::string_view> onComplete;

private:
    /// A moment of a clip.
    struct Playhead {
        const Rig::Clip* clip = nullptr;
        float time = 0;
        bool loop = false;
    };

    void Wake() override { Prepare(); }
    void Update() override;

    void Prepare();
    bool Begin(std::string_view clip, bool loop);
    int BoneIndex(std::string_view bone);
    void PoseAt(const Playhead& playhead, Pose& pose) const;
    void RefreshPose();

    RigPtr mRig;
    std::string mView;
    std::string mSkin;
    /// The clip to begin with, and then the one last played.
    std::string mClip;
    bool mLoop = false;
    /// How far into that first clip to begin.
    float mStartTime = 0;
    float mTimeScale = 1;
    Color mColor;
    /// What to begin with, by slot and by bone.
    OrderedMap<std::string, std::string> mWears;
    OrderedMap<std::string, Vec2> mBoneScales;
    /// Makes this a handle on some slots of another skeleton, which draws them in their place among its own.
    Ref<Skeleton> mPartOf;

    const Rig::View* mShownView = nullptr;
    const Rig::Skin* mShownSkin = nullptr;
    Playhead mPlaying;
    Playhead mFading;
    bool mAdvancing = false;
    std::function<void()> mFinished;
    float mAmbientOffset = 0;
    Pose mRest;
    Pose mPose;
    std::vector<Pose::Placement> mPlacements;
    /// The frame that `mPose` was made for; changes within a frame clear it.
    std::optional<std::int64_t> mPosedFrame;
    /// The figure's mesh where the painter does not place it flat, and otherwise the boxes round its runs last frame.
    FigureMesh mMesh;

    DESCRIBE(Skeleton, Drawable, mRig, mView, mSkin, mClip, mLoop, mStartTime, mTimeScale, mColor, mWears, mBoneScales,
             mPartOf)
};

/// Keeps its node, a child of a skeleton's, on the bone that the node is named after.
class BoneFollower final : public Component {
public:
    const std::string& BoneName() const;
    /// Scales the bone, and this node with it at once.
    void SetBoneScale(Vec2 scale);

private:
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void Follow();

    DESCRIBE(BoneFollower, Component)
};

} // namespace paddock
