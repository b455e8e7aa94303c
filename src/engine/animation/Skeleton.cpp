/*
 * Turns a rig, a skin and a playhead into a figure on screen. Prepare looks up the names and
 * builds the rest pose; Begin sets the playhead and Update moves it on. RefreshPose then lays the
 * clip, any cross-fade and the ambient motion over the rest pose, once a frame, for both Draw and
 * GetBone. Whatever alters the rest pose or the playhead must reset mPosedFrame, or the old pose
 * stays until the next frame. BoneFollower copies a bone's placement to its node.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/FigureMesher.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

/// Staggers the ambient clocks, so that a crowd does not blink in step, without drawing on the game's random source.
struct AmbientOffsets {
    // Gives 0, 1.37, 2.74 and so on up to 86.31, and then starts again at 0 with the 65th figure.
    float Next() { return static_cast<float>(count++ % 64) * 1.37f; }

    unsigned count = 0;
};

// Scratch space that skeletons share, so nothing in it may be counted on after the call that
// filled it.
struct Workspace {
    Figure figure;
    FigureMesher mesher;
    Pose fading;
};

// Throws where Rig::Find would answer kNone, so the result can be used as an index at once.
template <class Part>
int Require(const RigAsset& rig, const std::vector<Part>& parts, std::string_view name, std::string_view what) {
    const int index = Rig::Find(parts, name);
    if (index == Rig::kNone)
        throw ContentError(fmt::format("the rig {} has no {} \"{}\"", rig.address, what, name));
    return index;
}

} // namespace

REGISTER_CLASS(Skeleton)
REGISTER_CLASS(BoneFollower)

void Skeleton::Prepare() {
    // The shown view doubles as the mark that all is prepared.
    if (mShownView)
        return;
    if (mPartOf)
        mRig = mPartOf->mRig;
    if (!mRig)
        throw ContentError(GetNode().Path() + " has no rig");
    mShownSkin = &mRig->skins[Require(*mRig, mRig->skins, mSkin, "skin")];
    // An empty view name means the rig's first view. This has to be set before the calls below,
    // which come back into Prepare and would otherwise recurse without end.
    mShownView = &mRig->views[mView.empty() ? 0 : Require(*mRig, mRig->views, mView, "view")];
    // Starts from a new rest pose, so after a change of skin only the attachments and bone scales
    // listed in mWears and mBoneScales are put back, not those set during play.
    mRest = Pose(*mRig, *mShownSkin);
    mAmbientOffset = Single<AmbientOffsets>().Next();
    for (const auto& [slot, attachment] : mWears) {
        if (!SetAttachment(slot, attachment))
            Log::Error("{} cannot wear \"{}\" in \"{}\"", GetNode().Path(), attachment, slot);
    }
    for (const auto& [bone, scale] : mBoneScales)
        SetBoneScale(bone, scale);
    if (!mClip.empty())
        Restart();
    // Comes after Restart, which sets the time to 0.
    mPlaying.time = mStartTime;
}

void Skeleton::SetSkin(std::string_view skin) {
    // Without a rig the name cannot be tested yet; Prepare throws if it turns out to be unknown.
    if (mRig && Rig::Find(mRig->skins, skin) == Rig::kNone) {
        Log::Error("the rig {} has no skin \"{}\"", mRig->address, skin);
        return;
    }
    mSkin = skin;
    mShownView = nullptr;
    Prepare();
}

bool Skeleton::Begin(std::string_view clip, bool loop) {
    Prepare();
    const int index = Rig::Find(mRig->clips, clip);
    if (index == Rig::kNone) {
        Log::Error("the rig {} has no clip \"{}\"", mRig->address, clip);
        return false;
    }
    // The clip that was playing becomes the one to fade from, frozen at the time it had reached,
    // as Update moves only mPlaying.
    mFading = std::exchange(mPlaying, {&mRig->clips[index], 0, loop});
    mClip = mPlaying.clip->name;
    mLoop = loop;
    mFinished = nullptr;
    mPosedFrame.reset();
    return true;
}

void Skeleton::Play(std::string_view clip, bool loop, std::function<void()> finished) {
    if (Begin(clip, loop)) {
        // Set after Begin, which clears the callback of the clip before.
        mFinished = std::move(finished);
        mAdvancing = true;
    }
}

void Skeleton::Stop() {
    mPlaying = mFading = {};
    mClip.clear();
    mAdvancing = false;
    mFinished = nullptr;
    mPosedFrame.reset();
}

void Skeleton::Seek(std::string_view clip, float time, bool loop) {
    // Staying on the clip already playing avoids Begin, which would start a new cross-fade at each
    // call. The test of the pointer matters because mClip may name a clip that has not begun.
    if ((mPlaying.clip && mClip == clip) || Begin(clip, loop)) {
        mPlaying.time = time;
        mPlaying.loop = loop;
        mAdvancing = false;
        mPosedFrame.reset();
    }
}

void Skeleton::Update() {
    // mAdvancing is set only after a clip has begun, and Stop clears both, so the clip pointer
    // below is not null.
    if (!mAdvancing)
        return;
    // At least one frame long, so a clip of length 0 neither divides by zero nor fails to end.
    const float length = std::max(mPlaying.clip->length, Clock::kFrameSeconds);
    const float passes = std::floor(mPlaying.time / length);
    mPlaying.time += DeltaTime() * std::max(mTimeScale, 0.0f);
    mPosedFrame.reset();
    // The time is never wrapped here, so a pass ends when the whole number changes: at length 2,
    // going from 3.9 to 4.1 takes it from 1 to 2.
    if (std::floor(mPlaying.time / length) == passes)
        return;
    // Settled before the callbacks, since one of them may call Play, which sets it to true again.
    mAdvancing = mPlaying.loop;
    // Copied, because `finished` may play another clip and change mClip.
    const std::string clip = mClip;
    if (const auto finished = std::exchange(mFinished, nullptr))
        finished();
    onComplete.Emit(clip);
}

std::vector<std::string> Skeleton::ClipNames() const {
    std::vector<std::string> names;
    for (size_t i = 0; mRig && i < mRig->clips.size(); ++i)
        names.push_back(mRig->clips[i].name);
    return names;
}

std::optional<float> Skeleton::ClipLength(std::string_view clip) const {
    const int index = mRig ? Rig::Find(mRig->clips, clip) : Rig::kNone;
    return index == Rig::kNone ? std::nullopt : std::optional(mRig->clips[index].length);
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    if (mPartOf)
        return mPartOf->SetAttachment(slot, attachment);
    Prepare();
    const int index = Rig::Find(mRig->slots, slot);
    if (index == Rig::kNone)
        return false;
    const int worn = Rig::Find(mRig->slots[index].attachments, attachment);
    // Find answers kNone for an empty name too, and only that one may clear the slot.
    if (worn == Rig::kNone && !attachment.empty())
        return false;
    // A slot that the skin fixes keeps what it has, yet the answer is still true.
    if (!mShownSkin->fixed[index])
        mRest.attachments[index] = worn;
    mPosedFrame.reset();
    return true;
}

std::string_view Skeleton::GetAttachment(std::string_view slot) {
    if (mPartOf)
        return mPartOf->GetAttachment(slot);
    Prepare();
    const int index = Require(*mRig, mRig->slots, slot, "slot");
    const int worn = mRest.attachments[index];
    return worn == Rig::kNone ? std::string_view() : mRig->slots[index].attachments[worn].name;
}

int Skeleton::BoneIndex(std::string_view bone) {
    Prepare();
    return Require(*mRig, mRig->bones, bone, "bone");
}

void Skeleton::SetBoneScale(std::string_view bone, Vec2 scale) {
    const int index = BoneIndex(bone);
    // Depth takes the x scale, so (1, 2) becomes (1, 2, 1).
    mRest.joints[index].scale = Vec3(scale, scale.x);
    mPosedFrame.reset();
}

Skeleton::BonePose Skeleton::GetBone(std::string_view bone) {
    const int index = BoneIndex(bone);
    RefreshPose();
    // Placed only when a bone is asked for, and kept until RefreshPose makes a new pose.
    if (mPlacements.empty())
        mPose.Place(*mRig, mPlacements);
    const glm::mat3 view = ViewBasis(*mShownView);
    const Vec3 axis = mPlacements[index].basis[0];
    // Adding 0 turns a negative zero into a positive one: for a bone shrunk to nothing, atan2(0,
    // -0) would give 180 degrees instead of 0.
    return {view * mPlacements[index](mRig->bones[index].at), Degrees(std::atan2(axis.y, axis.x + 0.0f)),
            mPose.joints[index].scale};
}

void Skeleton::PoseAt(const Playhead& playhead, Pose& pose) const {
    pose = mRest;
    if (const Rig::Clip* clip = playhead.clip) {
        const bool wraps = playhead.loop && clip->length > 0;
        // At length 2, a time of 5 shows 1 when looping and holds 2 when not. Length 0 takes the
        // second way, as fmod by 0 is not a number.
        pose.Add(*clip, wraps ? std::fmod(playhead.time, clip->length) : std::min(playhead.time, clip->length));
    }
}

void Skeleton::RefreshPose() {
    const Clock& clock = Clock::Get();
    // Marks the pose as this frame's and leaves if it already was. A reset value equals no frame.
    if (std::exchange(mPosedFrame, clock.Frame()) == clock.Frame())
        return;
    PoseAt(mPlaying, mPose);
    if (mFading.clip && mPlaying.time < mRig->blend) {
        Pose& fading = Single<Workspace>().fading;
        PoseAt(mFading, fading);
        // The old pose weighs 1 at time 0, a half midway through the blend, and nothing at its
        // end.
        mPose.MixWith(fading, 1 - glm::smoothstep(0.0f, mRig->blend, mPlaying.time));
    }
    // Wrapped, because a float of many hours no longer tells frames apart.
    constexpr double kAmbientWrapSeconds = 3600;
    // Added after the mix, so a cross-fade does not weaken it, and it goes on with no clip
    // playing.
    mPose.Add(mRig->ambient, static_cast<float>(std::fmod(clock.Time(), kAmbientWrapSeconds)) + mAmbientOffset);
    mPlacements.clear();
}

void Skeleton::Draw(Painter& painter) {
    if (!mShownView || mPartOf)
        return;
    // Also a figure shrunk to nothing, as an expression is until it pops up, whose rig has no extent to test.
    const float extent = mRig->extent * mShownView->scale;
    if (painter.IsHidden() || (extent > 0 && !painter.IsVisible({Vec2(-extent), Vec2(extent)})))
        return;
    RefreshPose();
    const float pixelsPerUnit = painter.PixelsPerUnit();
    // Meshed every frame, as every figure in play breathes: straight into the list where the painter places it flat,
    // and into the figure's own mesh, placed as it is drawn, where it does not (in depth, or fading).
    const std::optional<AffineMap> placing = painter.FlatPlacing();
    Workspace& work = Single<Workspace>();
    if (placing) {
        work.mesher.BeginPlaced(mMesh, painter, *placing, pixelsPerUnit, mColor);
    } else {
        work.mesher.Begin(mMesh, pixelsPerUnit, mColor);
    }
    work.figure.Draw({*mRig, *mShownView, *mShownSkin, mPose, pixelsPerUnit}, work.mesher);
    work.mesher.Finish();
    if (!placing)
        mMesh.Draw(painter);
}

const std::string& BoneFollower::BoneName() const {
    return GetNode().Name();
}

void BoneFollower::SetBoneScale(Vec2 scale) {
    GetNode().Parent()->Get<Skeleton>()->SetBoneScale(BoneName(), scale);
    Follow();
}

void BoneFollower::Follow() {
    Node& node = GetNode();
    const Skeleton::BonePose bone = node.Parent()->Get<Skeleton>()->GetBone(BoneName());
    // Keeps the node's own z, as a bone's position here has only x and y.
    node.SetLocalPosition({bone.position, node.LocalPosition().z});
    node.SetAngle(bone.angle);
    node.SetScale({bone.scale, 1});
}

} // namespace paddock
