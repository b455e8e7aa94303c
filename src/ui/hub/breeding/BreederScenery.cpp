/*
 * Draws the breeding screen: both parents, the demands made of them, the foal's forecast and the
 * foal itself. SideOf gathers one parent's views, which lets SetHorseInfo serve main horse and
 * deputy alike. Horse figures load asynchronously through LeadOnto, so a stand may be cleared or
 * given to another horse before its figure arrives.
 */
#include <fmt/format.h>

#include <cmath>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/PushButton.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/resources/ResourceManager.h"
#include "model/UserModel.h"
#include "model/breeding/Breeding.h"
#include "model/horses/Aptitude.h"
#include "ui/hub/breeding/BreederDialog.h"
#include "widgets/Cells.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseTalentWidget.h"
#include "widgets/Prices.h"
#include "widgets/XiangMaWidget.h"

namespace paddock {
namespace {

constexpr float kTalentScale = 0.8f;
/// A foal is a small horse with a large head.
constexpr float kFoalHeadScale = 1.3f;
/// What an unlike pair's foal gains is not known before it is born.
constexpr char kUnknownGain[] = "???";

// Rounds down, so a gain of 12.9 is shown as 12 and never promises too much.
void ShowFigure(Ref<Text> text, float value) {
    ShowShortNumber(text, ToInt<std::int64_t>(std::floor(value)));
}

void ShowScore(Ref<Text> text, float score) {
    // Keeps up to seven significant digits and drops trailing zeros: 12.50 reads 12.5, and 1234.0
    // reads 1234.
    text->SetText(fmt::format("{:.7g}", score));
}

void ShowAptitudes(const HorsePtr& horse, std::span<const Ref<Text>> texts) {
    // The texts must follow the order of kHorseStats and may not outnumber them, or at() throws.
    for (std::size_t i = 0; i < texts.size(); ++i)
        ShowShortNumber(texts[i], GameFunction::GetHorseZiZhiFigure(horse, kHorseStats.at(i)));
}

/// Puts the horse's figure on a stand once it has loaded, unless the stand has been cleared by then.
void LeadOnto(Node& stand, const HorsePtr& horse, std::function<void(Node& figure)> onShown) {
    // Each load gets a node of its own. Clearing the stand removes that node, so a late figure
    // finds its place gone instead of joining the next horse on the stand.
    const Ref<Node> place = &stand.AddChild("Figure");
    ResourceManager::LoadResourceAsync(XiangMaWidget::TemplateOf(horse->ID), [=](auto model) {
        if (!model || !place || place->IsDoomed())
            return;
        XiangMaWidget& widget = PlaceHorseModel(*model, place);
        widget.Run(widget.InitHorse(horse, false));
        // Runs only after the model is in place and initialised, so the callback can rely on
        // finding its parts below this node.
        onShown(*place);
    });
}

} // namespace

BreederDialog::Side BreederDialog::SideOf(Parent parent) const {
    if (parent == Parent::Main) {
        const StatTexts aptitudes{mSpeedNumMan, mAddSpeedNumMan, mOnSpeedNumMan, mDeftlyNumMan};
        // The values are matched to the fields of Side by position: panel, hint, stand and talents
        // share one type, so swapping two of them would still compile.
        return {"选择主马",    mManHorse,         mManTip,     mParentMan, TalentChipParentMan,
                mHorseNameMan, mFirstHorseGender, mAddImagMan, aptitudes};
    }
    const StatTexts aptitudes{mSpeedNumWuMan, mAddSpeedNumWuMan, mOnSpeedNumWuMan, mDeftlyNumWuMan};
    return {"选择副马",      mWuManHorse,      mWuManTip,     mParentWuMan, TalentChipParentWuMan,
            mHorseNameWuMan, mLastHorseGender, mAddImagWuMan, aptitudes};
}

void BreederDialog::Resert() {
    // Only views are reset here. The chosen ids, the cost, IsWenDing and FuDongNum keep their
    // values.
    SetHorseInfo(nullptr, Parent::Main);
    SetHorseInfo(nullptr, Parent::Deputy);
    ClearForecast();
    ClearCells(*mPonyParent);
    mPonyImag->SetSprite(spriteas.at(0));
    mButtonImage->SetSprite(sprites.at(0));
    mAnimation->Restart("Empty");
    CountZiZhi();
    // The deputy's requirement is worked out from the main horse, so it stays hidden until
    // ShowMainAptitudes has one.
    ShowDemands(true, false);
}

void BreederDialog::CountZiZhi() {
    const auto* level = StaticDataInterface::MainLevel.GetMainLevel(UserModel::Instance().mAccountLevel);
    // The account level leads to a generation, and the generation to the breeding row that holds
    // the ceiling. If either row is missing, the text stays as it was.
    if (const auto* ceiling = level ? StaticDataInterface::HorseBreed.GetBreed(level->Generation) : nullptr)
        ShowScore(mZhuMaZiZhi, GameFunction::GetAllAttributeIntelligence(ceiling->FlairInterval));
}

void BreederDialog::ShowDemands(bool ceiling, bool requirement) {
    mZhuMaZiZhi->GetNode().Parent()->Parent()->SetActive(ceiling);
    Condition->GetNode().Parent()->Parent()->SetActive(requirement);
}

void BreederDialog::ShowUI(int) {
    ShowDemands(false, false);
}

void BreederDialog::EnableAddButtons(bool isEnabled) {
    // The Group only carries the button's transparency; taps are governed by the PushButton on the
    // same node.
    for (const Ref<Group>& button : {mAddImagMan, mAddImagWuMan})
        button->GetNode().Get<PushButton>()->SetEnabled(isEnabled);
}

// Fills one parent's side, or empties it when the horse is null, in which case the name shows the
// prompt to choose one.
void BreederDialog::SetHorseInfo(const MyHorsePtr& horse, Parent parent) {
    const Side side = SideOf(parent);
    side.panel->SetActive(horse != nullptr);
    side.hint->SetActive(!horse);
    side.badge->GetNode().SetActive(horse != nullptr);
    side.name->SetText(horse ? HorseNameOf(*horse) : side.prompt);
    // The add button stays visible until the new figure has loaded; the callback at the end then
    // makes it transparent. If the model fails to load, the button remains in view.
    side.addButton->SetAlpha(1);
    ClearCells(*side.stand);
    if (!horse)
        return ClearCells(*side.talents);

    // A horse without a sex still has its badge shown, with whatever sprite the badge already had.
    if (horse->sex != Sex::None)
        side.badge->SetSprite(mPowerMark);
    // Only the main horse sets the deputy's requirement and the figures from which the foal
    // starts.
    if (parent == Parent::Main)
        ShowMainAptitudes(horse);
    ShowAptitudes(horse, side.aptitudes);
    FillWithCells<HorseTalentWidget>(side.talents, HorseTalent, horse->talentInfos,
                                     [](HorseTalentWidget& chip, const TalentPtr& talent) {
                                         chip.GetNode().SetScale(kTalentScale);
                                         chip.InitTalent(talent);
                                     });
    LeadOnto(*side.stand, horse, [button = side.addButton](Node&) { button->SetAlpha(0); });
}

void BreederDialog::ShowMainAptitudes(const MyHorsePtr& horse) {
    Condition->GetNode().Parent()->Parent()->SetActive(true);
    ShowScore(Condition, GameFunction::GetDeputyHorseRequireZiZhi(horse, true));
    ShowAptitudes(horse, StatTexts{mSpeedNum, mJiaSuNum, mNaiLINum, mLingQiaoNum});
    for (const AttributeType stat : kHorseStats)
        FuDongNum.Set(stat, static_cast<float>(GameFunction::GetHorseZiZhiFigure(horse, stat)));
}

void BreederDialog::ShowForecast(const MyHorsePtr& main, const MyHorsePtr& deputy) {
    // Stability depends on the kind's name and not on the id, so two different horses of one kind
    // still count as a stable pair. Both pointers must be set.
    IsWenDing = HorseKindName(main->ID) == HorseKindName(deputy->ID);
    mBuWenDingImage->GetNode().SetActive(true);
    mBuWenDingImage->SetSprite(mTipSrite.at(IsWenDing ? 1 : 0));
    // The native size is that of the current sprite, so this has to follow SetSprite.
    mBuWenDingImage->SetNativeSize();
    mBuWenDingQuan->GetNode().Parent()->SetActive(!IsWenDing);
    ShowTickets();

    // An unlike pair gets an empty map, which is never read because its texts show the unknown
    // mark.
    const AttributeMap gains = IsWenDing ? GameFunction::GetBreedHorseZiZhiResult(main, deputy, true) : AttributeMap();
    const StatTexts texts{mPonySuDu, mPonyJiaSu, mPonyNaiLi, mPonyLingQiao};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (IsWenDing)
            ShowFigure(texts[i], gains.Get(PartOf(kHorseStats[i], AttributePart::Base)));
        else
            texts[i]->SetText(kUnknownGain);
    }
}

// This blanks the main horse's four starting figures along with the four gains. If a main horse is
// still chosen, ShowMainAptitudes must run again to bring them back.
void BreederDialog::ClearForecast() {
    mBuWenDingImage->GetNode().SetActive(false);
    mBuWenDingQuan->GetNode().Parent()->SetActive(false);
    for (const Ref<Text>& text :
         {mSpeedNum, mJiaSuNum, mNaiLINum, mLingQiaoNum, mPonySuDu, mPonyJiaSu, mPonyNaiLi, mPonyLingQiao})
        text->SetText("-");
}

void BreederDialog::TintCost() {
    TintPrice(mBreederPirce, Constant::Gold_ID, mCost, kPalePriceColor);
}

void BreederDialog::ShowTickets() {
    mBuWenDingQuan->SetNumber(UserModel::Instance().GetPropCount(Constant::Ticket_Wenyu));
}

void BreederDialog::ShowFoal(const MyHorsePtr& foal) {
    AudioManager::PlaySound("Sound/XiangMa_FaXianTianFu.mp3");
    mPonyImag->SetSprite(spriteas.at(1));
    mPonyImag->SetAlpha(0);
    // The head can be enlarged only once the skeleton exists, hence in the callback and not right
    // after the call.
    LeadOnto(*mPonyParent, foal,
             [](Node& figure) { figure.GetBelow<Skeleton>()->SetBoneScale("head", Vec2(kFoalHeadScale)); });
}

void BreederDialog::SetLove() {
    Random& random = Random::Get();
    for (int count = random.Range(1, 5); count > 0; --count) {
        const Ref<Image> heart = Instantiate(*mLoveHeat, mLoveHeat->GetNode().Parent());
        Node& node = heart->GetNode();
        node.SetScale(1);
        node.SetLocalPosition({});
        // A copy takes over the template's state, so scale, position and visibility are all set
        // anew.
        node.SetActive(true);
        const int x = random.Range(-150, 150);
        const int y = random.Range(130, 200);
        // Between 0.8 and 1.2 seconds, so that hearts released together drift apart.
        const float seconds = 1 + random.Range(-0.2f, 0.2f);
        // Rise and fade run side by side for the same time. InQuad keeps the heart clear at first
        // and fades it mostly towards the end, after which the copy destroys itself.
        Sequence(node)
            .Append(TweenLocalMove(node, Vec3(x, y, 0), seconds))
            .Join(TweenFade(*heart, 0, seconds).SetEase(Ease::InQuad))
            .AppendCallback([&node] { node.Destroy(); });
    }
}

} // namespace paddock
