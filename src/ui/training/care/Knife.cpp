/*
 * Turns pointer movement into cuts along the slices of the sole. A touch, reported by KnifeHelp or
 * found by TouchWhatLiesBelow, reaches ToKnifeHelp, which selects one slice. OnDrag adds up the
 * travel, curls the slice and calls Cut once it is far enough. Cut judges the action and lets the
 * slice fall, and CheckOver ends the step when the last one has landed. Lifting the pointer drops
 * the selection and its travel, but the curl already reached stays.
 */
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/physics/TriggerBox.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"
#include "framework/audio/AudioManager.h"
#include "ui/training/care/CareSession.h"
#include "ui/training/care/CareTool.h"
#include "ui/training/care/QteCtr.h"
#include "widgets/BookCtrl.h"

namespace paddock {

/// Pares the sole: the player draws the knife down each of six slices, which curls back as far as it is drawn and
/// comes away at 85 percent. The timing bar is hidden, so every slice is judged a plain cut.
class Knife final : public CareTool, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// The knife touches a slice; it is taken unless one is already.
    void ToKnifeHelp(const std::string& name);

private:
    static constexpr float kCutAt = 0.85f;
    static constexpr float kSliceDrop = 400;

    MaintainType OwnStep() const override { return MaintainType::Knife; }
    void OnExcute() override;
    void FollowPointer(Vec2 position);
    /// The press may land the knife on a slice that it already overlapped, which raises no new touch.
    void TouchWhatLiesBelow();
    void Cut(int slice);
    void CheckOver();
    void ClearSelection();
    /// After a cut, and once the pointer is up, the hint shows again over the first slice that is left, so that the
    /// last ones are found at once.
    void PointAtNextSlice();

    Ref<Node> mKnifeTran;
    std::vector<Ref<BookCtrl>> mBookCtrls;
    Ref<Animator> skeletonGraphic;
    Ref<Node> mAllObj;
    // The travel that counts as a full draw, by slice index. The first slice, at 320, comes away
    // after 272. A slice beyond the end of the list uses the last length.
    std::vector<float> mBooksLength{320, 430, 520, 550, 520, 430};
    int mSelectBookIndex = -1;
    float mDragLength = 0;
    bool mStartDrag = false;
    bool mIsOnKnife = false;
    bool mIsPlaySource = false;
    // Set when a slice has landed and used up by PointAtNextSlice, so one landing does not bring
    // the hint back twice.
    bool mIsHintDue = false;
    Vec2 vector{};

    DESCRIBE(Knife, CareTool, mKnifeTran, mBookCtrls, skeletonGraphic, mAllObj, mBooksLength)
};

/// Sits on the knife and passes on the slices it touches.
class KnifeHelp final : public Component {
    void Start() override {
        GetNode().Get<TriggerBox>()->entered.Connect(*this, [this](TriggerBox& other) {
            if (mKnife)
                mKnife->ToKnifeHelp(other.GetNode().Name());
        });
    }

    Ref<Knife> mKnife;

    DESCRIBE(KnifeHelp, Component, mKnife)
};

REGISTER_CLASS(Knife)
REGISTER_CLASS(KnifeHelp)

void Knife::OnExcute() {
    ShowToolObjects(true);
    GetNode().SetActive(true);
    PlayClip(skeletonGraphic, "animation");
    DecideBar();
}

void Knife::FollowPointer(Vec2 position) {
    mKnifeTran->SetPosition({position, 0});
}

void Knife::OnPointerDown(const PointerEvent& event) {
    if (!IsStepRunning())
        return;
    mIsOnKnife = true;
    FollowPointer(event.position);
    // The first drag is compared with this press and not with where the last one ended.
    vector = event.position;
    if (skeletonGraphic)
        skeletonGraphic->GetNode().SetActive(false);
    TouchWhatLiesBelow();
}

void Knife::TouchWhatLiesBelow() {
    const Ref<TriggerBox> blade = mKnifeTran->Get<TriggerBox>();
    if (!blade)
        return;
    const TriggerBox::Corners corners = blade->WorldCorners();
    // Starts at a corner of the blade and grows to the upright rectangle around all of them.
    // Starting from an empty rectangle could wrongly take in the origin.
    Rect knife{corners[0], corners[0]};
    for (const Vec2 corner : corners)
        knife = knife.Including(corner);
    for (const Ref<BookCtrl>& slice : mBookCtrls) {
        const Ref<TriggerBox> box = slice->GetNode().Get<TriggerBox>();
        // Goes through the same entry as a real touch, so the same conditions apply. The first
        // overlapping slice in the list is the one offered.
        if (box && box->IsRunning() && slice->GetNode().WorldRect().Overlaps(knife))
            return ToKnifeHelp(slice->GetNode().Name());
    }
}

void Knife::ToKnifeHelp(const std::string& name) {
    // A slice is taken only while the pointer is down and no other is selected. Touches on
    // neighbours are ignored until the cut or the release.
    if (!IsStepRunning() || mSelectBookIndex != -1 || !mIsOnKnife)
        return;
    for (size_t i = 0; i < mBookCtrls.size(); ++i) {
        // Slices are found by node name, so their names must differ. One without a trigger box has
        // already been cut and is passed over.
        if (mBookCtrls[i]->GetNode().Name() != name || !mBookCtrls[i]->GetNode().Get<TriggerBox>())
            continue;
        mSelectBookIndex = static_cast<int>(i);
        mIsPlaySource = false;
        mStartDrag = true;
        mDragLength = 0;
        return;
    }
}

void Knife::OnDrag(const PointerEvent& event) {
    if (!IsStepRunning())
        return;
    mIsOnKnife = true;
    FollowPointer(event.position);
    const float previousY = vector.y;
    vector = event.position;
    // A move towards higher y adds no travel, but the knife has followed it and the next move is
    // compared with this position.
    if (previousY < event.position.y || !mStartDrag || mSelectBookIndex < 0)
        return;
    const auto index = static_cast<size_t>(mSelectBookIndex);
    mDragLength += event.delta.y;
    const float length = index < mBooksLength.size() ? mBooksLength[index] : mBooksLength.back();
    // With a length of 320, a travel of 160 gives 0.5. The travel keeps the sign of its deltas,
    // hence the absolute value.
    const float progress = std::abs(mDragLength) / length;
    BookCtrl& slice = *mBookCtrls[index];
    // The curl does not run backwards. After a release at 0.6 the travel starts again from zero,
    // so the slice stays at 0.6 until the new draw passes that, and the cut still needs a full
    // 0.85 in one draw.
    if (slice.mProgress <= progress) {
        slice.mProgress = progress;
        if (!mIsPlaySource)
            AudioManager::PlaySound("Sound/baoyang_xiaomati.mp3");
        mIsPlaySource = true;
    }
    if (progress >= kCutAt)
        Cut(mSelectBookIndex);
}

void Knife::Cut(int slice) {
    // Judged directly instead of through BeginAction, so the tool does not become busy and the
    // next slice can be drawn while this one falls.
    JudgeAction();
    Node& node = mBookCtrls[static_cast<size_t>(slice)]->GetNode();
    // Removed at once, so the falling slice cannot be selected again and the hint skips it.
    if (const Ref<TriggerBox> box = node.Get<TriggerBox>())
        box->Remove();
    // mIsOnKnife is left set, so the same stroke can go on to another slice.
    mSelectBookIndex = -1;
    mDragLength = 0;
    mStartDrag = false;
    TweenLocalMoveY(node, node.LocalPosition().y - kSliceDrop, 1.4f)
        .OwnedBy(*this)
        .OnComplete(WhileAlive([this, cut = Ref<Node>(&node)] {
            AddMood();
            // Must come before CheckOver, which takes every active slice as unfinished.
            cut->SetActive(false);
            mIsPlaySource = false;
            mIsHintDue = true;
            CheckOver();
            // While the pointer is down the hint waits, and OnPointerUp shows it.
            if (!mIsOnKnife)
                PointAtNextSlice();
        }));
}

void Knife::PointAtNextSlice() {
    // The last test matters after the final slice, when CheckOver has already switched this node
    // off.
    if (!skeletonGraphic || !std::exchange(mIsHintDue, false) || !GetNode().IsActive())
        return;
    for (const Ref<BookCtrl>& slice : mBookCtrls) {
        const Node& left = slice->GetNode();
        // A falling slice is still active but has lost its box, so both tests are needed to find
        // one that can be cut.
        if (!left.IsActive() || !left.Get<TriggerBox>())
            continue;
        Node& hint = skeletonGraphic->GetNode();
        // Takes over x alone, so the hint keeps its own height and depth.
        hint.SetLocalPosition({left.LocalPosition().x, hint.LocalPosition().y, hint.LocalPosition().z});
        hint.SetActive(true);
        PlayClip(skeletonGraphic, "animation");
        return;
    }
}

void Knife::CheckOver() {
    // Slices still falling are active, so the step does not end before they land.
    for (const Ref<BookCtrl>& slice : mBookCtrls)
        if (slice->GetNode().IsActive())
            return;
    mAllObj->SetActive(false);
    Complete();
    GetNode().SetActive(false);
}

void Knife::OnPointerUp(const PointerEvent&) {
    ClearSelection();
    PointAtNextSlice();
}

void Knife::ClearSelection() {
    mStartDrag = false;
    mIsOnKnife = false;
    mSelectBookIndex = -1;
    mDragLength = 0;
    mIsPlaySource = false;
}

} // namespace paddock
