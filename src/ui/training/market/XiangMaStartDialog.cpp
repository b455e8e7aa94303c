/*
 * Builds one cell for each course when the page opens, grows the cells into view, and turns a tap
 * on one into a request to enter that course's deal room. Only when the request is granted does
 * the room's dialog open, with the course ID and the room's data taken from the player's model. A
 * tutorial event may come first and choose the batch that the next request asks for.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/market/Market.h"
#include "model/market/MarketVisit.h"
#include "model/player/Unlocks.h"
#include "ui/training/market/RaceCourseItem.h"

namespace paddock {

/// The hub's market page: the list of courses, each of which leads into its deal room.
class XiangMaStartDialog final : public BaseDialog {
public:
    void CloseBtnClick() { Close(); }
    void StartGuideEvent(std::string_view event);

private:
    static constexpr float kOpeningDelay = 0.3f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kGrowGap = 0.04f;

    void Start() override;
    void GrowCells();
    void ItemClickEvent(const std::string& courseID);

    Ref<RaceCourseItem> mRaceCourseItem;
    Ref<Node> mRaceCourseParentTran;

    std::vector<Ref<Node>> mTempObjTran;
    /// Which of the tutorial's two batches the next room is stocked with; 0 for an ordinary one.
    int mGuidexIndex = 0;

    DESCRIBE(XiangMaStartDialog, BaseDialog, mRaceCourseItem, mRaceCourseParentTran, CloseBtnClick, StartGuideEvent)
};

void XiangMaStartDialog::Start() {
    for (const Static_Racecourse_t* course : StaticDataInterface::RaceCourse.GetAllData()) {
        const Ref<RaceCourseItem> cell = Instantiate(*mRaceCourseItem, mRaceCourseParentTran);
        Node& node = cell->GetNode();
        node.SetName("Course" + course->ID);
        // Scale 0 keeps the cell out of sight, though active, until GrowCells animates it.
        node.SetScale(0);
        node.SetActive(true);
        cell->Init(course->ID, [this](const std::string& courseID) { ItemClickEvent(courseID); });
        mTempObjTran.push_back(&node);
    }
    StartSchedulerOnce([this] { GrowCells(); }, kOpeningDelay);
}

// Cells start 0.04 s apart in the order Start made them: the third waits 0.08 s and reaches full
// size at 0.28 s.
void XiangMaStartDialog::GrowCells() {
    float delay = 0;
    for (const Ref<Node>& cell : mTempObjTran) {
        TweenScale(*cell, 1, kGrowSeconds).SetEase(Ease::OutBack).SetDelay(delay);
        delay += kGrowGap;
    }
}

void XiangMaStartDialog::StartGuideEvent(std::string_view event) {
    if (event == "firstGuide")
        mGuidexIndex = 1;
    else if (event == "secondGuide")
        mGuidexIndex = 2;
}

void XiangMaStartDialog::ItemClickEvent(const std::string& courseID) {
    if (MarketVisit::Current().CheckIsDealingHorse())
        return;
    ApiHelper::EntryDealHouse(courseID, mGuidexIndex, [this, courseID](int code) {
        // A refused request returns before the reset below, so the next tap still asks for the
        // tutorial's batch. After a granted one the index is 0 again and later rooms are ordinary.
        if (code != ResultCode::kDone)
            return;
        DialogManager::CreateDialog(
            Constant::XiangMaChooseDialog,
            {{"horseRoomId", courseID}, {"horse", UserModel::Instance().mDealRoomInfos.At(courseID)}});
        mGuidexIndex = 0;
    });
}

REGISTER_CLASS(XiangMaStartDialog)

} // namespace paddock
