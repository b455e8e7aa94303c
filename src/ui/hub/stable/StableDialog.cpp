/*
 * Runs the stable's screen, which is both the hub's own page and a chooser for other screens.
 * Start reads the mode and the callbacks, then draws the mode's controls and the herd. A tapped
 * horse becomes the focus through InitInfo, and the choose buttons check that horse and hand it
 * back in the way its mode asks for. The focus is held as mUID and looked up again at each use.
 * Choosers end in Leave, which also returns the remaining time of a timed match.
 */
#include "ui/hub/stable/StableDialog.h"

#include "StaticData/HorseTables.h"
#include "StaticData/Lists.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/player/Guide.h"
#include "model/screens/Navigation.h"
#include "ui/hub/stable/StableHorseCard.h"
#include "widgets/Answers.h"

namespace paddock {
namespace {

constexpr int kHurrySeconds = 10;
constexpr float kHurryPopSeconds = 0.2f;
constexpr Color kHurryColor = Color::Bytes(241, 58, 58);

constexpr std::string_view kNoHorseTip = "请选择赛马";
// Whichever of these is tapped, ClickJudge does the work; the mode, not the button's name, decides
// what follows.
constexpr std::array<std::string_view, 5> kChooseButtons{"Match", "Breeder", "Maintain", "TrainChooseBtn", "Sale"};

/// Empty for a button that is not an attribute's.
std::string AttributeHelp(std::string_view button) {
    static constexpr std::pair<std::string_view, const char*> kHelp[]{
        {"Speed", "速度   速度越高，直道越快"},
        {"SpeedUP", "加速   加速越高，起跑和直道越容易获得优势"},
        {"Stamina", "耐力   耐力越高，全速奔跑的距离越长"},
        {"Deftly", "灵巧   灵巧越高，过弯越快"},
    };
    for (const auto& [name, help] : kHelp) {
        if (name == button)
            return help;
    }
    return {};
}

} // namespace

REGISTER_CLASS(StableDialog)

void StableDialog::Start() {
    // Comes first because the starting tab, the controls, the herd and the timer below all depend
    // on the mode.
    mChoice = HorseChoice::From(GetParameter());
    mMatchCallback = GetParameter<std::function<void(std::int64_t)>>("MatchBy");
    mTainCallBack = GetParameter<std::function<void(std::int64_t)>>("callBack");
    // Breeding and the Tolvane line-up start on the aptitude tab, the other modes on the
    // attributes.
    IsSwitch = mChoice.Tille == StableMode::Breeder || mChoice.Tille == StableMode::Tolvane;

    CreateCellPool();
    ShowMode();
    ShowHerd();
    if (mChoice.Tille == StableMode::Match && GetParameter<bool>("IsPvp"))
        StartCountdown();
    if (mChoice.Tille == StableMode::Maintain)
        Guide::Instance().TriggerCommand(GuideCommand::Maintain);
}

void StableDialog::ShowMode() {
    const StableMode mode = mChoice.Tille;
    mBottomObj->SetActive(mode != StableMode::Page);
    mListTitleObj->SetActive(mode == StableMode::JumpScene);
    mMatchObj->SetActive(mode == StableMode::Match);
    mBreederObj->SetActive(mode == StableMode::Breeder);
    mMaintainObj->SetActive(mode == StableMode::Maintain);
    // Both modes share one set of controls, just as they share the callback in Answer.
    mTrainObj->SetActive(mode == StableMode::Train || mode == StableMode::Tolvane);
    mSaleObj->SetActive(mode == StableMode::Sale);
}

void StableDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (lists::Holds(kChooseButtons, name))
        ClickJudge();
    else if (name == "Close")
        Leave();
    else if (name == "Attribute")
        RefreshAttribute();
    else if (name == "Intelligence")
        RefreshZiZhi();
    else if (name == "SkillInfo")
        OpenSkillTip();
    else if (name == "PowerTip")
        DialogManager::CreateDialog(Constant::TiredTipDialog, {{"TiredTip", FocusedHorse()}});
    else if (name == "HorseMood")
        DialogManager::CreateDialog(Constant::HorseMoodMsgDialog);
    else if (name == "Rename")
        OpenRename();
    else if (name == "SaleHorse")
        OpenSale();
    else
        GameFunction::OpenTextTipDialog(AttributeHelp(name));
}

// Looked up by UID on each call, so a horse that has left the model since it was focused comes
// back as null. Callers have to check for that.
MyHorsePtr StableDialog::FocusedHorse() const {
    return UserModel::Instance().FindHorse(mUID);
}

// Keeps the entry and the UID in step, then redraws the card and the whole pool of cells, since
// the old focus has to lose its mark as the new one gains it. The names are redrawn because this
// is also the callback after a rename.
void StableDialog::InitInfo(const StableEntry& entry) {
    mHorseWithPower = entry;
    mUID = entry->horseInfo->UID;
    mCard->InitInfo(*entry, mChoice.Tille);
    for (const Ref<StableHorseSlot>& slot : mSlots) {
        slot->ShowFocus(entry);
        slot->ShowName();
    }
}

void StableDialog::SelectTab(bool isAptitudeTab) {
    IsSwitch = isAptitudeTab;
    mCard->ShowTab(IsSwitch);
    for (const Ref<StableHorseSlot>& slot : mSlots)
        slot->ShowHorseZiZhi(IsSwitch, mChoice.Tille);
}

void StableDialog::OpenSkillTip() {
    const MyHorsePtr horse = FocusedHorse();
    // No focused horse, or a kind without a species row, opens nothing and gives no tip.
    if (const Static_HorseType_t* species = horse ? SpeciesOf(horse->ID) : nullptr)
        DialogManager::CreateDialog(Constant::HorseSkillInfoDialog, {{"SkillHorse", species->SuperSkill}});
}

void StableDialog::OpenRename() {
    if (!FocusedHorse())
        return DialogManager::AddTipDialog(kNoHorseTip);
    // Passed as the exact std::function type that RenameDialog asks for, and wrapped in WhileAlive
    // because the stable may be gone before the answer arrives.
    const std::function<void(StableEntry)> redraw = WhileAlive([this](const StableEntry& entry) { InitInfo(entry); });
    DialogManager::CreateDialog(Constant::RenameDialog, {{"RenameInfo", mHorseWithPower}, {"Rename", redraw}});
}

void StableDialog::OpenSale() {
    if (const std::string refusal = WhyNotForSale(); !refusal.empty())
        return DialogManager::AddTipDialog(refusal);
    // A sale removes a horse from the herd, so the list is built anew instead of redrawing one
    // card.
    const std::function<void()> rebuild = WhileAlive([this] { ShowHerd(); });
    DialogManager::CreateDialog(Constant::SaleTipDialog, {{"SaleTipUID", mUID}, {"SaleTipCallBack", rebuild}});
}

std::string StableDialog::WhyNotForSale() const {
    const MyHorsePtr horse = FocusedHorse();
    if (!horse)
        return std::string(kNoHorseTip);
    return SaleRefusal(mChoice, horse);
}

void StableDialog::ClickJudge() {
    const MyHorsePtr horse = FocusedHorse();
    // A missing horse is turned into a refusal as well, so the branches below need no null check
    // and Answer gets a horse that was found.
    const std::string_view refusal = horse ? mChoice.Refusal(horse) : "请选择马匹";
    // Told apart by its text: the namesake refusal goes to the message box and the others become
    // tips.
    if (refusal == HorseChoice::kNamesakeRefusal)
        DialogManager::AddPopDialog(refusal);
    else if (!refusal.empty())
        DialogManager::AddTipDialog(refusal);
    else if (!GetDestroy())
        Answer(horse);
}

void StableDialog::Answer(const MyHorsePtr& horse) {
    switch (mChoice.Tille) {
    case StableMode::Match:
        // The opener gets the horse before Leave hands back the time, so in a timed match the
        // choice arrives first and the seconds second.
        if (mMatchCallback)
            mMatchCallback(horse->UID);
        return Leave();
    case StableMode::Train:
    case StableMode::Tolvane:
        if (mTainCallBack)
            mTainCallBack(horse->UID);
        return Leave();
    case StableMode::Breeder:
        // The breeding screen is told by message and not by callback, and the stable is already
        // closing when the message goes out.
        Leave();
        return MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_BREEDER, horse->UID);
    case StableMode::Maintain:
        return OpenHoofCare(horse->UID);
    case StableMode::Sale:
        return PutOnShelf(horse);
    case StableMode::Page:
    case StableMode::JumpScene:
        return;
    }
}

// The stable stays until the other screen is there, so that the hub does not show in between.
void StableDialog::OpenHoofCare(std::int64_t uid) {
    // A second tap while the other screen is still there does nothing, so neither the dialog nor
    // the message is doubled.
    if (DialogManager::IsDialogExist(Constant::MaintainDialog))
        return;
    DialogManager::CreateDialog(Constant::MaintainDialog, {{"uid", uid}}, WhileAlive([this](bool) { Leave(); }));
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_BREEDER, uid);
}

void StableDialog::PutOnShelf(const MyHorsePtr& horse) {
    // Refusal covers just the shelf check in this mode. This adds the verdict of CanPutOnShelf and
    // whether the horse was already chosen.
    if (const std::string refusal = WhyNotForSale(); !refusal.empty())
        return DialogManager::AddTipDialog(refusal);
    ApiHelper::PutOnShelf(horse->UID, IfDone([&] {
                              if (const auto onShelved = GetParameter<std::function<void(MyHorsePtr)>>("Sale"))
                                  onShelved(horse);
                              Leave();
                          }));
}

// Used when a match was opened with "IsPvp". The opener gives the seconds left and a callback to
// take the rest back, so its clock can go on from where this one stops.
void StableDialog::StartCountdown() {
    mPvpCallBack = GetParameter<std::function<void(int)>>("refreshTime");
    mPvPTime = GetParameter<int>("time");
    mTimeTxt->GetNode().SetActive(true);
    mTimeTxt->SetNumber(mPvPTime);
    StartScheduler([this] { CountDown(); }, 1);
}

void StableDialog::CountDown() {
    // Held at zero, so a start value of 0 cannot turn negative on the first tick.
    mPvPTime = std::max(mPvPTime - 1, 0);
    mTimeTxt->SetNumber(mPvPTime);
    // Opened with 12 seconds, the first tick shows 11 in the normal colour and the second shows 10
    // in the hurry colour. From then on each tick sets the text to nothing and lets it pop up to
    // full size.
    if (mPvPTime <= kHurrySeconds) {
        mTimeTxt->SetColor(kHurryColor);
        mTimeTxt->GetNode().SetScale(0);
        TweenScale(mTimeTxt->GetNode(), 1.0f, kHurryPopSeconds);
    }
    // Time has run out with no horse chosen: the opener gets 0 back and the match callback is not
    // called.
    if (mPvPTime == 0)
        Leave();
}

void StableDialog::Leave() {
    // The callback is taken out of the field before it is called, so the time is handed back once
    // even if Leave runs again, from the callback or from a later tap. Leaving with 7 seconds on
    // the clock returns 7. Outside a timed match the field is empty and this step is skipped.
    if (const std::function<void(int)> handBackTime = std::exchange(mPvpCallBack, nullptr))
        handBackTime(mPvPTime);
    // The callback above may already have brought the dialog down, so this is asked after it and
    // not before.
    if (!GetDestroy())
        Close();
}

} // namespace paddock
