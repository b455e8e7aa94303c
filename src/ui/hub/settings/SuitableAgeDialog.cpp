#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "services/sdk/SDKManager.h"

namespace paddock {

/// The age notice: the publisher's words if it has any, and otherwise the template's.
class SuitableAgeDialog final : public BaseDialog {
    void Start() override {
        if (const std::string notice = SDKManager::Instance()->FetchAgeLimitTips(); !notice.empty())
            mText->SetText(notice);
    }

    void ButtonClick() { CloseClick(); }

    Ref<Text> mText;

    DESCRIBE(SuitableAgeDialog, BaseDialog, mText, ButtonClick)
};

REGISTER_CLASS(SuitableAgeDialog)

} // namespace paddock
