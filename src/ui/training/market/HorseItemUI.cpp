/*
 * Shows one horse on sale as a live model under mHorseTran, and trades it for the next with a
 * shrink and a grow. Init sets the labels at once, then leaves the model to BringFirstHorse or
 * SwapHorse, which both build it with MakeModel and animate it through mSeque. A tap reports the
 * horse and opens its HorseMsg panel, which in turn calls RefreshHorseRoadTags. Init must come
 * before a tap or IsAllShow, since they rely on horseInfo.
 */
#include "ui/training/market/HorseItemUI.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/resources/ResourceManager.h"
#include "widgets/HorseRoadTag.h"
#include "widgets/Prices.h"
#include "widgets/XiangMaWidget.h"

namespace paddock {

namespace {

constexpr float kModelScale = 0.7f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kTagsBackSeconds = 0.2f;
constexpr float kSwapPause = 0.02f;
constexpr float kPuffSeconds = 0.6f;

} // namespace

void HorseItemUI::Init(const std::string& courseID, DealHorsePtr horse, ChooseCallback onChosen) {
    GetNode().SetActive(true);
    mHorseRoomId = courseID;
    horseInfo = std::move(horse);
    ChooseCallBack = std::move(onChosen);

    mNameTxt->SetText(HorseKindName(horseInfo->ID));
    ShowShortNumber(mPriceTxt, horseInfo->dealPrice);
    ShowQualityBadge(mQualityImg, horseInfo->ID);
    mQualityImg->GetNode().SetActive(false);
    SexImg->GetNode().SetActive(false);
    ShowKindBadge();
    HideNameLight();

    // An animation still under way is brought to its end first, so that it doesn't compete with
    // the new one for the same scales.
    mSeque.Complete();
    if (mHorseTran->ChildCount() == 0)
        BringFirstHorse();
    else
        SwapHorse();
    RefreshHorseRoadTags(IsAllShow());
}

void HorseItemUI::ShowKindBadge() {
    const Static_HorseType_t* species = SpeciesOf(horseInfo->ID);
    // A horse without a species row counts as ordinary and gets no badge.
    const int kind = species ? species->Heterogeneous : SpeciesKind::kOrdinary;
    mShenYiImg->GetNode().SetActive(kind != SpeciesKind::kOrdinary);
    if (kind != SpeciesKind::kOrdinary)
        EngineHelper::UpdateSprite(mKindBadgePath + std::to_string(kind), mShenYiImg);
}

Node& HorseItemUI::MakeModel() {
    const auto model = ResourceManager::LoadResourceFromCache(XiangMaWidget::TemplateOf(horseInfo->ID));
    // Throws rather than leave the place empty, because Init and SwapHorse tell by the children of
    // mHorseTran whether there is a horse to replace.
    if (!model)
        throw std::runtime_error("there is no market model for horse " + horseInfo->ID);
    XiangMaWidget& widget = PlaceHorseModel(*model, mHorseTran, kModelScale);
    widget.Run(widget.InitChooseHorse(horseInfo, false));
    return widget.GetNode();
}

void HorseItemUI::BringFirstHorse() {
    // The parent shrinks to nothing before the model is made, so the horse doesn't appear at full
    // size first.
    mHorseTran->SetScale(0);
    MakeModel();
    mSeque = Sequence(*this)
                 .Append(TweenScale(*mHorseTran, 1, kGrowSeconds))
                 .Append(TweenScale(*mRoadTagsTran, 1, kGrowSeconds));
}

void HorseItemUI::SwapHorse() {
    // The old model must be found before MakeModel adds the new one, which would then be the last
    // child.
    const Ref<Node> leaving = &mHorseTran->Child(mHorseTran->ChildCount() - 1);
    const Ref<Node> arriving = &MakeModel();
    // Both models share the scaled parent, so the new one stays hidden while the old one shrinks.
    arriving->SetActive(false);
    // The shrink takes 0.3 s, the pause 0.02 s, the horse's return 0.3 s and the tags' 0.2 s, 0.82
    // s in all. The models change places while the parent's scale is 0, so the exchange itself
    // isn't seen.
    mSeque = Sequence(*this)
                 .Append(TweenScale(*mHorseTran, 0, kGrowSeconds))
                 .Join(TweenScale(*mRoadTagsTran, 0, kGrowSeconds))
                 .AppendCallback([this, leaving, arriving] {
                     leaving->Destroy();
                     arriving->SetActive(true);
                     PlayEffect(mSkeleG, "animation", kPuffSeconds);
                 })
                 .AppendInterval(kSwapPause)
                 .Append(TweenScale(*mHorseTran, 1, kGrowSeconds))
                 .Append(TweenScale(*mRoadTagsTran, 1, kTagsBackSeconds));
}

void HorseItemUI::RefreshHorseRoadTags(bool show) {
    if (horseInfo && show)
        return ShowRoadTags(mHorseRoadTags, horseInfo->ID);
    for (const Ref<HorseRoadTag>& chip : mHorseRoadTags)
        chip->GetNode().SetActive(false);
}

void HorseItemUI::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    mNameLightBgObj->SetActive(true);
    ChooseCallBack(horseInfo);
    // The panel opens after the callback, so a callback that calls HideNameLight on this place
    // doesn't leave it closed.
    MsgObj->SetActive(true);
    // HorseMsg keeps this lambda and calls it at every refresh, the first time within Init itself.
    MsgObj->Get<HorseMsg>()->Init(mHorseRoomId, horseInfo, [this](bool show) { RefreshHorseRoadTags(show); });
}

void HorseItemUI::HideNameLight() {
    mNameLightBgObj->SetActive(false);
    MsgObj->SetActive(false);
}

REGISTER_CLASS(HorseItemUI)

} // namespace paddock
