#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "ui/training/care/CareSession.h"
#include "ui/training/care/CareTool.h"

namespace paddock {

/// Chops a crooked shoe off with one blow. The hoof then shows as usual, behind the mask.
class ChoppingStrangeHorseShoe final : public CareTool {
public:
    void ButtonClick() {
        if (!BeginAction())
            return;
        PlayClip(mSkeletonG, "chan", WhileAlive([this] { Chopped(); }));
    }

    /// At full dark, the crooked shoe gives way to the ordinary hoof.
    void Hide() {
        mNormalAllObj->SetActive(true);
        mSixObj->SetActive(false);
    }

private:
    MaintainType OwnStep() const override { return MaintainType::ChoppingStrangeHorseShoe; }

    void OnExcute() override {
        mNormalAllObj->SetActive(false);
        ShowToolObjects(true);
        PlayClip(mSkeletonG, "idle");
        mChoppingStrangeHorseShoeHelpObj->SetActive(true);
        DecideBar();
        PointAt(mLightCenterStartTran->Position());
    }

    void Chopped() {
        AddMood();
        mChoppingStrangeHorseShoeHelpObj->SetActive(false);
        Complete(true, WhileAlive([this] { Hide(); }));
    }

    Ref<Node> mNormalAllObj, mSixObj, mChoppingStrangeHorseShoeHelpObj, mLightCenterStartTran;
    Ref<Animator> mSkeletonG;

    DESCRIBE(ChoppingStrangeHorseShoe, CareTool, mNormalAllObj, mSixObj, mChoppingStrangeHorseShoeHelpObj,
             mLightCenterStartTran, mSkeletonG, ButtonClick, Hide)
};

REGISTER_CLASS(ChoppingStrangeHorseShoe)

} // namespace paddock
