/*
 * Lets the player type or roll a nickname and sends it off on confirming. Start fills the field
 * and locks the controls when renaming isn't allowed. A roll only changes the text in the field;
 * the name is submitted by the confirm button, and OnAnswer then tells the opener and closes.
 */
#include "StaticData/NicknameUtil.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/RandomHelper.h"
#include "model/UserModel.h"
#include "model/ladder/Ladder.h"
#include "model/player/Names.h"
#include "widgets/NameField.h"

namespace paddock {
namespace {

// One and a half turns, in degrees.
constexpr float kDiceTurn = 540;
constexpr float kDiceSeconds = 0.2f;

std::string RandomNickname() {
    return NicknameUtil::GetRandomNickname(RandomHelper::RandomRange(0, 2));
}

// Reduces the verdict to yes or no for the controls; RollName asks for the verdict itself because
// it also needs the tip.
bool MayRename() {
    return GameFunction::CanSetNickName().IsDone();
}

} // namespace

/// The ladder's nickname: typed, or rolled with the dice.
class ChangeNameDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "RandomNameBtn")
            RollName();
        else if (name == "TureBtn")
            ApiHelper::SetNickName(mInputFieldName->GetText(), WhileAlive([this](int code) { OnAnswer(code); }));
        else if (name == "CloseBtn")
            Close();
    }

    /// Bound to the field; what is typed is only read on confirming.
    void OnValueChange(std::string_view) {}
    void OnEndEdit(std::string_view) {}

private:
    void Start() override {
        // May be empty, which is why OnAnswer tests it before calling.
        mRefreshEndlessName_Act = GetParameter<std::function<void()>>("refreshName");
        const std::string& nickName = UserModel::Instance().mNickName;
        // A player without a name is offered a random one, which isn't saved until it is
        // confirmed.
        mInputFieldName->SetText(nickName.empty() ? RandomNickname() : nickName);
        const bool mayRename = MayRename();
        mInputFieldName->SetInteractable(mayRename);
        mRandomTran->SetActive(mayRename);
        mTrueBtnObj->SetActive(mayRename);
        SayWhenCut(*mInputFieldName, *mLengthNote, Names::kNickNameLength);
    }

    void RollName() {
        if (const Verdict verdict = GameFunction::CanSetNickName(); !verdict.IsDone())
            return DialogManager::AddTipDialog(verdict.tip);
        // Stops a roll still in progress together with its callback, so quick taps end in one new
        // name, not several.
        sequence.Kill();
        // The target is relative to the present angle: from 0 the dice turns to 540, and the next
        // roll starts from wherever it stands. An absolute target would leave nothing to turn the
        // second time.
        sequence =
            Sequence(*this).Append(TweenRotate(*mRandomTran, mRandomTran->Rotation().z + kDiceTurn, kDiceSeconds));
        // Appended after the turn, so the new name appears when the dice stops.
        sequence.AppendCallback(WhileAlive([this] { mInputFieldName->SetText(RandomNickname()); }));
    }

    void OnAnswer(int code) {
        // On any other code the dialog stays open with the text untouched, so the player can try
        // again.
        if (code != ResultCode::kDone)
            return;
        // The opener is refreshed before this dialog closes.
        if (mRefreshEndlessName_Act)
            mRefreshEndlessName_Act();
        DialogManager::AddTipDialog("修改名字成功");
        Close();
    }

    Ref<InputField> mInputFieldName;
    Ref<Node> mRandomTran;
    Ref<Node> mTrueBtnObj;
    Ref<Text> mLengthNote;
    std::function<void()> mRefreshEndlessName_Act;
    Sequence sequence;

    DESCRIBE(ChangeNameDialog, BaseDialog, mInputFieldName, mRandomTran, mTrueBtnObj, mLengthNote, ButtonClick,
             OnValueChange, OnEndEdit)
};

REGISTER_CLASS(ChangeNameDialog)

} // namespace paddock
