/*
 * Runs the room where a buyer picks a horse from a batch. Start checks its parameters and shows
 * the room; ShowRoom clears the choice, loads the models and fills the cells, whose callbacks set
 * the chosen horse. From there the player goes on to judging, which closes this dialog when it
 * ends, or changes the batch, which reads the room again from the user model and shows it the same
 * way. The course row found in Start is used by the later steps without another check.
 */
#include <algorithm>
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/resources/ResourceManager.h"
#include "model/UserModel.h"
#include "model/market/Market.h"
#include "model/market/MarketVisit.h"
#include "ui/training/market/HorseItemUI.h"
#include "widgets/Cells.h"
#include "widgets/Prices.h"
#include "widgets/XiangMaWidget.h"

namespace paddock {

/// A course's deal room: three horses to evaluate, to send away for another batch, or to take on to judging.
class XiangMaChooseDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name);
    // Once the guide has started the flag stays set, because later events are only or-ed into it.
    void StartGuideEvent(std::string_view event) { mIsHasGuide |= event == "startGuide"; }
    void ExitChoose() { Close(); }
    void AddGoldCallBack() { MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS); }

private:
    using RoomPtr = std::shared_ptr<DealRoomInfo>;

    static constexpr int kSecondTutorialBatch = 2;
    static constexpr float kDivineEffectSeconds = 1.18f;
    static constexpr float kFineEffectSeconds = 1.17f;

    void Start() override;
    void ShowRoom(const RoomPtr& room);
    void LoadHorses(const RoomPtr& room);
    void ChooseHorse(const DealHorsePtr& horse);
    void StartJudging();
    void AskForBatch();
    // A batch number of 0 stands for an ordinary change; only the tutorial passes another number.
    void RefreshHorses(bool isAds) { ChangeBatch(0, isAds); }
    void ChangeBatch(int tutorialBatch, bool isAds);
    void HeraldBatch(const DealRoomInfo& room);

    Ref<Node> mMsg1Obj;
    Ref<Node> mChangeRemainXObj;
    Ref<Text> mXRemainTxt;
    Ref<Animator> mShenPinJiangLinSG;
    std::vector<Ref<HorseItemUI>> horseItemUIs;
    Ref<Text> mNameTxt;
    Ref<Animator> mSkeletonG;
    Ref<Image> mSceneryImg;
    /// The dealer's welcome, which stands in for the panel of a chosen horse.
    Ref<Node> mWelcomeObj;

    DealHorsePtr dealHorseInfo;
    std::string horseRoomId;
    const Static_Racecourse_t* mCourse = nullptr;
    bool mIsHasGuide = false;

    DESCRIBE(XiangMaChooseDialog, BaseDialog, mMsg1Obj, mChangeRemainXObj, mXRemainTxt, mShenPinJiangLinSG,
             horseItemUIs, mNameTxt, mSkeletonG, mSceneryImg, mWelcomeObj, ButtonClick, StartGuideEvent, ExitChoose,
             AddGoldCallBack)
};

void XiangMaChooseDialog::Start() {
    horseRoomId = GetParameter<std::string>("horseRoomId");
    mCourse = StaticDataInterface::RaceCourse.GetSingleDataByID(horseRoomId);
    const auto room = GetParameter<RoomPtr>("horse");
    // ShowRoom and HeraldBatch read the course without testing it, so nothing may be shown before
    // this check has passed.
    if (!mCourse || !room)
        return Close();
    mNameTxt->SetText(mCourse->Name);
    ShowCourseScenery(mSceneryImg, horseRoomId);
    ShowRoom(room);
}

void XiangMaChooseDialog::ShowRoom(const RoomPtr& room) {
    // The choice is dropped before the new horses arrive, so a horse of the previous batch cannot
    // be taken on to judging.
    ChooseHorse(nullptr);
    LoadHorses(room);
    const bool offersDivine = GameFunction::HorseRoomIsHasGod(horseRoomId, SpeciesKind::kDivine);
    mChangeRemainXObj->SetActive(offersDivine);
    mMsg1Obj->SetActive(!offersDivine);
    // The count of changes is shared by all courses, so it can be past this one's.
    const std::int64_t toGo = mCourse->GodFloors - UserModel::Instance().mXiangMaChangeTimesByGold;
    // With a floor of 10 and 7 changes made this shows 3; with 12 made the difference is -2 and
    // the text shows 1, so it never promises zero or fewer batches.
    mXRemainTxt->SetText(fmt::format("再换<color=#FD1D41>{}</color>批必出", std::max<std::int64_t>(toGo, 1)));
}

void XiangMaChooseDialog::LoadHorses(const RoomPtr& room) {
    std::vector<std::string> models;
    for (const DealHorsePtr& horse : room->dealHorseInfos)
        models.push_back(XiangMaWidget::TemplateOf(horse->ID));

    // The closure holds the room by shared pointer, which keeps the batch alive until its models
    // are loaded. The cells are filled only then, and only if the dialog is still there.
    const auto fill = WhileAlive([this, room] {
        ShowEach(horseItemUIs, room->dealHorseInfos, [this](HorseItemUI& cell, const DealHorsePtr& horse) {
            cell.Init(horseRoomId, horse, [this](const DealHorsePtr& chosen) { ChooseHorse(chosen); });
        });
    });
    DialogManager::AddLoadingCricle();
    ResourceManager::PreloadLoadResourceAsync<Template>(std::move(models), [fill](const auto&) {
        // Taken away outside the guarded fill, so the loading circle goes even when the dialog was
        // closed during the load.
        DialogManager::RemoveLoadingCricle();
        fill();
    });
}

void XiangMaChooseDialog::ChooseHorse(const DealHorsePtr& horse) {
    dealHorseInfo = horse;
    mWelcomeObj->SetActive(!horse);
    for (const Ref<HorseItemUI>& cell : horseItemUIs) {
        // Every cell but the chosen one loses its light. With no choice, that is each cell that
        // holds a horse.
        if (cell->HorseInfoCur() != horse)
            cell->HideNameLight();
    }
}

void XiangMaChooseDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "LookBtn")
        StartJudging();
    else if (name == "ChangeABatchBtn")
        AskForBatch();
    else if (name == "CloseBtn")
        Close();
}

void XiangMaChooseDialog::StartJudging() {
    // Without a chosen horse the command is sent UID 0 and decides the answer itself. Here only a
    // lack of gold and success are acted on; on any other code the room stays as it is.
    ApiHelper::StartDealHorse(horseRoomId, dealHorseInfo ? dealHorseInfo->UID : 0, [this](int code) {
        if (code == ResultCode::kGoldShort) {
            OfferGold();
        } else if (code == ResultCode::kDone) {
            DialogManager::CreateDialog(Constant::XiangMaDialog,
                                        {{"horseMsg", dealHorseInfo}, {"horseRoomId", horseRoomId}},
                                        WhileAlive([this](bool) { Close(); }));
        }
    });
}

void XiangMaChooseDialog::AskForBatch() {
    // During the guide the change skips the payment dialog and asks for the tutorial's own batch.
    if (mIsHasGuide)
        return ChangeBatch(kSecondTutorialBatch, false);
    const std::function<void(bool)> onPaid = WhileAlive([this](bool isAds) { RefreshHorses(isAds); });
    DialogManager::CreateDialog(Constant::ChangeHorseDialog, {{"horseRoomID", horseRoomId}, {"callBack", onPaid}});
}

void XiangMaChooseDialog::ChangeBatch(int tutorialBatch, bool isAds) {
    ApiHelper::ChangeDealHorse(tutorialBatch, isAds);
    // Read only after the command, so that the room shown is the changed one. It is looked up by
    // the house of the current visit, not by this dialog's room id.
    const RoomPtr room = UserModel::Instance().mDealRoomInfos.At(MarketVisit::Current().DealHouseID);
    ShowRoom(room);
    HeraldBatch(*room);
}

void XiangMaChooseDialog::HeraldBatch(const DealRoomInfo& room) {
    const auto offers = [&room](int quality) {
        return std::ranges::any_of(room.dealHorseInfos, [quality](const DealHorsePtr& horse) {
            // A horse without a static row counts as no match.
            const Static_Horse_t* row = HorseRowOf(horse->ID);
            return row && row->Quality == quality;
        });
    };
    // The top quality is tested first, so a batch that holds both it and the course's best plays
    // one effect, not two.
    if (offers(static_cast<int>(QualityType::Q10)))
        PlayEffect(mShenPinJiangLinSG, "shenpinjianglin", kDivineEffectSeconds);
    else if (offers(mCourse->MaxQuality))
        PlayEffect(mSkeletonG, "faxianhaoma", kFineEffectSeconds);
}

REGISTER_CLASS(XiangMaChooseDialog)

} // namespace paddock
