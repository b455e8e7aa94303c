/*
 * Fills a result popup from the parameters it was opened with, one block for each kind of outcome.
 * Start looks up the horse for the header and then tests the talent, raised-talent and gain
 * parameters independently, so one event may show several blocks. A block is switched on only once
 * its contents are set, and nothing here switches one off. A button, whatever its name, closes the
 * dialog.
 */
#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/HorseTalentWidget.h"
#include "widgets/Prices.h"

namespace paddock {

/// What a training event did for its horse. "horseUID": std::int64_t; "attributeType": AttributeType with "addValue":
/// float; "talentInfo" or "talentInfoLevelUp": TalentPtr.
class TrainEventResultDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view) { CloseClick(); }

private:
    /// In the order of `mAttributeSprites` and `mAttributeNames`.
    static constexpr std::array kStats{AttributeType::Speed, AttributeType::Dexterous, AttributeType::Accelerate,
                                       AttributeType::Endurance};

    void Start() override {
        // An unknown horse leaves the header as laid out, while the blocks below are still filled.
        if (const MyHorsePtr horse = UserModel::Instance().FindHorse(GetParameter<std::int64_t>("horseUID"))) {
            mHorseIconWidget->InitHorseIcon(horse);
            mName->SetText(HorseNameOf(*horse));
            ShowQualityBadge(mQuality, horse->ID);
            ShowShortNumber(mFightPower, GameFunction::GetHorseFightPower(horse, true));
        }
        if (const auto talent = GetParameter<TalentPtr>("talentInfo")) {
            mTalentWidget->InitTalent(talent);
            mTalentRoot->SetActive(true);
        }
        if (const auto talent = GetParameter<TalentPtr>("talentInfoLevelUp"))
            ShowRaisedTalent(talent);
        // Only a positive gain opens the block, so the rounding up in ShowAptitudeGain shows at
        // least +1.
        if (const float gain = GetParameter<float>("addValue"); gain > 0)
            ShowAptitudeGain(GetParameter<AttributeType>("attributeType"), gain);
    }

    void ShowRaisedTalent(const TalentPtr& talent) {
        // The level is lowered on a copy, since `talent` points to a shared record that must keep
        // its new level: a talent now at 3 shows as 2 beside 3.
        const auto before = std::make_shared<HorseTalentInfo>(*talent);
        --before->talentLevel;
        mTalentWidgetLevelUp1->InitTalent(before);
        mTalentWidgetLevelUp2->InitTalent(talent);
        mTalentWidgetLevelUp1->GetNode().Parent()->SetActive(true);
    }

    void ShowAptitudeGain(AttributeType part, float gain) {
        for (size_t i = 0; i < kStats.size(); ++i) {
            // `part` is the final-add part of a stat rather than the stat itself, so each stat is
            // converted before comparing. The matching index picks both sprite and name, and `at`
            // throws if either list is too short for it.
            if (part == PartOf(kStats[i], AttributePart::FinalAdd)) {
                mZiZhiIcon->SetSprite(mAttributeSprites.at(i));
                mZiZhiName->SetText(mAttributeNames.at(i));
            }
        }
        // Rounded up: a gain of 2.1 reads +3.
        mZiZhiValue->SetText(fmt::format("+{}", CeilToInt(gain)));
        mZiZhiRoot->SetActive(true);
    }

    Ref<HorseIconWidget> mHorseIconWidget;
    Ref<Text> mName;
    Ref<Image> mQuality;
    Ref<Text> mFightPower;
    Ref<Node> mTalentRoot;
    Ref<Node> mZiZhiRoot;
    Ref<HorseTalentWidget> mTalentWidget;
    Ref<Image> mZiZhiIcon;
    Ref<Text> mZiZhiName;
    Ref<Text> mZiZhiValue;
    std::vector<SpritePtr> mAttributeSprites;
    std::vector<std::string> mAttributeNames;
    Ref<HorseTalentWidget> mTalentWidgetLevelUp1;
    Ref<HorseTalentWidget> mTalentWidgetLevelUp2;

    DESCRIBE(TrainEventResultDialog, BaseDialog, mHorseIconWidget, mName, mQuality, mFightPower, mTalentRoot,
             mZiZhiRoot, mTalentWidget, mZiZhiIcon, mZiZhiName, mZiZhiValue, mAttributeSprites, mAttributeNames,
             mTalentWidgetLevelUp1, mTalentWidgetLevelUp2, ButtonClick)
};

REGISTER_CLASS(TrainEventResultDialog)

} // namespace paddock
