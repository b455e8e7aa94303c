#include "StaticData/StaticDataInterface.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/GameHooks.h"
#include "model/UserModel.h"
#include "model/player/Guide.h"
#include "ui/hub/guide/LeadHand.h"
#include "widgets/Progress.h"

namespace paddock {

/// The bar on the hub that shows the current main task. A hand points at it when the player seems at a loss.
class ThreadTask final : public BaseDialog {
    void Start() override {
        Listen(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK, [this] { Refresh(); });
        Refresh();
        StartScheduler([this] { WatchIdleness(); }, 0);
    }

    void Refresh() {
        const UserModel& player = UserModel::Instance();
        const Static_Task_t* task = StaticDataInterface::Task.GetMainGuideTask(player.mGuideTaskID);
        if (!task)
            return GetNode().SetActive(false);
        mTaskDes->SetText(StaticDataInterface::Task.GetDiscription(task->ID));
        ShowProgress(mTaskProgress, mProgress, player.mGuideTaskTimes, task->CompleteNumber);
        OK->SetActive(player.mGuideTaskStatus == TaskStatus::Completed);
        NoOK->SetActive(player.mGuideTaskStatus == TaskStatus::Pending);
    }

    void WatchIdleness() {
        mIdleSeconds = Input::IsAnythingHeld() ? 0 : mIdleSeconds + Clock::Get().DeltaTime();
        mGuideAnimator->SetActive(mIdleSeconds > maxTimeOffset && IsHintWelcome());
    }

    static bool IsHintWelcome() {
        const UserModel& player = UserModel::Instance();
        const bool isInReach = GameHooks::Instance().IsTrainPageShown() && !DialogManager::IsDialogExist();
        // Where the bar's 前往 led, the hand points on from there instead of back at the bar.
        const Ref<LeadHand> lead = LeadHand::Instance();
        if (lead && lead->HasTarget())
            return false;
        // Between two steps of a tutorial group the hint would only lead the player astray.
        return isInReach && !Guide::Instance().IsGuiding() && player.mGuideGroupID == 0 &&
               (player.mGuideTaskStatus == TaskStatus::Completed || player.mTrainHorseInfos.empty());
    }

    void ButtonClick() { DialogManager::CreateDialog(Constant::ThreadTaskDialog); }

    Ref<Text> mTaskDes;
    Ref<Text> mTaskProgress;
    Ref<Image> mProgress;
    Ref<Node> NoOK;
    Ref<Node> OK;
    Ref<Node> mGuideAnimator;
    /// Seconds without input before the hand shows.
    float maxTimeOffset = 2;
    float mIdleSeconds = 0;

    DESCRIBE(ThreadTask, BaseDialog, mTaskDes, mTaskProgress, mProgress, NoOK, OK, mGuideAnimator, maxTimeOffset,
             ButtonClick)
};

REGISTER_CLASS(ThreadTask)

} // namespace paddock
