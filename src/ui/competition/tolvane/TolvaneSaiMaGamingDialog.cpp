/*
 * Plays one round as a race between two horses, then hands over to the next round or to the result
 * screen. Init takes the last entry of the match's round results, starts mRace from both horses'
 * aptitudes and runs the opening, whose end sets mIsStart. FrameTick then steps the race until it
 * is over, and Decide shows the outcome. The result is stored when the player taps ExitBtn, and
 * the answer leads to EndMatch or to CloseAnim, which returns to the preparation screen. The same
 * dialog serves every round, so Init resets its flags.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/ScenePause.h"
#include "framework/dialogs/DialogManager.h"
#include "model/tolvane/Tolvane.h"
#include "model/tolvane/TolvaneMatch.h"
#include "ui/competition/tolvane/Cards.h"
#include "ui/competition/tolvane/Fields.h"
#include "ui/competition/tolvane/Match.h"

namespace paddock {

namespace {

constexpr float kInSeconds = 0.2f;
constexpr float kOutSeconds = 0.15f;

TolvaneMatch& Match() {
    return TolvaneMatch::Current();
}

// Returns null after logging when the team has no horse with this id, so callers must test the
// result.
HorsePtr FindHorse(const std::vector<HorsePtr>& team, std::int64_t uid) {
    const auto horse = std::ranges::find(team, uid, &HorseBaseInfo::UID);
    if (horse == team.end()) {
        Log::Error("当前5匹马中不存在{}", uid);
        return nullptr;
    }
    return *horse;
}

} // namespace

void TolvaneSaiMaGamingDialog::Wake() {
    mAllTimer = GameFunction::GetTolvaneRoundTime();
}

// Called from the Start of the preparation screen, before a round is played. Both dialogs are
// hidden here and come back later: this one through Init, the result screen at the end of
// EndMatch.
void TolvaneSaiMaGamingDialog::SetHost(const Ref<TolvaneSaiMaZunBeiDialog>& host, const Ref<TolvaneOverDialog>& over) {
    mTolvaneSaiMaZunBie = host;
    overDialog = over;
    mDownCanvas->SetTakesInput(false);
    overDialog->GetNode().SetActive(false);
    GetNode().SetActive(false);
}

void TolvaneSaiMaGamingDialog::Init() {
    GetNode().SetActive(true);
    // Cleared before the early returns below, so that a round with a missing field or horse leaves
    // mIsStart false and FrameTick does not step a race that was not set up.
    mIsStart = isGameOver = mIsStored = false;
    mDownCanvas->SetTakesInput(true);
    mRankOverBgObj->SetActive(false);
    mHuaXSkeleG->GetNode().SetActive(false);
    // The full width of the bar, which ShowMarkers multiplies by each horse's share.
    mWidth = mBarRect->Size().x;

    const TolvaneMatch& match = Match();
    const Static_TolvaneMap_t* field = FieldRow(match.mTolvaneMySelectMapID);
    if (!field || match.mTolvaneRoundResults.empty())
        return;
    // The preparation screen opened this round in the match before calling Init, so the last entry
    // is the one to play.
    const TolvaneMatch::TolvaneBattleInfo& round = match.mTolvaneRoundResults.back();
    mIndexCountTxt->SetText(fmt::format("第{}回合", round.roundIndex));
    const HorsePtr mine = FindHorse(match.mTolvaneMyHorses, round.myHorseUID);
    const HorsePtr theirs = FindHorse(match.mTolvaneEnemyHorses, round.enemyHorseUID);
    if (!mine || !theirs)
        return;
    mMyChooseHorseItem->Init(mine, field->ID, true);
    mEnemyHorseItem->InitEnemyHorse(theirs, field->ID);

    // Both base values must be set before BeginRoundRace, which takes them as arguments.
    SetHorseZhizhi(mine, field->FlairType, false);
    SetHorseZhizhi(theirs, field->FlairType, true);
    Match().BeginRoundRace(mRace, mAllTimer, mMyBaseZhiZhiCount, mEnemyBaseZhizhiCount);
    mMyHorseSpeedIntervals = mRace.Mine().paces;
    mEnemySpeedIntervals = mRace.Theirs().paces;
    mMaxZhizhiCount = mRace.Full();
    // ShowMarkers draws from the members that ReadRace copies, so the two go in this order, here
    // and in FrameTick.
    ReadRace();
    ShowMarkers();
    OpenDialogAnim();
}

int TolvaneSaiMaGamingDialog::GetSpeedIndex(float time) const {
    return mRace.FifthOf(time);
}

void TolvaneSaiMaGamingDialog::SetHorseZhizhi(const HorsePtr& horse, int attributeType, bool isEnemy) {
    (isEnemy ? mEnemyBaseZhizhiCount : mMyBaseZhiZhiCount) = AptitudeOn(attributeType, horse);
}

// Puts everything in its starting place, then slides the cards in and fades the bar and the lower
// panel in together over 0.2 seconds. The race clock stands still until the closing callback sets
// mIsStart.
void TolvaneSaiMaGamingDialog::OpenDialogAnim() {
    mGamingObj->SetActive(true);
    mRoundOverObj->SetActive(false);
    mCaiDaiSkeleG->GetNode().SetActive(false);
    mMyCardTran->SetPosition(mMyCardStart->Position());
    mEnemyCardTran->SetPosition(mEnemyCardStart->Position());
    mBarGroup->SetAlpha(0);
    mDownCanvas->SetAlpha(0);
    mScoreGroup->SetAlpha(0);
    mMaskObj->SetActive(true);
    mSpecialBgObj->SetActive(true);
    mSkeleG->GetNode().SetActive(true);
    mSkeleG->Play("kaishi");

    const Sequence open(*this);
    open.Append(TweenMoveX(*mMyCardTran, mMyCardEnd->Position().x, kInSeconds).SetEase(Ease::Linear));
    open.Join(TweenMoveX(*mEnemyCardTran, mEnemyCardEnd->Position().x, kInSeconds).SetEase(Ease::Linear));
    open.Join(TweenFade(*mBarGroup, 1, kInSeconds).SetEase(Ease::Linear));
    open.Join(TweenFade(*mDownCanvas, 1, kInSeconds).SetEase(Ease::Linear));
    open.AppendCallback([this] {
        mSkeleG->Play("bisai", true);
        mIsStart = true;
    });
}

// A frame counts towards the race when the opening is over, the scene is not paused and the round
// is undecided. Skipped frames add no time to the race.
void TolvaneSaiMaGamingDialog::FrameTick() {
    BaseDialog::FrameTick();
    mIsPause = ScenePause::IsHeld();
    if (!mIsStart || mIsPause || isGameOver)
        return;
    // A true result ends the race. Decide sets isGameOver, so the check above keeps later frames
    // from deciding the round again.
    if (mRace.Step(DeltaTime()))
        return Decide();
    ReadRace();
    ShowMarkers();
}

void TolvaneSaiMaGamingDialog::ReadRace() {
    mCurTimer = mRace.Elapsed();
    mMyCurZhizhi = mRace.Mine().progress;
    mEnemyCurZhizhi = mRace.Theirs().progress;
    mMySliderValue = mRace.Mine().share;
    mEnemySliderValue = mRace.Theirs().share;
}

// With a bar 400 wide and shares of 0.25 and 0.4, the markers stand at 100 and 160 and the fill
// follows the leader at 0.4.
void TolvaneSaiMaGamingDialog::ShowMarkers() {
    mMyZhizhiTxt->SetNumber(mRace.Shown(mRace.Mine()));
    mEnemyZhizhiTxt->SetNumber(mRace.Shown(mRace.Theirs()));
    mMySignRect->SetOffset({mMySliderValue * mWidth, mMySignRect->Offset().y});
    mEnemySignRect->SetOffset({mEnemySliderValue * mWidth, mEnemySignRect->Offset().y});
    mFillImg->SetFillAmount(std::max(mMySliderValue, mEnemySliderValue));
}

// Fixes the outcome and shows it, but does not end the round in the match; that waits for ExitBtn.
void TolvaneSaiMaGamingDialog::Decide() {
    mIsWin = Match().IsRoundRaceWon(mRace);
    Match().NoteRoundOutcome(mIsWin);
    mIsWinImg->SetSprite(mIsWin ? mWonWord : mLostWord);
    mIsWinImg->SetNativeSize();
    mSkeleG->Play("jieshu");
    // Puts up the match's own score as it stands; PlayDecision replaces it once the score group
    // has faded in.
    ShowScore();

    const TolvaneMatch& match = Match();
    const Static_TolvaneMap_t* field = FieldRow(match.mTolvaneMySelectMapID);
    const HorsePtr theirs = FindHorse(match.mTolvaneEnemyHorses, match.mTolvaneRoundResults.back().enemyHorseUID);
    // The opponent's card was set up through InitEnemyHorse for the race; now that the round is
    // decided it is filled through the same Init as the player's card.
    if (field && theirs)
        mEnemyHorseItem->Init(theirs, field->ID, true);
    mGamingObj->SetActive(false);
    mRoundOverObj->SetActive(true);
    mRoundOverTitle->SetScale(0);
    mScoreGroup->SetAlpha(0);
    mDownCanvas->SetTakesInput(false);
    isGameOver = true;
    PlayDecision();
}

// Three steps of 0.2 seconds follow each other: the bar and lower panel fade out, the title grows,
// the score fades in. The new score and the effects therefore appear 0.6 seconds after the
// decision.
void TolvaneSaiMaGamingDialog::PlayDecision() {
    const Sequence decided(*this);
    decided.Append(TweenFade(*mBarGroup, 0, kInSeconds).SetEase(Ease::Linear));
    decided.Join(TweenFade(*mDownCanvas, 0, kInSeconds).SetEase(Ease::Linear));
    decided.Append(TweenScale(*mRoundOverTitle, 1, kInSeconds).SetEase(Ease::OutBack));
    decided.Append(TweenFade(*mScoreGroup, 1, kInSeconds));
    decided.AppendCallback([this] {
        // The decided round counts only now, so that the score changes before the player's eyes.
        const TolvaneMatch::Score score = Match().GetTolvaneScoreWith(mIsWin);
        mScoreTxt->SetText(fmt::format("{}:{}", score.mine, score.theirs));
        mRankOverBgObj->SetActive(true);
        if (mIsWin) {
            mCaiDaiSkeleG->GetNode().SetActive(true);
            mCaiDaiSkeleG->Play("animation");
        }
        // The effect is placed on the end position of the losing card, where the opening left it.
        const Ref<Node> loser = mIsWin ? mEnemyCardEnd : mMyCardEnd;
        mHuaXSkeleG->GetNode().SetPosition(loser->Position());
        mHuaXSkeleG->GetNode().SetActive(true);
        mHuaXSkeleG->Play("animation");
    });
}

void TolvaneSaiMaGamingDialog::ShowScore() {
    mScoreTxt->SetText(fmt::format("{}:{}", Match().GetTolvaneMyWinTimes(), Match().GetTolvaneEnemyWinTimes()));
}

// One button with two meanings: during the race it asks whether to leave the match, and after the
// decision it stores the round and moves on.
void TolvaneSaiMaGamingDialog::ExitBtn() {
    if (!isGameOver) {
        // The round waits while the box asks.
        DialogManager::AddPopDialog("正在比赛中是否确定退出?", WhileAlive([this] {
                                        // The round left is not run on behind the closing screens.
                                        mIsStart = false;
                                        mTolvaneSaiMaZunBie->CloseMatch();
                                    }),
                                    [] {});
        return;
    }
    // A second tap while the panel leaves must not store the round twice.
    if (std::exchange(mIsStored, true))
        return;
    mRankOverBgObj->SetActive(false);
    // Here kDone means that the match is over and the result screen follows. Another code closes
    // this screen and brings the preparation screen back for a further round.
    Match().EndTolvaneRound(mIsWin, [this](int code) {
        mSkeleG->GetNode().SetActive(false);
        mHuaXSkeleG->GetNode().SetActive(false);
        mCaiDaiSkeleG->GetNode().SetActive(false);
        code == ResultCode::kDone ? EndMatch() : CloseAnim();
    });
}

// The win needs strictly more rounds, so a level score such as 1:1 is shown as a loss. The result
// screen is filled at once but switched on after the cards have left.
void TolvaneSaiMaGamingDialog::EndMatch() {
    const TolvaneMatch& match = Match();
    overDialog->Init(match.GetTolvaneMyWinTimes() > match.GetTolvaneEnemyWinTimes());
    const Sequence end(*this);
    end.Append(TweenMoveX(*mMyCardTran, mMyCardStart->Position().x, kInSeconds).SetEase(Ease::Linear));
    end.Join(TweenMoveX(*mEnemyCardTran, mEnemyCardStart->Position().x, kInSeconds).SetEase(Ease::Linear));
    end.Join(TweenFade(*mScoreGroup, 0, kInSeconds).SetEase(Ease::Linear));
    end.AppendCallback([this] {
        GetNode().SetActive(false);
        overDialog->GetNode().SetActive(true);
    });
}

// Takes 0.45 seconds: the title shrinks, the score fades, then the cards and the bar leave
// together. The node is switched off before OpenAnim fills the preparation screen, whose next
// start calls Init here again.
void TolvaneSaiMaGamingDialog::CloseAnim() {
    mRankOverBgObj->SetActive(false);
    const Sequence close(*this);
    close.Append(TweenScale(*mRoundOverTitle, 0, kOutSeconds).SetEase(Ease::OutBack));
    close.Append(TweenFade(*mScoreGroup, 0, kOutSeconds));
    close.Append(TweenMoveX(*mMyCardTran, mMyCardStart->Position().x, kOutSeconds).SetEase(Ease::Linear));
    close.Join(TweenMoveX(*mEnemyCardTran, mEnemyCardStart->Position().x, kOutSeconds).SetEase(Ease::Linear));
    close.Join(TweenFade(*mBarGroup, 0, kOutSeconds).SetEase(Ease::Linear));
    close.AppendCallback([this] {
        mSpecialBgObj->SetActive(false);
        mMaskObj->SetActive(false);
        GetNode().SetActive(false);
        mTolvaneSaiMaZunBie->OpenAnim();
    });
}

REGISTER_CLASS(TolvaneSaiMaGamingDialog)

} // namespace paddock
