#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"

namespace paddock {

/// The ladder's rules, which are all in its template.
class PvpMsgDialog final : public BaseDialog {
public:
    void CloseBtn() {
        AudioManager::PlayDefaultClickSound();
        Close();
    }

private:
    DESCRIBE(PvpMsgDialog, BaseDialog, CloseBtn)
};

REGISTER_CLASS(PvpMsgDialog)

} // namespace paddock
