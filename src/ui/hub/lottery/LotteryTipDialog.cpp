#include "framework/dialogs/BaseDialog.h"
#include "framework/settings/GameSettings.h"
#include "model/screens/Navigation.h"

namespace paddock {

/// The lottery's rules in short, with a link to the page that has them in full.
class LotteryTipDialog final : public BaseDialog {
    void Rule() {
        if (const std::string& server = GameSettings::Instance().HttpUrl; !server.empty())
            GameFunction::OpenUrl(server + "rules.html");
    }

    DESCRIBE(LotteryTipDialog, BaseDialog, Close, Rule)
};

REGISTER_CLASS(LotteryTipDialog)

} // namespace paddock
