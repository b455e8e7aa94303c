/*
 * Prepares each round of a match: the player picks a horse, may change the field, and starts.
 * Start links this screen with the racing and result dialogs, and Init fills it from TolvaneMatch
 * for every round. StartRound opens the round in the match first and then plays the closing
 * animation, whose last step calls Init on the racing dialog; that dialog calls OpenAnim to come
 * back. CloseMatch is the shared way out, used by the other two dialogs as well.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/tolvane/TolvaneMatch.h"
#include "ui/competition/tolvane/Cards.h"
#include "ui/competition/tolvane/Fields.h"
#include "ui/competition/tolvane/Match.h"
#include "widgets/ShownNumbers.h"

namespace paddock {

namespace {

// The count shown is this number less the changes already spent: after one change, 2 - 1 leaves 1.
constexpr int kChangesPerMatch = 2;
constexpr float kSlideSeconds = 0.15f;
constexpr float kPauseSeconds = 0.1f;
/// The length of the field's change on the skeleton.
constexpr float kChangeSeconds = 1.44f;

TolvaneMatch& Match() {
    return TolvaneMatch::Current();
}

// Null for an id that is not in the team, which includes the case where no horse has been picked
// yet.
HorsePtr FindHorse(const std::vector<HorsePtr>& team, std::int64_t uid) {
    const auto horse = std::ranges::find(team, uid, &HorseBaseInfo::UID);
    return horse != team.end() ? *horse : nullptr;
}

} // namespace

void TolvaneSaiMaZunBeiDialog::Start() {
    // The links are made before Init, and SetHost also hides the racing and result dialogs until
    // their turn comes.
    gamingDialog->SetHost(this, overDialog);
    overDialog->SetHost(this);
    mMaskObj->SetActive(false);
    const Static_TolvaneChapter_t* level =
        StaticDataInterface::TolvaneChapter.GetTolvaneChapter(UserModel::Instance().mTolvaneSaiMaLevelID);
    if (level)
        mEnemyNameTxt->SetText(level->Name);
    Init();
}

// Runs once per round. The pick is dropped, so the player has to choose again, and mIsFirst is
// cleared so that the RefreshField below counts as the round's first.
void TolvaneSaiMaZunBeiDialog::Init() {
    mMyOnWarHorseUID = kNoPick;
    mIsFirst = false;
    mMyChooseItem->InitHide();
    const TolvaneMatch& match = Match();
    // Stops at the shorter of the two lists, so spare items keep what they had. The callback
    // passes the side along with the id, which lets one handler serve both rows.
    const auto fill = [this](const std::vector<Ref<TolvaneSaiMaUISmallItem>>& items, const std::vector<HorsePtr>& team,
                             bool isEnemy) {
        for (size_t i = 0; i < items.size() && i < team.size(); ++i)
            items[i]->Init(team[i], isEnemy, [this](std::int64_t uid, bool side) { ChooseCallBack(uid, side); });
    };
    fill(mEnemyHorseItems, match.mTolvaneEnemyHorses, true);
    fill(mMyHorseItems, match.mTolvaneMyHorses, false);
    RefreshField(match.mTolvaneMySelectMapID);
    mScoreTxt->SetText(fmt::format("{}:{}", match.GetTolvaneMyWinTimes(), match.GetTolvaneEnemyWinTimes()));
}

// Serves the first fill of a round and each answer of the field chooser. An unknown field id
// returns before anything is touched, so the former field stays on show.
void TolvaneSaiMaZunBeiDialog::RefreshField(int fieldId) {
    const Static_TolvaneMap_t* field = FieldRow(fieldId);
    if (!field)
        return;
    const TolvaneMatch& match = Match();
    mFieldId = fieldId;
    ShowKindPicture(mKindImg, *field, GameFunction::GetColor(AptitudeKind(*field) - 1));
    ShowFieldPicture(mFieldImg, *field);
    mFieldNameTxt->SetText(field->Describe);
    // The changes left in the match: one is spent only when a round starts on a field other than the drawn one.
    mChangeCountTxt->SetText(fmt::format("剩{}次", kChangesPerMatch - match.mTolvaneMyChangeMapTimes));
    // The picked horse's card depends on the field, so it is filled again for the new one.
    if (const HorsePtr pick = FindHorse(match.mTolvaneMyHorses, mMyOnWarHorseUID))
        mMyChooseItem->Init(pick, mFieldId, true);
    const bool isChanged = match.mTolvaneMySelectMapID != match.mInitTolvaneMapID;
    // The first call of a round finds mIsFirst false and shows mChangeObj. Later calls, made after
    // the chooser, find it true and show mChangeActerObj with the note on whether the change will
    // count.
    mChangeObj->SetActive(!mIsFirst);
    mChangeActerObj->SetActive(mIsFirst);
    mChangeActerObj->Get<Text>()->SetText(isChanged ? "已更换，开局时计一次" : "换回原场地，不计次数");
    mIsFirst = true;
    for (const auto* row : {&mEnemyHorseItems, &mMyHorseItems}) {
        for (const Ref<TolvaneSaiMaUISmallItem>& item : *row) {
            // Place 0 holds the drawn map and place 1 the selected one, which is flagged to show
            // just when the two differ.
            item->RefreshAttribute(match.mInitTolvaneMapID, 0, true);
            item->RefreshAttribute(match.mTolvaneMySelectMapID, 1, isChanged);
        }
    }
}

// Null when no item in that row carries the id. The pointer is borrowed from the row, which keeps
// the item.
TolvaneSaiMaUISmallItem* TolvaneSaiMaZunBeiDialog::ItemOf(std::int64_t uid, bool isEnemy) const {
    for (const Ref<TolvaneSaiMaUISmallItem>& item : isEnemy ? mEnemyHorseItems : mMyHorseItems)
        if (item->mCurUid == uid)
            return item.Get();
    return nullptr;
}

// Keeps one lit item per row: after horse 7, a tap on horse 9 puts out the light of 7 and
// remembers 9. A second tap on 9 leaves its light alone. The large card is filled for the player's
// side alone.
void TolvaneSaiMaZunBeiDialog::ChooseCallBack(std::int64_t uid, bool isEnemy) {
    std::int64_t& last = isEnemy ? mEnemyWarHorseUID : mMyOnWarHorseUID;
    if (last != uid)
        if (TolvaneSaiMaUISmallItem* before = ItemOf(last, isEnemy))
            before->SetLightState(false);
    last = uid;
    if (!isEnemy)
        if (const HorsePtr pick = FindHorse(Match().mTolvaneMyHorses, uid))
            mMyChooseItem->Init(pick, mFieldId, true);
}

void TolvaneSaiMaZunBeiDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "StartGame") {
        StartRound();
    } else if (name == "ChangeField") {
        DialogManager::CreateDialog(
            Constant::ChangeFieldDialog,
            {{"callBack", std::function<void(int)>(WhileAlive([this](int id) { RefreshField(id); }))}});
    } else if (name == "Close") {
        DialogManager::AddPopDialog("比赛准备中是否进行退出?", WhileAlive([this] { CloseMatch(); }), [] {});
    }
}

void TolvaneSaiMaZunBeiDialog::StartRound() {
    TolvaneMatch& match = Match();
    // The round's animation runs before the round opens, so the screen asks first what the match would say.
    if (const Verdict verdict = match.CanStartTolvaneRound(mMyOnWarHorseUID); !verdict.IsDone())
        return DialogManager::AddTipDialog(verdict.tip);
    // Asked before the enemy answers the pick, which may change the map.
    const bool isOnFirstMap = match.mTolvaneMySelectMapID == match.mInitTolvaneMapID;
    // The callback writes to this local by reference, so it must run before StartTolvaneRound
    // returns. A round that was not started leaves it false and the screen stays as it is.
    bool isStarted = false;
    match.StartTolvaneRound(mMyOnWarHorseUID, [&isStarted](int code) { isStarted = code == ResultCode::kDone; });
    if (!isStarted)
        return;
    // Up for the whole of the animation, and taken down just before the race opens.
    mMaskObj->SetActive(true);
    // A round on the drawn map closes at once. On another map the change plays first, and the
    // closing waits the 1.44 seconds that it lasts.
    if (isOnFirstMap) {
        PlayCloseAnim();
    } else {
        mSkeletongG->GetNode().SetActive(true);
        mSkeletongG->Play("bian");
        StartSchedulerOnce(
            [this] {
                mSkeletongG->GetNode().SetActive(false);
                PlayCloseAnim();
            },
            kChangeSeconds);
    }
}

// Takes 0.4 seconds: 0.15 for the cards, 0.1 of pause and 0.15 for the fading groups.
void TolvaneSaiMaZunBeiDialog::PlayCloseAnim() {
    for (const auto* row : {&mEnemyHorseItems, &mMyHorseItems})
        for (const Ref<TolvaneSaiMaUISmallItem>& item : *row)
            item->HideMsg();
    const Sequence close(*this);
    close.Append(TweenMoveX(*mMyCardTran, mMyCardStart->Position().x, kSlideSeconds).SetEase(Ease::Linear));
    close.Join(TweenMoveX(*mEnemyCardTran, mEnemyCardStart->Position().x, kSlideSeconds).SetEase(Ease::Linear));
    close.AppendInterval(kPauseSeconds);
    for (size_t i = 0; i < mFadingGroups.size(); ++i) {
        const Tween fade = TweenFade(*mFadingGroups[i], 0, kSlideSeconds).SetEase(Ease::Linear);
        // The first fade opens a new step and the others join it, so all groups fade at the same
        // time.
        i == 0 ? close.Append(fade) : close.Join(fade);
    }
    close.AppendCallback([this] {
        mMaskObj->SetActive(false);
        // Input is switched off here and on again in OpenAnim. The two must stay paired, or the
        // groups would remain dead in the next round.
        for (const Ref<Group>& group : mFadingGroups)
            group->SetTakesInput(false);
        gamingDialog->Init();
    });
}

void TolvaneSaiMaZunBeiDialog::OpenAnim() {
    // The new round's horses, field and score are filled in before the cards slide back into view.
    Init();
    const Sequence open(*this);
    open.Append(TweenMoveX(*mMyCardTran, mMyCardEnd->Position().x, kSlideSeconds).SetEase(Ease::Linear));
    open.Join(TweenMoveX(*mEnemyCardTran, mEnemyCardEnd->Position().x, kSlideSeconds).SetEase(Ease::Linear));
    open.AppendInterval(kPauseSeconds);
    for (size_t i = 0; i < mFadingGroups.size(); ++i) {
        mFadingGroups[i]->SetTakesInput(true);
        const Tween fade = TweenFade(*mFadingGroups[i], 1, kSlideSeconds).SetEase(Ease::Linear);
        i == 0 ? open.Append(fade) : open.Join(fade);
    }
}

// The match is left first and the dialog closed after it. The racing and result dialogs call this
// too, so both steps belong together here.
void TolvaneSaiMaZunBeiDialog::CloseMatch() {
    TolvaneMatch::LeaveTolvane();
    Close();
}

REGISTER_CLASS(TolvaneSaiMaZunBeiDialog)

} // namespace paddock
