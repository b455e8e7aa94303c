#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "framework/Constant.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"
#include "model/player/Guide.h"
#include "ui/hub/guide/LeadHand.h"

namespace paddock {

/// Once the map has moved on to a new chapter, shows a hand whenever the player has been idle for a while.
class GuideHandCtr final : public BaseDialog {
public:
    void CheckIsLongTimeNoOperation() {
        const double nowTime = Clock::Get().Time();
        if (Input::IsAnythingHeld()) {
            lasterTime = nowTime;
            mHand->SetActive(false);
        }
        if (!isExit && nowTime - lasterTime > maxTimeOffset && IsRacingWhatIsLeftToDo()) {
            mHand->SetActive(true);
            mGuideAnimator->Play("ClickLoop");
        }
    }

private:
    void Wake() override {
        Listen(Constant::MSG_NOTIFY_REFRESH_GUIDHANDS, [this] {
            lasterTime = Clock::Get().Time();
            isExit = false;
            RemoveAllScheduler();
            StartScheduler([this] { CheckIsLongTimeNoOperation(); }, 0);
        });
        Listen(Constant::MSG_NOTIFY_NOIN_CHAPTER, [this] { isExit = true; });
    }

    static bool IsRacingWhatIsLeftToDo() {
        const UserModel& player = UserModel::Instance();
        // A task's 前往 that led here points on with a hand of its own.
        const Ref<LeadHand> lead = LeadHand::Instance();
        return !(lead && lead->HasTarget()) && !Guide::Instance().IsGuiding() &&
               (player.mGuideTaskStatus == TaskStatus::Completed || player.mTrainHorseInfos.empty());
    }

    Ref<Node> mHand;
    Ref<Animator> mGuideAnimator;
    float maxTimeOffset = 3;

    double lasterTime = 0;
    bool isExit = false;

    DESCRIBE(GuideHandCtr, BaseDialog, mHand, mGuideAnimator, maxTimeOffset)
};

REGISTER_CLASS(GuideHandCtr)

} // namespace paddock
