/*
 * Runs the timing bar: a cursor travels back and forth across it, and GetIndex turns the cursor's
 * place into a score of 3, 2 or 1. ResetWeightAndSpeed draws a speed and zone widths for a step,
 * after which InitData must work out the bounds again. The label animations and LightCenter's
 * pulsing hand are separate aids for the player.
 */
#include "ui/training/care/QteCtr.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "model/care/HoofCareVisit.h"
#include "ui/training/care/CareSession.h"

namespace paddock {

namespace {

constexpr float kLabelSeconds = 0.6f;

/// A zone's bounds: its width less half its margin's on either side, about its middle.
std::pair<float, float> Bounds(const Node& zone, const Ref<Node>& margin) {
    // A zone 200 wide at x 50 with a margin 20 wide has a half of 100 - 10 = 90 and runs from -40
    // to 140. A missing margin counts as 0.
    const float half = zone.Size().x * 0.5f - std::abs((margin ? margin->Size().x : 0) * 0.5f);
    const float x = zone.LocalPosition().x;
    return {x - half, x + half};
}

} // namespace

REGISTER_CLASS(QteCtr)
REGISTER_CLASS(LightCenter)

void QteCtr::Wake() {
    Prepare();
}

// The entry points call this too, so the bar works even if it is used before Wake. The sizes are
// recorded once, before SetSize changes them, or later scaling would build on sizes already
// scaled.
void QteCtr::Prepare() {
    if (mIsPrepared)
        return;
    mIsPrepared = true;
    mBadInitScale = mBadTran->Size();
    mCommonInitScale = mCommonTran->Size();
    mGoodInitScale = mGoodTran->Size();
    InitData();
}

void QteCtr::InitData() {
    const auto [left, right] = Bounds(*mBadTran, mBadTranHelp);
    // The cursor's range is centred on 0, whatever the bad zone's own position: bounds of -70 and
    // 130 about 30 give -100 to 100.
    mMaxRightBord = right - mBadTran->LocalPosition().x;
    mMaxLeftBord = -mMaxRightBord;
    vector = mSignCurorTran->LocalPosition();
    std::tie(mGoodLeftBord, mGoodRightBord) = Bounds(*mGoodTran, mGoodTranHelp);
    std::tie(mCommonLeftBord, mCommonRightBord) = Bounds(*mCommonTran, mCommonTranHelp);
    std::tie(mBadLeftBord, mBadRightBord) = std::pair{left, right};
}

void QteCtr::SetShowQte(bool show) {
    Prepare();
    GetNode().SetActive(show);
    if (show)
        ResetPos();
}

void QteCtr::ResetPos() {
    Prepare();
    mSignCurorTran->SetLocalPosition({mMaxLeftBord, 0, 0});
    vector = mSignCurorTran->LocalPosition();
}

void QteCtr::ResetWeightAndSpeed(MaintainType maintainType) {
    Prepare();
    const std::optional<CareBarTuning> tuning = HoofCareVisit::DrawBarTuning(maintainType);
    if (!tuning)
        return;
    mMoveSpeed = tuning->speed;
    // The bounds are derived from the sizes, so the sizes come first.
    SetSize({1, tuning->commonZone, tuning->goodZone});
    InitData();
}

void QteCtr::SetSize(const std::vector<float>& sizes) {
    // Three entries are expected, though the first is not applied: the bad zone keeps its size.
    if (sizes.size() < 3)
        return;
    mCommonTran->SetSize({sizes[1] * mCommonInitScale.x, mCommonInitScale.y});
    mGoodTran->SetSize({sizes[2] * mGoodInitScale.x, mGoodInitScale.y});
}

void QteCtr::Update() {
    // Clamping lands exactly on the border, which is why the test against 0 below works. At x 90
    // with speed 300, a frame of 0.1 seconds and a border of 100, the cursor stops at 100 and the
    // speed becomes -300.
    const float x = std::clamp(vector.x + mMoveSpeed * DeltaTime(), mMaxLeftBord, mMaxRightBord);
    vector.x = x;
    mSignCurorTran->SetLocalPosition(vector);
    if (x - mMaxLeftBord == 0 || x - mMaxRightBord == 0)
        mMoveSpeed = -mMoveSpeed;
}

float QteCtr::CursorX() const {
    return mSignCurorTran->LocalPosition().x;
}

// The good zone is tested first, so it wins where the zones overlap. A cursor exactly on a bound
// counts as outside.
int QteCtr::GetIndex(bool isShowQte) {
    if (!isShowQte)
        return 1;
    Prepare();
    const float x = CursorX();
    if (mGoodLeftBord < x && x < mGoodRightBord)
        return 3;
    if (mCommonLeftBord < x && x < mCommonRightBord)
        return 2;
    return 1;
}

void QteCtr::QtePerfaceAnim(int judgement) {
    constexpr std::string_view kWords[] = {"shiwu", "yiban", "wanmei"};
    const std::string_view clip = judgement >= 1 && judgement <= 3 ? kWords[judgement - 1] : "";
    Ref<Animator> word = mSkeletonQtePerfact;
    // The callback holds the word itself and not the bar, and checks that it is still there.
    PlayClip(word, clip, [word] {
        if (word)
            word->GetNode().SetActive(false);
    });
}

void QteCtr::QteProficiencyAnim(int addScore) {
    Node& label = *mQteProficiencyTran;
    label.SetActive(true);
    label.SetPosition(mQteProficiencyStartTran->Position());
    mQteProficiencyTxt->SetText("+" + std::to_string(addScore));
    // There is one label, so a new score takes it over from a flight still under way.
    mSequeue1.Kill();
    mSequeue1 =
        TweenMove(label, mQteProficiencyEndTran->Position(), kLabelSeconds).OnComplete([ref = Ref<Node>(&label)] {
            if (ref)
                ref->SetActive(false);
        });
}

void LightCenter::SetPosition(Vec3 worldPosition) {
    GetNode().SetPosition({worldPosition.x, worldPosition.y, 0});
}

void LightCenter::PlayTweenAnim() {
    GetNode().SetActive(true);
    sequence.Kill();
    sequence = Sequence(*this)
                   .Append(TweenScale(*mHandTran, mMinScale, mToMinDuration))
                   .Append(TweenScale(*mHandTran, mMaxScale, mToMaxDuration));
    sequence.SetLoops(Tween::kForever);
}

void LightCenter::StopTweenAnim() {
    sequence.Kill();
    // The pulse may stop at any size, so the hand is put back to its largest for the next showing.
    mHandTran->SetScale(mMaxScale);
    GetNode().SetActive(false);
}

} // namespace paddock
