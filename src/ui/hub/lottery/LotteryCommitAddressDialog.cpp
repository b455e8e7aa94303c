/*
 * Collects the postal details of a prize winner and sends them to the server. Submit checks the
 * fields, then the lottery's own conditions, and only then sends; a loading indicator covers the
 * wait, and either answer removes it. The answer handlers are free functions that touch no member,
 * so they do not depend on the form still being open.
 */
#include "engine/ui/InputField.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/player/Names.h"
#include "model/rewards/Lottery.h"
#include "services/server/NetAPI.h"

namespace paddock {
namespace {

constexpr const char* kAddressSent = "地址提交成功，静候礼物吧~";

void OnAddressAccepted() {
    DialogManager::RemoveLoadingCricle();
    DialogManager::AddPopDialog(kAddressSent);
    ApiHelper::CommitLotteryRewardAddress();
}

void OnAddressRefused() {
    DialogManager::RemoveLoadingCricle();
    DialogManager::AddPopDialog("信息更新失败，请稍后重试");
}

} // namespace

/// The form on which the winner of a real prize says where it is to be posted.
class LotteryCommitAddressDialog final : public BaseDialog {
    void Submit() {
        // The chain stops at the first problem, so the player sees one tip at a time. Input made
        // only of blanks counts as empty. The QQ number is not checked and may be left out.
        if (Names::Trimmed(mNameInput->GetText()).empty())
            DialogManager::AddTipDialog("收件人不能为空");
        else if (Names::Trimmed(mPhoneInput->GetText()).empty())
            DialogManager::AddTipDialog("手机号不能为空");
        else if (Names::Trimmed(mAddressInput->GetText()).empty())
            DialogManager::AddTipDialog("收件人地址不能为空");
        else if (const Verdict verdict = GameFunction::CanCommitLotteryRewardAddress(); !verdict.IsDone())
            DialogManager::AddPopDialog(verdict.tip);
        else
            Send();
    }

    void Send() {
        DialogManager::AddLoadingCricle();
        NetAPI::CommitAddress(mNameInput->GetText(), mPhoneInput->GetText(), mQQNumInput->GetText(),
                              mAddressInput->GetText(), OnAddressAccepted, OnAddressRefused);
    }

    void ButtonClick() {
        AudioManager::PlayDefaultClickSound();
        // Closing needs a confirmation until the address is committed. The confirming action uses
        // `this` and may run later, hence WhileAlive; the empty one leaves the form open.
        if (UserModel::Instance().mIsCommitAddress)
            Close();
        else
            DialogManager::AddPopDialog("您还未提交个人信息，确定要关闭吗？", WhileAlive([this] { Close(); }), [] {});
    }

    Ref<InputField> mNameInput;
    Ref<InputField> mPhoneInput;
    Ref<InputField> mAddressInput;
    Ref<InputField> mQQNumInput;

    DESCRIBE(LotteryCommitAddressDialog, BaseDialog, mNameInput, mPhoneInput, mAddressInput, mQQNumInput, Submit,
             ButtonClick)
};

REGISTER_CLASS(LotteryCommitAddressDialog)

} // namespace paddock
