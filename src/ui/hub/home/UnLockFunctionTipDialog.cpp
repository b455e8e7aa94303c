#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/dialogs/BaseDialog.h"
#include "widgets/Pictures.h"

namespace paddock {

/// Announces a newly opened entry of the hub, and flies its icon to where the entry lies.
/// "unlockKey": std::string, a row of the unlock table; "position": Vec3; "callBack": an action, run on arrival.
class UnLockFunctionTipDialog final : public BaseDialog {
    static constexpr float kShowSeconds = 0.8f;
    static constexpr float kTitleFadeSeconds = 0.3f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kIconFadeSeconds = 0.2f;

    void Start() override {
        if (const auto* unlock = StaticDataInterface::Unlock.ByIDGetData(GetParameter<std::string>("unlockKey"))) {
            ShowUnlockIcon(mIconImg, *unlock);
            mNameTxt->SetText(unlock->Describe);
        }
        Node& icon = mIconImg->GetNode();
        Sequence(*this)
            .AppendInterval(kShowSeconds)
            .Append(TweenFade(*mTitle, 0, kTitleFadeSeconds).SetEase(Ease::Linear))
            .Append(TweenMove(icon, GetParameter<Vec3>("position"), kFlightSeconds))
            .Join(TweenScale(icon, mLandingScale, kFlightSeconds))
            .Append(TweenFade(icon.GetOrAdd<Group>(), 0, kIconFadeSeconds))
            .AppendCallback([this] { Finish(); });
    }

    void Finish() {
        if (const auto arrived = GetParameter<std::function<void()>>("callBack"))
            arrived();
        Close();
    }

    /// Everything but the icon.
    Ref<Group> mTitle;
    Ref<Text> mNameTxt;
    Ref<Image> mIconImg;
    float mLandingScale = 1;

    DESCRIBE(UnLockFunctionTipDialog, BaseDialog, mTitle, mNameTxt, mIconImg, mLandingScale)
};

REGISTER_CLASS(UnLockFunctionTipDialog)

} // namespace paddock
