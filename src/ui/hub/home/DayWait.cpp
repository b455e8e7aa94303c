#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/helpers/Utils.h"
#include "model/player/FarmClock.h"

namespace paddock {

/// The label on the hub that, while the clock is behind the latest day begun, says from when the day's rewards come
/// again: a clock that ran days ahead and was set right begins no day until its wrong date has passed.
class DayWait final : public BaseDialog {
    void Start() override {
        Refresh();
        StartScheduler([this] { Refresh(); }, 1);
    }

    void Refresh() {
        const auto until = FarmClock::DayRewardsWaitUntil();
        mWaitTxt->GetNode().Parent()->SetActive(until.has_value());
        if (until) {
            const DateTime date = Utils::TimestampToDateTime(*until, Utils::kCalendarHourOffset);
            mWaitTxt->SetText(fmt::format("每日奖励要等到{}才刷新", date.Format("M月d日")));
        }
    }

    Ref<Text> mWaitTxt;

    DESCRIBE(DayWait, BaseDialog, mWaitTxt)
};

REGISTER_CLASS(DayWait)

} // namespace paddock
