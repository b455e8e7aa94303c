// The pop-ups that only show something and close.

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/helpers/EngineHelper.h"
#include "model/player/Goods.h"
#include "widgets/HorseInfoWidget.h"
#include "widgets/HorseTalentWidget.h"

namespace paddock {

/// Shows the text of its "Tip".
class TextTipDialog final : public BaseDialog {
    void Start() override { mTip->SetText(GetParameter("Tip").Or("")); }

    Ref<Text> mTip;

    DESCRIBE(TextTipDialog, BaseDialog, mTip)
};

/// Says what a prop is for.
class GoodsItemInfoDialog final : public BaseDialog {
    void Start() override {
        const Static_Prop_t* row = StaticDataInterface::Props.GetProps(GetParameter<GoodsInfo>("goodsInfo", {}).ID);
        if (!row)
            return;
        ShowPropIcon(mPropIcon, *row);
        mPropIcon->GetNode().SetActive(true);
        mPropTittle->SetText(row->Name);
        mPropDes->SetText(row->Des);
    }

    Ref<Image> mBgIcon;
    Ref<Image> mPropIcon;
    Ref<Text> mPropTittle;
    Ref<Text> mPropDes;

    DESCRIBE(GoodsItemInfoDialog, BaseDialog, mBgIcon, mPropIcon, mPropTittle, mPropDes)
};

/// Shows the full card of any horse.
class HorseInfoDialog final : public BaseDialog {
    void Start() override { mHorseInfo->InitHorseInfo(GetParameter<HorsePtr>("HorseInfo")); }

    Ref<HorseInfoWidget> mHorseInfo;

    DESCRIBE(HorseInfoDialog, BaseDialog, mHorseInfo)
};

/// Describes the skill that only one kind of horse has.
class HorseSkillInfoDialog final : public BaseDialog {
    void Start() override {
        mHorseSkillID = GetParameter("SkillHorse").Or("");
        const Static_Talent_t* row = StaticDataInterface::Talent.GetTalent(mHorseSkillID);
        if (!row)
            return;
        mSkillName->SetText(row->Name);
        // A unique skill has one level, whose numbers fill its description.
        mSkillDes->SetText(StaticDataInterface::Talent.GetTalentDescription(row->ID, 1));
        ShowSkillIcon(mSkillIcon, row->ID);
    }

    Ref<Text> mSkillName;
    Ref<Image> mSkillIcon;
    Ref<Text> mSkillDes;
    std::string mHorseSkillID;

    DESCRIBE(HorseSkillInfoDialog, BaseDialog, mSkillName, mSkillIcon, mSkillDes)
};

/// Explains how a horse tires and recovers; the words are its template's.
class HorseMoodMsgDialog final : public BaseDialog {
    /// Unlike the other pop-ups, it closes without a sound.
    void CloseClick() { Close(); }

    DESCRIBE(HorseMoodMsgDialog, BaseDialog, CloseClick)
};

/// Says what a talent does at the level that a horse has it.
class TalentTipDialog final : public BaseDialog {
    void Start() override {
        const auto talent = GetParameter<TalentPtr>("TalentTip");
        if (!talent || !StaticDataInterface::Talent.GetTalent(talent->talentID))
            return;
        mDescribeTxt->SetText(StaticDataInterface::Talent.GetTalentDescription(talent->talentID, talent->talentLevel));
        mTalentWidget->InitTalent(talent);
        EngineHelper::UpdateSprite(mLevelPath + std::to_string(talent->talentLevel), mLevelImg, true);
    }

    Ref<Text> mDescribeTxt;
    Ref<Image> mLevelImg;
    /// The talent's level in words, less the level.
    std::string mLevelPath;
    Ref<HorseTalentWidget> mTalentWidget;

    DESCRIBE(TalentTipDialog, BaseDialog, mDescribeTxt, mLevelImg, mLevelPath, mTalentWidget)
};

REGISTER_CLASS(TextTipDialog)
REGISTER_CLASS(GoodsItemInfoDialog)
REGISTER_CLASS(HorseInfoDialog)
REGISTER_CLASS(HorseSkillInfoDialog)
REGISTER_CLASS(HorseMoodMsgDialog)
REGISTER_CLASS(TalentTipDialog)

} // namespace paddock
