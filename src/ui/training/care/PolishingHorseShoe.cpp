/*
 * Runs the filing step as a single action. A press picks up the file where it stands, and each
 * accepted drag lowers it, moves the filings with it through Shed and compares its height with the
 * marks in FollowMarks. Reaching the last mark calls Finish, which judges the action, adds the
 * mood and completes the step after a short exit. mOrigonPos carries the height of the stroke
 * between these methods.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"
#include "ui/training/care/CareSession.h"
#include "ui/training/care/CareTool.h"
#include "ui/training/care/QteCtr.h"

namespace paddock {

/// Files the hoof wall level in one long stroke. The file goes where the pointer goes sideways but sinks only one unit
/// for each movement, so the stroke takes a while; the wall looks smoother at each mark it passes.
class PolishingHorseShoe final : public CareTool, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent&) override {
        if (!IsStepRunning() || mIsFinished)
            return;
        mIsCanDrag = true;
        // The start is the file's own position, not the pointer's, so a stroke that was let go
        // resumes at the height it had reached.
        mOrigonPos = mCurSorTran->Position();
        mRemainHandObj->SetActive(false);
    }

    void OnDrag(const PointerEvent& event) override;

    void OnPointerUp(const PointerEvent&) override {
        if (!IsStepRunning() || mIsFinished)
            return;
        mIsCanDrag = false;
        AtFilingsHeight(*mRemainHandObj);
        mRemainHandObj->SetActive(true);
    }

    int Stage() const { return mCurIndex; }

private:
    MaintainType OwnStep() const override { return MaintainType::PolishingHorseShoe; }

    void OnExcute() override {
        ShowToolObjects(true);
        GetNode().SetActive(true);
        mTempObj->SetActive(false);
        mIsCanDrag = true;
        mCurIndex = 0;
        ShowWall(0);
        DecideBar();
        mRemainHandObj->SetActive(true);
    }

    // A stage outside the list matches no picture and hides them all.
    void ShowWall(int stage) const {
        for (size_t i = 0; i < mPrefrontalCortexObjs.size(); ++i)
            mPrefrontalCortexObjs[i]->SetActive(static_cast<int>(i) == stage);
    }

    void AtFilingsHeight(Node& node) const {
        node.SetPosition({node.Position().x, mFeiMoHelpTran->Position().y, node.Position().z});
    }

    float MarkY(int index) const { return mCurSorTempHelpTrans[static_cast<size_t>(index)]->Position().y; }

    void Shed();
    void FollowMarks();
    void Finish();

    Ref<Node> mCurSorTran;
    std::vector<Ref<Node>> mCurSorTempHelpTrans;
    std::vector<Ref<Node>> mPrefrontalCortexObjs;
    Ref<Animator> mFeiMoSkeletonG, mFeiMoSkeletonG1;
    Ref<Node> mFeiMoHelpTran, mRemainHandObj, mAllObj, mTempObj, mTempObj2;
    bool mIsCanDrag = false;
    Vec3 mOrigonPos{};
    int mCurIndex = 0;
    bool mIsPlay = false;
    /// Once the stroke is done, nothing more is taken.
    bool mIsFinished = false;

    DESCRIBE(PolishingHorseShoe, CareTool, mCurSorTran, mCurSorTempHelpTrans, mPrefrontalCortexObjs, mFeiMoSkeletonG,
             mFeiMoSkeletonG1, mFeiMoHelpTran, mRemainHandObj, mAllObj, mTempObj, mTempObj2)
};

REGISTER_CLASS(PolishingHorseShoe)

void PolishingHorseShoe::OnDrag(const PointerEvent& event) {
    // FollowMarks reads the last mark without a check of its own, so an empty list has to be
    // turned away here.
    if (!IsStepRunning() || mIsFinished || !mIsCanDrag || mCurSorTempHelpTrans.empty())
        return;
    if (glm::length(Vec3(event.position, 0) - mOrigonPos) <= 0.1f)
        return;
    // The height comes from this count and not from the pointer: a file at 500 stands at 470 after
    // 30 accepted movements, however far the pointer went.
    mOrigonPos.y -= 1;
    mCurSorTran->SetPosition({event.position.x, mOrigonPos.y, mOrigonPos.z});
    Shed();
    FollowMarks();
}

void PolishingHorseShoe::Shed() {
    for (const Ref<Animator>& filings : {mFeiMoSkeletonG, mFeiMoSkeletonG1}) {
        filings->GetNode().SetActive(true);
        AtFilingsHeight(filings->GetNode());
    }
    // The filings follow the file at each movement, but their clips are not restarted while they
    // play. Whichever of the two ends first clears the flag.
    if (mIsPlay)
        return;
    mIsPlay = true;
    PlayClip(mFeiMoSkeletonG, "damo", WhileAlive([this] { mIsPlay = false; }));
    PlayClip(mFeiMoSkeletonG1, "damo", WhileAlive([this] { mIsPlay = false; }));
}

// The marks must run downwards, and the stage rises by at most one per movement. With marks at
// 300, 200 and 100, a height of 299 shows wall 1, 200 raises the stage to 1, 199 shows wall 2, and
// 100 raises the stage to 2 and finishes. The wall index is held at the last picture.
void PolishingHorseShoe::FollowMarks() {
    const int last = static_cast<int>(mCurSorTempHelpTrans.size()) - 1;
    const float y = mOrigonPos.y;
    if (mCurIndex + 1 <= last && y <= MarkY(mCurIndex + 1))
        ++mCurIndex;
    else if (y < MarkY(mCurIndex))
        ShowWall(std::min(mCurIndex + 1, static_cast<int>(mPrefrontalCortexObjs.size()) - 1));
    if (y <= MarkY(last))
        Finish();
}

void PolishingHorseShoe::Finish() {
    // Set before the exit plays, so that pointer events during its 0.75 seconds cannot move the
    // file or finish the step twice.
    mIsFinished = true;
    mIsCanDrag = false;
    JudgeAction();
    AddMood();
    Sequence(*this)
        .Append(TweenMoveX(*mCurSorTran, mCurSorTran->Position().x + 800, 0.25f))
        .AppendInterval(0.5f)
        .AppendCallback([this] {
            mRemainHandObj->SetActive(false);
            mFeiMoSkeletonG->GetNode().SetActive(false);
            mAllObj->SetActive(false);
            mTempObj2->SetActive(true);
            Complete();
            GetNode().SetActive(false);
        });
}

} // namespace paddock
