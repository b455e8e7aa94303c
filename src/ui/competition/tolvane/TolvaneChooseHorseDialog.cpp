/*
 * Builds the player's line-up and starts the duel with it. The dialog fills its places with
 * proposed horses, and a click on a place opens the stable, whose answer comes back through
 * Refresh to Choose. The places draw the horses, while horseItems holds the line-up that is
 * counted, scored and sent, so a change must reach both. Confirming needs a full team; the match
 * screen opens once the match accepts it.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/screens/Navigation.h"
#include "model/tasks/TaskInfo.h"
#include "model/tolvane/Fields.h"
#include "model/tolvane/TolvaneMatch.h"
#include "ui/competition/tolvane/Fields.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/ShownNumbers.h"

namespace paddock {

namespace {

// Limits the proposals, is the total in the count text and is the least that Confirm accepts.
constexpr int kTeamSize = 5;

} // namespace

class TolvaneChooseHorseDialog;

/// One place of the line-up: the horse named for it, or an invitation to name one in the stable.
class TolvaneSaiMaItem final : public Component {
public:
    using ChooseCallback = std::function<void(int slot, std::int64_t uid)>;

    // The line-up comes as a function, not a list, so that a later click passes the stable the
    // horses chosen by then.
    void Init(int index, ChooseCallback callback, std::function<HorseUIDs()> chosen) {
        mIndex = index;
        mChooseCallBack = std::move(callback);
        mChosen = std::move(chosen);
        Show(nullptr);
    }

    // Only draws the place and remembers its uid, with -1 for an empty one. It does not call
    // mChooseCallBack, so a caller other than Refresh has to record the horse itself, as Start
    // does.
    void Show(const MyHorsePtr& horse) {
        mCurUid = horse ? horse->UID : -1;
        mIconWidget->GetNode().SetActive(horse != nullptr);
        mChooseObj->SetActive(horse != nullptr);
        mEmptyObj->SetActive(horse == nullptr);
        if (!horse)
            return;
        mIconWidget->InitHorseIcon(horse);
        mNameTxt->SetText(TolvaneHorseName(horse));
        mScoreTxt->SetText(GameFunction::GetScienceNumber(LineUpScore(horse)));
    }

    void ButtonClick() {
        AudioManager::PlayDefaultClickSound();
        DialogManager::CreateDialog(
            Constant::StableDialog,
            {{"Tille", std::string("Train")},
             {"isTolvane", true},
             {"ChooseHorse", mChosen ? mChosen() : HorseUIDs{}},
             {"Names", std::vector<std::string>{}},
             {"callBack", std::function<void(std::int64_t)>([self = Ref<TolvaneSaiMaItem>(this)](std::int64_t uid) {
                  // The place may be gone by the time the stable answers, so the held reference is
                  // tested first.
                  if (self)
                      self->Refresh(uid);
              })}});
    }

    /// The stable's answer.
    void Refresh(std::int64_t uid) {
        const MyHorsePtr horse = UserModel::Instance().FindHorse(uid);
        // An unknown uid, or the horse already standing here, changes nothing and is not reported.
        if (!horse || uid == mCurUid)
            return;
        Show(horse);
        if (mChooseCallBack)
            mChooseCallBack(mIndex, uid);
    }

private:
    // The key under which the dialog stores this place's horse in horseItems.
    int mIndex = 0;
    std::int64_t mCurUid = -1;
    ChooseCallback mChooseCallBack;
    std::function<HorseUIDs()> mChosen;

    Ref<HorseIconWidget> mIconWidget;
    Ref<Node> mChooseObj;
    Ref<Node> mEmptyObj;
    Ref<Text> mNameTxt;
    Ref<Text> mScoreTxt;

    DESCRIBE(TolvaneSaiMaItem, Component, mIconWidget, mChooseObj, mEmptyObj, mNameTxt, mScoreTxt, ButtonClick)
};

/// The line-up of a duel: five horses, the strongest proposed, in the order in which their places were filled, which
/// is the order in which they stand in the match.
class TolvaneChooseHorseDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "ZunBei")
            Confirm();
        else if (name == "Close")
            Close();
    }

private:
    void Start() override {
        const HorseUIDs proposals = GameFunction::GetHightQualityHorses();
        for (int i = 0; i < std::ssize(tolvaneSaiMaItems); ++i) {
            // Init empties the place, so it has to come before the proposal is shown.
            tolvaneSaiMaItems[i]->Init(
                i, [this](int slot, std::int64_t uid) { Choose(slot, uid); }, [this] { return ChosenHorses(); });
            // With three proposals the first three places are filled and the others keep their
            // invitation; proposals after the fifth are ignored.
            if (i < std::ssize(proposals) && i < kTeamSize) {
                tolvaneSaiMaItems[i]->Show(UserModel::Instance().FindHorse(proposals[i]));
                horseItems.Set(i, proposals[i]);
            }
        }
        RefreshTotals();
    }

    HorseUIDs ChosenHorses() const { return horseItems.Values(); }

    void Choose(int slot, std::int64_t uid) {
        // A new horse in a filled slot takes over that slot's position. If slots 0, 1 and 2 were
        // proposed and the player then fills 4 before 3, the order sent is 0, 1, 2, 4, 3.
        horseItems.Set(slot, uid);
        RefreshTotals();
    }

    void RefreshTotals() {
        // Counts the filled slots: three horses read "3/5".
        mCountTxt->SetText(fmt::format("{}/{}", horseItems.size(), kTeamSize));
        mTotalTxt->SetText(GameFunction::GetScienceNumber(LineUpScore(ChosenHorses())));
    }

    void Confirm() {
        // Too few horses lead to a question instead of a match. Accepting it jumps to where horses
        // are had and closes the line-up; declining keeps the line-up open as it was.
        if (std::ssize(horseItems) < kTeamSize) {
            return DialogManager::AddPopDialog("马匹不足？是否去买马？", WhileAlive([this] {
                                                   GameFunction::JumpScene(TaskType::XiangMaOnce);
                                                   Close();
                                               }),
                                               [] {});
        }
        TolvaneMatch::Current().StartTolvane(ChosenHorses(), [this](int code) {
            // A refused start leaves the line-up open and unchanged for another try.
            if (code != ResultCode::kDone)
                return;
            // The line-up stays open beneath the match screen and closes when that dialog calls
            // back. WhileAlive covers the case that it has gone before then.
            DialogManager::CreateDialog(Constant::TolvaneSaiMaZunBeiDialog, {}, WhileAlive([this](bool) { Close(); }));
        });
    }

    std::vector<Ref<TolvaneSaiMaItem>> tolvaneSaiMaItems;
    Ref<Text> mCountTxt;
    Ref<Text> mTotalTxt;

    /// Slot to horse, in the order in which the slots were first filled.
    OrderedMap<int, std::int64_t> horseItems;

    DESCRIBE(TolvaneChooseHorseDialog, BaseDialog, tolvaneSaiMaItems, mCountTxt, mTotalTxt, ButtonClick)
};

REGISTER_CLASS(TolvaneSaiMaItem)
REGISTER_CLASS(TolvaneChooseHorseDialog)

} // namespace paddock
