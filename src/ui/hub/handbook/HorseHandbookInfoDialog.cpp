/*
 * Shows one kind's page and fills it anew whenever the player turns to another kind. `Start` reads
 * the parameters and finds the kind's place in the list; `Init` then looks up its row, on which
 * the gifts, tasks and reward all draw. Turning changes `Index` and `mHorseTypeID` together before
 * it calls `Init` again. Claiming the reward redraws the reward part alone.
 */
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/collections/Handbook.h"
#include "model/developer/DeveloperTools.h"
#include "model/player/Unlocks.h"
#include "model/screens/Navigation.h"
#include "ui/hub/handbook/HorseHandbookTask.h"
#include "widgets/Answers.h"
#include "widgets/Cells.h"
#include "widgets/HorseHandbookItem.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/HorseTalentWidget.h"
#include "widgets/Pictures.h"
#include "widgets/Progress.h"

namespace paddock {

/// One kind's page of the handbook: its gifts, where it is found, its collection tasks and their reward. It is opened
/// with "HorseTypeID" and, to be turned to other kinds, the list "HorseTypeData".
class HorseHandbookInfoDialog final : public BaseDialog {
    void Start() override {
        mGMButtonCanvas->SetAlpha(0);
        mGMButtonCanvas->GetNode().SetActive(false);
        if (!GetParameter("HorseTypeID").HasValue())
            return;
        mHorseTypeID = GetParameter<std::string>("HorseTypeID");
        // Without a list the empty default stays, so `Index` becomes -1 and both arrows are
        // hidden.
        mAllData = GetParameter("HorseTypeData", mAllData);
        // Searches from the back, so the last of equal entries counts. With the kind third of
        // five, the distance to `rend()` is 3 and the index 2; for a kind not in the list the
        // distance is 0 and the index -1.
        Index = static_cast<int>(mAllData.rend() - std::find(mAllData.rbegin(), mAllData.rend(), mHorseTypeID)) - 1;
        Init();
    }

    void Init() {
        // The row must be found before anything is drawn, as the parts below read it without
        // checking.
        mKind = KindRowOf(mHorseTypeID);
        if (!mKind)
            return;
        // Each arrow shows only if there is a kind on its side: of three kinds, index 0 shows the
        // right one alone, and index 2 the left one alone.
        mLeftButton->SetActive(Index > 0);
        mRightButton->SetActive(Index < std::ssize(mAllData) - 1);
        ShowKindBadge(mHorseKindType, *mKind);
        mHorseIcon->InitHorseIconByHorseType(mHorseTypeID, mKind->Horsehair, mKind->Horsehair);
        mHorseName->SetText(mKind->Name);
        mHorseAccess->SetText(mKind->GetMethod);
        ShowGifts();
        ShowTasks();
        ShowReward();
    }

    void ShowGifts() {
        const bool hasSkill = !mKind->SuperSkill.empty();
        // The whole panel is hidden, not just the icon, so a kind without a skill leaves no empty
        // frame.
        mHorseSkill->GetNode().Parent()->Parent()->SetActive(hasSkill);
        if (hasSkill)
            ShowRaceSkillIcon(mHorseSkill, mKind->SuperSkill);
        // A kind whose talent has no row in the table hides the talent's panel.
        const Static_Talent_t* talent = StaticDataInterface::Talent.GetTalent(mKind->UniqueTalent);
        mTalent->GetNode().Parent()->SetActive(talent != nullptr);
        if (talent)
            mTalent->InitTalent(std::make_shared<HorseTalentInfo>(talent->ID, "", mKind->UniqueTalentLevel));
    }

    void ShowTasks() {
        const int level = GameFunction::GetUnLockFunctionLevel("Function_HorseManualTask");
        mLockDes->SetText(UnlockLevelText(level));
        // The lock's panel shows only below the unlock level: at level 10, an account of level 9
        // sees it and one of level 10 does not. The task rows are filled in either case.
        mLockDes->GetNode().Parent()->SetActive(UserModel::Instance().mAccountLevel < level);
        FillWithCells<HorseHandbookTask>(
            mTaskParent, mTaskTemplate, Utils::ParseList<std::string>(mKind->AtlasTask),
            [this](HorseHandbookTask& row, const std::string& taskID) { row.Init(taskID, mHorseTypeID); }, "Task");
    }

    void ShowReward() {
        // Completion and receipt are separate states. While tasks are open the button has sprite
        // 0; once all are done it has sprite 1; after the reward is received the button gives way
        // to `mRewardOver`. `mAllOverImage` follows completion alone, so it stays after receipt.
        const bool isComplete = GameFunction::HorseSampleBookTaskIsComplete(mHorseTypeID);
        const auto page = UserModel::Instance().mHorseSampleBookInfos.Get(mHorseTypeID);
        const bool isReceived = page && page->isReceived;
        mTaskReward->SetText(mKind->TaskRewardNum);
        mAllOverImage->SetActive(isComplete);
        mRewardButton->SetSprite(mRewardButtonSprite.at(isComplete ? 1 : 0));
        mRewardButton->GetNode().SetActive(!isReceived);
        mRewardOver->SetActive(isReceived);
    }

    void EventClick(std::string_view name) {
        if (name == "Left") {
            TurnTo(Index - 1);
        } else if (name == "Right") {
            TurnTo(Index + 1);
            Log::Info("{}", mHorseTypeID);
        } else if (name == "SkillInfo" && mKind) {
            DialogManager::CreateDialog(Constant::HorseSkillInfoDialog, {{"SkillHorse", mKind->SuperSkill}});
        }
    }

    void TurnTo(int index) {
        // Guards both ends of the list. From index -1, "Left" asks for -2 and is refused, while
        // "Right" asks for 0 and opens the first kind, if there is one.
        if (index < 0 || index >= std::ssize(mAllData))
            return;
        Index = index;
        mHorseTypeID = mAllData[index];
        Init();
    }

    void ButtonClick() {
        ApiHelper::ReceiveSampleTaskReward(mHorseTypeID, IfDone([this](const GoodsList& goods) {
                                               // The goods come with the answer, and `ShowReward`
                                               // then reads the received flag from the user's model
                                               // again.
                                               GameFunction::OpenRewardDialog(goods);
                                               ShowReward();
                                           }));
    }

    /// For developers: the next foal is of this kind.
    void GMButtonClick() { ApiHelper::ForceNextFoalOfKind(mHorseTypeID); }

    Ref<Image> mHorseKindType;
    Ref<HorseIconWidget> mHorseIcon;
    Ref<Text> mHorseName;
    Ref<Text> mHorseAccess;
    Ref<Node> mTaskTemplate;
    Ref<Node> mTaskParent;
    Ref<Text> mTaskReward;
    Ref<Image> mRewardButton;
    /// While tasks are open, and once all are done.
    std::vector<SpritePtr> mRewardButtonSprite;
    Ref<Node> mRewardOver;
    Ref<Node> mAllOverImage;
    /// The talent's and the lock's panels are their parents, and the skill's is its grandparent.
    Ref<HorseTalentWidget> mTalent;
    Ref<Text> mLockDes;
    Ref<Image> mHorseSkill;
    Ref<Node> mLeftButton, mRightButton;
    Ref<Group> mGMButtonCanvas;

    std::string mHorseTypeID;
    // Null until a row is found, which is why `EventClick` checks it before it opens the skill.
    const Static_HorseType_t* mKind = nullptr;
    std::vector<std::string> mAllData;
    // The place of `mHorseTypeID` in `mAllData`, or -1 if it is not there.
    int Index = -1;

    DESCRIBE(HorseHandbookInfoDialog, BaseDialog, mHorseKindType, mHorseIcon, mHorseName, mHorseAccess, mTaskTemplate,
             mTaskParent, mTaskReward, mRewardButton, mRewardButtonSprite, mRewardOver, mAllOverImage, mTalent,
             mLockDes, mHorseSkill, mLeftButton, mRightButton, mGMButtonCanvas, EventClick, ButtonClick, GMButtonClick)
};

REGISTER_CLASS(HorseHandbookInfoDialog)

} // namespace paddock
