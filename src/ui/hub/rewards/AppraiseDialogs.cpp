/*
 * Holds two dialogs: one asks for a rating, the other takes a written report. The rating dialog
 * can open the report form through DialogManager. A report passes ReasonToRefuse, goes out through
 * NetAPI and ends in OnDelivered or OnFailed. Both outcomes update the shared SentReports, which
 * ReasonToRefuse reads before the next report.
 */
#include "engine/core/Facility.h"
#include "engine/core/Strings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PushButton.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/Tutorial.h"
#include "services/sdk/SDKManager.h"
#include "services/server/NetAPI.h"
#include "services/time/WorldTimeManager.h"

namespace paddock {
namespace {

constexpr int kLongestReport = 200;
constexpr std::int64_t kMsBetweenReports = 60'000;

/// Outlives the form, so that reopening it does not get round the limit.
struct SentReports {
    // In the milliseconds of Now(). Zero until a report has been delivered, so the first one is
    // not held back by the interval.
    std::int64_t mLastCommitTime = 0;
    bool mIsAwaitingAnswer = false;
};

std::int64_t Now() {
    return WorldTimeManager::Instance()->TimestampNow();
}

/// Null when the report may go.
const char* ReasonToRefuse(std::string_view report) {
    const SentReports& sent = Single<SentReports>();
    if (report.empty())
        return "请填写您的意见和建议";
    // The length is counted in UTF-16 units, not bytes: a common Chinese character counts as 1
    // although it takes 3 bytes in UTF-8, while most emoji count as 2.
    if (Utf16Length(report) > kLongestReport)
        return "字数过长，请适当精简";
    // Refuses while an answer is pending, and then until a full minute has passed since the last
    // delivery: 59,999 ms is too soon, 60,000 ms will do.
    if (sent.mIsAwaitingAnswer || Now() - sent.mLastCommitTime < kMsBetweenReports)
        return "请勿频繁提交";
    return nullptr;
}

} // namespace

/// Asks the player for a rating, and offers the feedback form instead.
class FiveStarAppraiseDialog final : public BaseDialog {
    void Start() override { ApiHelper::ShowFiveStar(); }

    // A name other than the two tested here just closes the dialog.
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "five") {
            SDKManager::Instance()->InAppRating();
            ApiHelper::OpenFiveStar();
        } else if (name == "roast") {
            DialogManager::CreateDialog(Constant::AppraiseDialog);
        }
        Close();
    }

    DESCRIBE(FiveStarAppraiseDialog, BaseDialog, ButtonClick)
};

/// Sends a few words to the game's makers. It closes once the server has them; otherwise they stay for another try.
class AppraiseDialog final : public BaseDialog {
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "close")
            Close();
        else if (name == "commit")
            Commit();
    }

    void Commit() {
        if (const char* reason = ReasonToRefuse(mInput->GetText()))
            return DialogManager::AddTipDialog(reason);
        // Set before the request goes out, so that an answer that comes at once is not
        // overwritten. The flag also blocks a form that is opened anew, whose own button knows
        // nothing of this request.
        Single<SentReports>().mIsAwaitingAnswer = true;
        mCommitButton->SetInteractable(false);
        const Ref<AppraiseDialog> form = this;
        NetAPI::commitIssue(mInput->GetText(), [form] { OnDelivered(form); }, [form] { OnFailed(form); });
    }

    static void OnDelivered(Ref<AppraiseDialog> form) {
        // Assigning the whole struct starts the interval and also resets mIsAwaitingAnswer to its
        // default, false.
        Single<SentReports>() = {.mLastCommitTime = Now()};
        DialogManager::AddTipDialog("提交成功，感谢您的宝贵意见~");
        if (form && !form->GetDestroy())
            form->Close();
    }

    static void OnFailed(Ref<AppraiseDialog> form) {
        // mLastCommitTime stays as it is, so a failed report does not start a new interval and the
        // player can try again at once.
        Single<SentReports>().mIsAwaitingAnswer = false;
        DialogManager::AddTipDialog("提交失败，请稍后再试");
        if (form)
            form->mCommitButton->SetInteractable(true);
    }

    Ref<InputField> mInput;
    Ref<PushButton> mCommitButton;

    DESCRIBE(AppraiseDialog, BaseDialog, mInput, mCommitButton, ButtonClick)
};

REGISTER_CLASS(FiveStarAppraiseDialog)
REGISTER_CLASS(AppraiseDialog)

} // namespace paddock
