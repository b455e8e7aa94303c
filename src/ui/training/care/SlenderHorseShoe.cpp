/*
 * Runs the step as a loop between the tool and a helper on the knife. A press switches on the
 * current piece's collider and drops the knife, and the helper reports the name of what the knife
 * enters. The tool checks that name, lets the piece fall and carries the knife to the next
 * position. The current index moves on only when the knife has arrived, so press, touch and fall
 * all speak of the same piece.
 */
#include <map>

#include "engine/animation/Tween.h"
#include "engine/physics/TriggerBox.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"
#include "framework/audio/AudioManager.h"
#include "ui/training/care/CareTool.h"

namespace paddock {

/// Cuts the old shoe away piece by piece: each press drives the knife down through the next piece, which falls off
/// when the knife touches it.
class SlenderHorseShoe final : public CareTool, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override;
    /// The knife has touched a piece.
    void Touched(const std::string& piece);

    int Cut() const { return mSelectBookIndex; }

private:
    static constexpr float kKnifeDrop = 800;
    static constexpr float kPieceDrop = 500;

    MaintainType OwnStep() const override { return MaintainType::SlenderHorseShoe; }
    void OnExcute() override;
    void Fallen(int piece);
    void EnableColliders(int only) const;

    std::vector<Ref<Node>> mBookCtrls;
    std::vector<Ref<TriggerBox>> mBoxCollider2Ds;
    Ref<Node> mKnifeTran;
    std::vector<Ref<Node>> mKnifePosTrans;
    Ref<Node> mLightCenterPosTran, mAllObj;
    // Stays -1 until OnExcute, so a press before the step starts does nothing.
    int mSelectBookIndex = -1;
    // Pieces already cut, by node name. The names must differ, since a second piece with a used
    // name would be passed over.
    std::map<std::string, bool> isPlayDic;

    DESCRIBE(SlenderHorseShoe, CareTool, mBookCtrls, mBoxCollider2Ds, mKnifeTran, mKnifePosTrans, mLightCenterPosTran,
             mAllObj)
};

/// Sits on the knife and passes on what it touches.
class SlenderHorseShoeHelp final : public Component {
    void Start() override {
        GetNode().Get<TriggerBox>()->entered.Connect(*this, [this](TriggerBox& other) {
            if (horseShoe)
                horseShoe->Touched(other.GetNode().Name());
        });
    }

    Ref<SlenderHorseShoe> horseShoe;

    DESCRIBE(SlenderHorseShoeHelp, Component, horseShoe)
};

REGISTER_CLASS(SlenderHorseShoe)
REGISTER_CLASS(SlenderHorseShoeHelp)

void SlenderHorseShoe::OnExcute() {
    ShowToolObjects(true);
    GetNode().SetActive(true);
    mSelectBookIndex = 0;
    if (!mKnifePosTrans.empty())
        mKnifeTran->SetPosition(mKnifePosTrans.front()->Position());
    DecideBar();
    PointAt(mLightCenterPosTran->Position());
    // No index equals -1, so all the colliders go off until a press enables one.
    EnableColliders(-1);
}

void SlenderHorseShoe::EnableColliders(int only) const {
    for (int i = 0; i < static_cast<int>(mBoxCollider2Ds.size()); ++i)
        mBoxCollider2Ds[static_cast<size_t>(i)]->SetEnabled(i == only);
}

void SlenderHorseShoe::OnPointerDown(const PointerEvent&) {
    if (mSelectBookIndex < 0 || mSelectBookIndex >= static_cast<int>(mBookCtrls.size()) || !BeginAction())
        return;
    if (mSelectBookIndex < static_cast<int>(mBoxCollider2Ds.size()))
        EnableColliders(mSelectBookIndex);
    Node& knife = *mKnifeTran;
    TweenMoveY(knife, knife.Position().y - kKnifeDrop, 0.4f).OwnedBy(*this);
}

void SlenderHorseShoe::Touched(const std::string& piece) {
    // One drop may touch several things. Only the piece whose turn it is gets through, and only
    // once, so a repeated touch can't start a second fall.
    const int index = mSelectBookIndex;
    if (!IsStepRunning() || index < 0 || index >= static_cast<int>(mBookCtrls.size()) ||
        mBookCtrls[static_cast<size_t>(index)]->Name() != piece || isPlayDic.contains(piece))
        return;
    if (index < static_cast<int>(mBoxCollider2Ds.size()))
        mBoxCollider2Ds[static_cast<size_t>(index)]->SetEnabled(false);
    AudioManager::PlaySound("Sound/baoyang_xiaomati.mp3");
    isPlayDic[piece] = true;
    Node& fallen = *mBookCtrls[static_cast<size_t>(index)];
    // The index is copied into the callback. The piece waits 0.1 s and falls for 0.2 s, so Fallen
    // runs 0.3 s after the touch.
    Sequence(*this)
        .AppendInterval(0.1f)
        .Append(TweenMoveY(fallen, fallen.Position().y - kPieceDrop, 0.2f))
        .AppendCallback([this, index] { Fallen(index); });
}

void SlenderHorseShoe::Fallen(int piece) {
    AddMood();
    mBookCtrls[static_cast<size_t>(piece)]->SetActive(false);
    const auto next = static_cast<size_t>(piece + 1);
    // Going on takes both another piece and a knife position for it. With four of each, next is 3
    // after piece 2 and the knife moves; after piece 3 it is 4 and the step closes.
    if (next < mBookCtrls.size() && next < mKnifePosTrans.size()) {
        Sequence(*this)
            .Append(TweenMove(*mKnifeTran, mKnifePosTrans[next]->Position(), 0.2f).SetEase(Ease::Linear))
            .AppendCallback([this] {
                // Counted up before Ready, so the next press already aims at the new piece.
                ++mSelectBookIndex;
                Ready();
                PointAt(mLightCenterPosTran->Position());
            });
        return;
    }
    mAllObj->SetActive(false);
    Complete();
    GetNode().SetActive(false);
}

} // namespace paddock
