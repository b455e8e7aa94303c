/*
 * Redraws a label once a second from the MainLevel row of the player's account level, so a new
 * level shows within about a second without any message.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"

namespace paddock {

/// The label on the hub that names what the next account level opens.
class UnLockNext final : public BaseDialog {
    void Start() override {
        Refresh();
        StartScheduler([this] { Refresh(); }, 1);
    }

    void Refresh() {
        const Static_MainLevel_t* row =
            StaticDataInterface::MainLevel.GetMainLevel(UserModel::Instance().mAccountLevel);
        // Hides the whole frame around the text when the level has no row or its prompt is empty.
        mGongNengTxt->GetNode().Parent()->SetActive(row && !row->UnlockPrompt.empty());
        if (row)
            mGongNengTxt->SetText(row->UnlockPrompt);
    }

    Ref<Text> mGongNengTxt;

    DESCRIBE(UnLockNext, BaseDialog, mGongNengTxt)
};

REGISTER_CLASS(UnLockNext)

} // namespace paddock
