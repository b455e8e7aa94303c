#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "model/UserModel.h"
#include "model/training/Training.h"
#include "ui/training/facilities/FacilityDisplay.h"
#include "widgets/Prices.h"

namespace paddock {

/// Sets a building's stage beside its next, and sells the advance once the other buildings have caught up.
/// Parameters: "id" (`BuildingType`) and, optionally, "RefreshCallBack", which is given the type after an advance.
class UpStageDialog final : public BaseDialog {
    void Start() override {
        mCurTrainbuildType = GetParameter<BuildingType>("id");
        mToRefreshOther = GetParameter<std::function<void(BuildingType)>>("RefreshCallBack");
        Refresh();
    }

    void Refresh() {
        mCurBuildingLv = FacilityLevel(mCurTrainbuildType);
        const auto* present = FacilityRow(mCurTrainbuildType);
        const auto* next = FacilityRow(mCurTrainbuildType, 1);
        if (!present || !next) {
            Log::Error("已经是最大等级不可能打开当前进阶界面");
            return;
        }
        ShowFacilityLevel(*present, {mOldStageIcon, mOldNameTxt, mOldExpTxt, mOldGoldTxt});
        ShowFacilityLevel(*next, {mNewStageIcon, mNewNameTxt, mNewExpTxt, mNewGoldTxt});
        ShowPrice(mNeedGoldTxt, present->UpGradeGold);
        mReaminUpStageTxt->SetText(fmt::format("已解锁的设施全达到{}级", mCurBuildingLv));
        mReaminUpStageTxt->GetNode().SetActive(!GameFunction::IsAllBuildingReachLevel(mCurBuildingLv));
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "closeBtn")
            Close();
        else if (name == "upStageBtn" && !GetDestroy()) // A second tap while it closes would buy another level.
            Advance();
    }

    /// The command refuses, with its tip, while another building lags behind.
    void Advance() {
        const auto advanced = [this] {
            if (mToRefreshOther)
                mToRefreshOther(mCurTrainbuildType);
            ShowStageOnGround(mCurTrainbuildType);
            Close();
        };
        BuyFacilityLevel(mCurTrainbuildType, "进阶成功", WhileAlive(advanced), WhileAlive([this] { Refresh(); }));
    }

    Ref<Image> mOldStageIcon;
    Ref<Text> mOldNameTxt;
    Ref<Text> mOldExpTxt;
    Ref<Text> mOldGoldTxt;
    Ref<Image> mNewStageIcon;
    Ref<Text> mNewNameTxt;
    Ref<Text> mNewExpTxt;
    Ref<Text> mNewGoldTxt;
    Ref<Text> mNeedGoldTxt;
    Ref<Text> mReaminUpStageTxt;

    BuildingType mCurTrainbuildType = BuildingType::None;
    std::function<void(BuildingType)> mToRefreshOther;
    int mCurBuildingLv = 0;

    DESCRIBE(UpStageDialog, BaseDialog, mOldStageIcon, mOldNameTxt, mOldExpTxt, mOldGoldTxt, mNewStageIcon, mNewNameTxt,
             mNewExpTxt, mNewGoldTxt, mNeedGoldTxt, mReaminUpStageTxt, ButtonClick)
};

REGISTER_CLASS(UpStageDialog)

} // namespace paddock
