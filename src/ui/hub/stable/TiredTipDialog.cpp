/*
 * Start takes the horse from the "TiredTip" parameter and writes the limit once. LateUpdate then
 * redraws the tiredness, bar and resting time every frame from that same horse object, so no event
 * is needed to follow its changes.
 */
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/training/TrainingPace.h"
#include "widgets/ShownNumbers.h"

namespace paddock {

/// Shows how tired a horse is and how long it has to rest, and follows it while it does.
class TiredTipDialog final : public BaseDialog {
    void Start() override {
        mHorse = GetParameter<MyHorsePtr>("TiredTip");
        mLimitTxt->SetText(fmt::format("{}%", GameFunction::WholePercent(GameFunction::GetMostTiredLoss())));
    }

    void LateUpdate() override {
        // Once the horse is no longer the player's, the last figures stay on show.
        if (!mHorse || !UserModel::Instance().FindHorse(mHorse->UID))
            return;
        const int tiredness = CeilToInt(mHorse->tiredValue);
        const float limit = GameFunction::GetTiredValueLimit();
        mTiredTxt->SetText(fmt::format("{}%", tiredness));
        // The bar shows what is left: with a limit of 100, a tiredness of 30 fills 0.7.
        mBarImg->SetFillAmount((limit - static_cast<float>(tiredness)) * 0.01f);

        const float recoveryASecond = -TrainingPace::Current().RecoverTiredValue;
        // Recovery is stored as a negative change, so its sign is turned: 30 at 0.5 a second takes
        // 60 s. Without recovery the time is 0, which avoids dividing by zero and hides the row.
        const float seconds = recoveryASecond > 0 ? mHorse->tiredValue / recoveryASecond : 0;
        mRecoveryRow->SetActive(seconds > 0);
        mRecoveryTxt->SetText(Utils::GetTimeMS(ToInt(seconds)));
    }

    Ref<Text> mLimitTxt;
    Ref<Text> mTiredTxt;
    Ref<Image> mBarImg;
    Ref<Node> mRecoveryRow;
    Ref<Text> mRecoveryTxt;
    MyHorsePtr mHorse;

    DESCRIBE(TiredTipDialog, BaseDialog, mLimitTxt, mTiredTxt, mBarImg, mRecoveryRow, mRecoveryTxt)
};

REGISTER_CLASS(TiredTipDialog)

} // namespace paddock
