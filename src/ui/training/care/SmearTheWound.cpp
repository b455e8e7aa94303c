/*
 * Treats the drawn wounds one after another. Registering hides all the wounds, then draws some and
 * shows those. A tap sends the applicator through a short dab, whose end brings in the treated
 * look, lets the next tap in and sets off for the next wound. One sequence handle carries both the
 * dab and the travel, so a new tap replaces whatever the applicator was doing. After the last
 * wound the drawn indices go to the pattern views and the step closes.
 */
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "model/care/HoofCareVisit.h"
#include "ui/training/care/CareTool.h"
#include "ui/training/care/NailPattern.h"

namespace paddock {

/// Dabs ointment on one to three wounds, drawn when the treatment starts. A dabbed wound reddens, and its treated
/// look fades in while the applicator moves on.
class SmearTheWound final : public CareTool {
public:
    void ButtonClick() {
        if (mIndex >= static_cast<int>(mChooseIndexs.size()) || !BeginAction())
            return;
        const int wound = mChooseIndexs[static_cast<size_t>(mIndex)];
        const Vec3 at = WoundAt(mIndex);
        // Dabbed calls Ready before the 0.2 s travel to this wound, so a tap can arrive on the
        // way. Without the kill, travel and dab would both steer the applicator.
        mSequeue.Kill();
        // Three strokes of 0.15 s, 0.45 s in all. Around a wound at (100, 200) they go to (130,
        // 245), (70, 155) and (130, 245).
        mSequeue = Sequence(*this)
                       .Append(TweenMove(*mSign_DrugTran, at + kDab, kDabSeconds))
                       .Append(TweenMove(*mSign_DrugTran, at - kDab, kDabSeconds))
                       .Append(TweenMove(*mSign_DrugTran, at + kDab, kDabSeconds))
                       .AppendCallback([this, wound] { Dabbed(wound); });
        // At 0.3 s two of the three strokes are done, so the wound reddens before its treated look
        // appears.
        After(0.3f, [image = mBeforeWoundTrans[static_cast<size_t>(wound)]] { image->SetColor(kSore); });
    }

    const std::vector<int>& Chosen() const { return mChooseIndexs; }

private:
    static constexpr Vec3 kDab{30, 45, 0};
    static constexpr float kDabSeconds = 0.15f;
    // About 170, 98, 98 on a scale to 255.
    static constexpr Color kSore{0.6666667f, 0.38431373f, 0.38431373f, 1};

    MaintainType OwnStep() const override { return MaintainType::SmearTheWound; }

    void OnRegist() override {
        CareTool::OnRegist();
        for (const Ref<Image>& image : mBeforeWoundTrans)
            image->GetNode().SetActive(false);
        for (const Ref<Group>& image : mAfterWoundTrans)
            image->GetNode().SetActive(false);
        // A drawn index is used in both lists, so the shorter one sets the range: with 6 images
        // before and 5 after, the draw runs over 0 to 4.
        const int wounds = static_cast<int>(std::min(mBeforeWoundTrans.size(), mAfterWoundTrans.size()));
        mChooseIndexs = DrawDistinct(HoofCareVisit::Current().DrawActionCount(OwnStep()), wounds);
        for (const int wound : mChooseIndexs)
            mBeforeWoundTrans[static_cast<size_t>(wound)]->GetNode().SetActive(true);
    }

    void OnExcute() override {
        ShowToolObjects(true);
        mIndex = 0;
        mSmearTheWoundHelpObj->SetActive(true);
        DecideBar();
        if (mChooseIndexs.empty())
            return;
        mSign_DrugTran->SetPosition(WoundAt(0));
        PointAt(WoundAt(0));
    }

    Vec3 WoundAt(int index) const {
        // The index is a place in the draw, not a wound's number, and must lie within it. With a
        // draw of {2, 0}, WoundAt(1) is where image 0 stands.
        return mBeforeWoundTrans[static_cast<size_t>(mChooseIndexs[static_cast<size_t>(index)])]->GetNode().Position();
    }

    void Dabbed(int wound) {
        AddMood();
        Group& treated = *mAfterWoundTrans[static_cast<size_t>(wound)];
        treated.GetNode().SetActive(true);
        // The fade starts from the current alpha, so it is cleared first, whatever the scene had
        // set.
        treated.SetAlpha(0);
        TweenFade(treated, 1, 1).OwnedBy(*this);
        Ready();
        ++mIndex;
        if (mIndex < static_cast<int>(mChooseIndexs.size())) {
            const Vec3 next = WoundAt(mIndex);
            mSequeue = Sequence(*this).Append(TweenMove(*mSign_DrugTran, next, 0.2f)).AppendCallback([this, next] {
                PointAt(next);
            });
            return;
        }
        for (const Ref<WoundSitesTemp>& pattern : mWoundSitesTemps)
            pattern->RefreshWounds(mChooseIndexs);
        StopHint();
        mAllObj->SetActive(false);
        mSmearTheWoundHelpObj->SetActive(false);
        Complete();
    }

    void OnDestroy() override { mSequeue.Kill(); }

    std::vector<Ref<Image>> mBeforeWoundTrans;
    std::vector<Ref<Group>> mAfterWoundTrans;
    Ref<Node> mSign_DrugTran;
    std::vector<Ref<WoundSitesTemp>> mWoundSitesTemps;
    Ref<Node> mSmearTheWoundHelpObj, mAllObj;
    std::vector<int> mChooseIndexs;
    int mIndex = 0;
    Sequence mSequeue;

    DESCRIBE(SmearTheWound, CareTool, mBeforeWoundTrans, mAfterWoundTrans, mSign_DrugTran, mWoundSitesTemps,
             mSmearTheWoundHelpObj, mAllObj, ButtonClick)
};

REGISTER_CLASS(SmearTheWound)

} // namespace paddock
