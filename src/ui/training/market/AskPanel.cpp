/*
 * Plays a short talk with tweens: AskFirstMove looks up both lines and pops up the question, then
 * Init moves the question aside and brings the answer, the dealer's face and the callback.
 * AskFirstMove has to run first, since it sets the texts, the mark's type and the anchor indexes
 * that Init carries on from. Both put their sequences in mSequences, through which Hide can break
 * off the talk at any point.
 */
#include "ui/training/market/AskPanel.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "model/market/Market.h"

namespace paddock {

namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kReadSeconds = 2;
constexpr float kLeaveSeconds = 0.1f;
// The negative x flips the question's bubble left to right while it keeps its full size.
constexpr Vec3 kMirrored{-1, 1, 1};
constexpr Vec3 kStartled{0.92f, 1.14f, 1};
constexpr float kSettleSeconds = 0.35f;

// A type without a case here gets an empty answer.
std::string AnswerTo(const Static_HorseScar_t& row, ScarType type) {
    switch (type) {
    case ScarType::Light:
        return row.LinesGood;
    case ScarType::Severe:
        return row.LinesBad;
    case ScarType::Talent:
        return row.LinesTalent;
    case ScarType::UpPrice:
        return row.RisePrice;
    }
    return {};
}

// Puts the bubble at its anchor with no size and no opacity, so that the tweens can bring it in
// from nothing.
void PrepareBubble(Node& bubble, Group& group, const Node& anchor) {
    bubble.SetActive(true);
    bubble.SetPosition(anchor.Position());
    bubble.SetScale(0);
    group.SetAlpha(0);
}

Tween Linear(const Tween& tween) {
    return tween.SetEase(Ease::Linear);
}

} // namespace

void AskPanel::AskFirstMove(const std::string& spot, DealHorsePtr horse) {
    // The old talk must stop before the fields change, because its callbacks read mMarkName and
    // mSignIndex only when they run and would report the new spot.
    Hide();
    mMarkName = spot;
    mCurDealhorseInfo = std::move(horse);
    mAskIndex = mAnswerIndex = 0;
    const Static_HorseScar_t* row = StaticDataInterface::HorseScar.GetDataByMod(spot);
    const ScarPtr mark = GameFunction::GetDealHorseAttributeByMode(spot, mCurDealhorseInfo);
    if (!row || !mark)
        return Log::Error("no get dealhorseAttribute in dealhorseInfo");

    mSignIndex = mark->scarType;
    mAskTxt->SetText(row->LinesInquiry);
    mAnswerTxt->SetText(AnswerTo(*row, mSignIndex));
    // Takes anchor 0 and leaves mAskIndex at 1, the place to which Init moves the question. The
    // at() call throws if the anchor is missing.
    PrepareBubble(*mAskObj, *mAskCanvasG, *mAskTrans.at(mAskIndex++));
    mSequences.push_back(Sequence(*this)
                             .Append(Linear(TweenScale(*mAskObj, kMirrored, kPopSeconds)))
                             .Append(Linear(TweenFade(*mAskCanvasG, 1, kPopSeconds))));
}

void AskPanel::Init(AnswerCallback onAnswered) {
    mUpdateAttributeCallBack = std::move(onAnswered);
    PrepareBubble(*mAnswerObj, *mAnswerCanvasG, *mAnswerTrans.at(mAnswerIndex++));
    // Append waits for the step before it, while Join runs alongside. With mAskDuration at 0.3,
    // the face changes at 0.3 s, the callback comes at 0.5 s, the bubbles start to leave at 2.5 s
    // and the talk ends at 2.6 s.
    const Sequence talk = Sequence(*this)
                              .Append(Linear(TweenMove(*mAskObj, mAskTrans.at(mAskIndex)->Position(), mAskDuration)))
                              .AppendCallback([this] { React(mSignIndex); })
                              .Append(Linear(TweenScale(*mAnswerObj, 1, kPopSeconds)))
                              .Join(Linear(TweenFade(*mAnswerCanvasG, 1, kPopSeconds)))
                              .AppendCallback([this] { mUpdateAttributeCallBack(mMarkName, mSignIndex); })
                              .AppendInterval(kReadSeconds)
                              .Append(Linear(TweenFade(*mAnswerCanvasG, 0, kLeaveSeconds)))
                              .Join(Linear(TweenMove(*mAnswerObj, mAnswerTrans.at(0)->Position(), kLeaveSeconds)))
                              .Join(Linear(TweenFade(*mAskCanvasG, 0, kLeaveSeconds)))
                              .Join(Linear(TweenMove(*mAskObj, mAskTrans.at(0)->Position(), kLeaveSeconds)));
    talk.OnComplete([this] { Hide(); });
    mSequences.push_back(talk);
}

void AskPanel::Hide() {
    // The list is emptied before the loop, which walks over its own copy and so isn't disturbed if
    // mSequences changes meanwhile. Hide also runs from the talk's own completion, when that
    // sequence is still listed.
    for (const Sequence& sequence : std::exchange(mSequences, {}))
        sequence.Kill();
    mAskObj->SetActive(false);
    mAnswerObj->SetActive(false);
    mDealerImg->SetOverrideSprite(nullptr);
}

void AskPanel::React(ScarType type) {
    // The type's number is the index, so the faces must follow the enum's order; at() throws if
    // one is missing.
    mDealerImg->SetOverrideSprite(mDealerFaces.at(static_cast<size_t>(type)));
    Node& dealer = mDealerImg->GetNode();
    // An earlier reaction's tween has to end before the scale is set, or it would go on changing
    // it.
    KillTweens(dealer);
    dealer.SetScale(kStartled);
    // OutBack swings a little past the normal size before it settles there.
    TweenScale(dealer, 1, kSettleSeconds).SetEase(Ease::OutBack);
}

REGISTER_CLASS(AskPanel)

} // namespace paddock
