#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/settings/GameSettings.h"
#include "services/device/PlatformHelper.h"
#include "services/server/NetConfigManager.h"

namespace paddock {

/// Shows the number of the players' chat group. A tap copies it and opens the page for joining.
class QQGroupWidget final : public Component {
    void Start() override {
        if (!GameSettings::Instance().QQEnable)
            return GetNode().SetActive(false);
        mQQRealNum = NetConfigManager::Instance()->GetQQNum();
        mQQRealKey = NetConfigManager::Instance()->GetQQKey();
        mQQNum->SetText(mQQRealNum);
    }

    void AddGroup() {
        DialogManager::AddTipDialog("QQ群已复制");
        PlatformHelper::CopyText(mQQRealNum);
        PlatformHelper::AddQQClub(mQQRealNum, mQQRealKey);
    }

    Ref<Text> mQQNum;
    std::string mQQRealNum;
    /// A secret: never shown or logged.
    std::string mQQRealKey;

    DESCRIBE(QQGroupWidget, Component, mQQNum, AddGroup)
};

REGISTER_CLASS(QQGroupWidget)

} // namespace paddock
