/*
 * Builds one page of the chapter map, opens match panels over it and plays the move to a new
 * chapter. `HandleOpen` fills the shared seats for `mChapterIndex` and finds `newTran` and
 * `oldTran`, so it has to run before `PlayAnim` and `MoveAnim`. A tap on a city reaches
 * `HanldeClick`, which puts a panel in `mMatchTranParent` and hides the map; the panel's callback
 * builds the map again. The tweens are kept in members so that a later step can stop them or see
 * that one is running.
 */
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"
#include "ui/competition/chapter/ChapterBoxReward.h"
#include "ui/competition/chapter/Chapters.h"
#include "ui/competition/chapter/MapPointWeight.h"
#include "ui/competition/chapter/MatchDialog.h"
#include "widgets/Cells.h"

namespace paddock {
namespace {

// On a page turn the pop and the cover start together: the cities grow from 0.15 s to 0.25 s,
// while the cover is opaque until 0.2 s and gone at 0.45 s.
constexpr float kPopDelay = 0.15f;
constexpr float kPopSeconds = 0.1f;
constexpr float kCoverHoldSeconds = 0.2f;
constexpr float kCoverFadeSeconds = 0.25f;
constexpr float kDiveScale = 1.5f;
constexpr float kDiveSeconds = 0.5f;
constexpr float kBannerDelay = 0.3f;
constexpr float kBannerSeconds = 2.5f;
constexpr float kScrollSeconds = 0.25f;

int CurrentChapter() {
    return UserModel::Instance().mChapterID;
}

} // namespace

/// The hub's page of chapter races: a road of cities through four lands, one land a page. It opens on the current
/// chapter's match panel, and after a finished chapter shows the marker moving on.
class ChapterMapDialog final : public BaseDialog {
public:
    void LeftBtnClick() { TurnTo(mChapterIndex - 1); }
    void RightBtnClick() { TurnTo(mChapterIndex + 1); }
    void RoleBtnClick() { HanldeClick(CurrentChapter(), false); }

    /// Opens a chapter's match panel, at once or by diving into the map.
    void HanldeClick(int chapterId, bool isPaly);

    /// Builds the page and shows the map.
    void HandleOpen();

    /// Announces the finished chapter from its city, and then moves on.
    void PlayAnim();
    void MoveAnim();
    void DoMaskAnim();
    void RefreshLeftOrRight();

private:
    void Start() override;
    // `GuideHandCtr` listens for this and stops offering its hand once the map is gone.
    void OnDestroy() override { MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_NOIN_CHAPTER); }

    void TurnTo(int page);
    void ShowLand();
    void AddChapter(const Static_ChapterReward_t& chapter);
    Ref<Node> Seat(const Node& original, int seat, std::string name);
    void FindMarkerSeats();
    // The content moves against the seat: a seat at x 300 gives an offset of -300, and y stays as
    // it was.
    void ScrollTo(const Node& seat) { mContent1Rect->SetOffset({-seat.Offset().x, mContent1Rect->Offset().y}); }
    void ShowMap(bool isShown);

    Ref<Node> mRoleObj;
    Ref<Group> mMaskCanvasG;
    Ref<Node> mLeftBtnObj;
    Ref<Node> mRightBtnObj;
    Ref<Node> mRewardObj;
    Ref<Node> mChapterPointObj;
    Ref<Node> mContent1Rect;
    /// Its children are the seats of the cities and boxes, the same on every page.
    Ref<Node> mPointesRoot1;
    Ref<Group> mThisParent;
    Ref<Node> mPassLvObj;
    Ref<Node> mChapterDialog;
    Ref<Node> mMatchTranParent;
    /// The scenery of each page, and where it goes.
    std::vector<Ref<Node>> mLands;
    Ref<Node> mLandParent;
    std::vector<std::string> mLandNames;
    Ref<Text> mLandNameTxt;

    /// The seats of the current chapter and of the one before it.
    Ref<Node> newTran;
    Ref<Node> oldTran;
    int mChapterIndex = 1;
    Tween mDive;
    Tween mMove;
    Tween mCover;

    DESCRIBE(ChapterMapDialog, BaseDialog, mRoleObj, mMaskCanvasG, mLeftBtnObj, mRightBtnObj, mRewardObj,
             mChapterPointObj, mContent1Rect, mPointesRoot1, mThisParent, mPassLvObj, mChapterDialog, mMatchTranParent,
             mLands, mLandParent, mLandNames, mLandNameTxt, LeftBtnClick, RightBtnClick, RoleBtnClick)
};

REGISTER_CLASS(ChapterMapDialog)

void ChapterMapDialog::Start() {
    // The order matters: `HandleOpen` kills `mMove`, so the announcement is scheduled after it,
    // and it finds the seats that `PlayAnim` scrolls to.
    Listen(Constant::MSG_NOTIFY_PASS_LEVEL, [this] {
        ClearCells(*mMatchTranParent);
        HandleOpen();
        mMove = Sequence(*this).InsertCallback(kBannerDelay, [this] { PlayAnim(); });
    });
    mChapterIndex = Chapters::PageOf(CurrentChapter());
    RefreshLeftOrRight();
    // A player whose current chapter lies on page 1 starts with neither arrow: the left one is
    // already hidden there, and this hides the right one.
    if (mChapterIndex == 1)
        mRightBtnObj->SetActive(false);
    // No city has been made at this point. They appear when `HandleOpen` first runs, from the
    // panel's callback, a page turn or the pass message.
    HanldeClick(CurrentChapter(), false);
}

void ChapterMapDialog::RefreshLeftOrRight() {
    mLeftBtnObj->SetActive(mChapterIndex > 1);
    mRightBtnObj->SetActive(mChapterIndex < Chapters::kPageCount);
}

void ChapterMapDialog::TurnTo(int page) {
    mChapterIndex = std::clamp(page, 1, Chapters::kPageCount);
    RefreshLeftOrRight();
    DoMaskAnim();
    HandleOpen();
}

void ChapterMapDialog::DoMaskAnim() {
    // An earlier fade still running would go on lowering the alpha that is set to 1 here.
    mCover.Kill();
    mMaskCanvasG->SetAlpha(1);
    mCover = TweenFade(*mMaskCanvasG, 0, kCoverFadeSeconds).SetDelay(kCoverHoldSeconds).SetEase(Ease::Linear);
}

void ChapterMapDialog::ShowMap(bool isShown) {
    // Also undoes a dive, which leaves the map at 1.5 times its size and transparent; without the
    // reset the next showing would start that way.
    mDive.Kill();
    mThisParent->GetNode().SetScale(1);
    mThisParent->GetNode().SetActive(isShown);
    mThisParent->SetAlpha(isShown ? 1 : 0);
}

void ChapterMapDialog::HandleOpen() {
    // A move that is still under way belongs to the cities that are about to go.
    mMove.Kill();
    mPassLvObj->SetActive(false);
    // The marker stays hidden unless this page holds the current chapter, whose city shows it
    // again from its own `Init`.
    mRoleObj->SetActive(false);
    ShowMap(true);
    ShowLand();

    for (const Ref<Node>& seat : mPointesRoot1->ChildRefs())
        ClearCells(*seat);
    // Page 2 ends at 50 and so takes the chapters 26 to 50.
    const int pageEnd = mChapterIndex * Chapters::kPerPage;
    for (const Static_ChapterReward_t& chapter : StaticDataInterface::ChapterReward.GetAllData()) {
        if (chapter.ChapterId > pageEnd - Chapters::kPerPage && chapter.ChapterId <= pageEnd)
            AddChapter(chapter);
    }
    FindMarkerSeats();
    ScrollTo(*newTran);
}

void ChapterMapDialog::ShowLand() {
    // Pages count from 1 and the lists from 0: page 4 reads index 3. Both lists need an entry for
    // each page, since `at` throws on a shorter one.
    mLandNameTxt->SetText(mLandNames.at(mChapterIndex - 1));
    ClearCells(*mLandParent);
    Instantiate(*mLands.at(mChapterIndex - 1), mLandParent);
}

void ChapterMapDialog::AddChapter(const Static_ChapterReward_t& chapter) {
    const int id = chapter.ChapterId;
    Seat(*mChapterPointObj, chapter.SeatPoint, fmt::format("City{}", id))
        ->Get<MapPointWeight>()
        ->Init(mChapterIndex, id, mRoleObj, [this](int chapterId, bool isPaly) { HanldeClick(chapterId, isPaly); });
    // 0 means no box beside the city, which then shows its own small one, so the child at index 0
    // cannot serve as a box's seat.
    if (chapter.RewardPoint != 0)
        Seat(*mRewardObj, chapter.RewardPoint, fmt::format("Box{}", id))->Get<ChapterBoxReward>()->Init(id);
}

Ref<Node> ChapterMapDialog::Seat(const Node& original, int seat, std::string name) {
    const Ref<Node> copy = Instantiate(original, &mPointesRoot1->Child(seat));
    copy->SetName(std::move(name));
    copy->SetScale(0);
    TweenScale(*copy, 1, kPopSeconds).SetDelay(kPopDelay).SetEase(Ease::OutBack);
    return copy;
}

void ChapterMapDialog::FindMarkerSeats() {
    const auto seatOf = [this](int chapterID) -> Ref<Node> {
        const Static_ChapterReward_t* row = StaticDataInterface::ChapterReward.GetDataByChapterID(chapterID);
        return row ? &mPointesRoot1->Child(row->SeatPoint) : nullptr;
    };
    newTran = seatOf(CurrentChapter());
    // With no row for the current chapter, the last seat stands in, so `newTran` is not null for
    // `ScrollTo`.
    if (!newTran)
        newTran = &mPointesRoot1->Child(mPointesRoot1->ChildCount() - 1);
    // From the first seat no earlier one is looked up. Both refs then name the same seat, which
    // `PlayAnim` takes as no move to show.
    oldTran = newTran->SiblingIndex() == 0 ? nullptr : seatOf(CurrentChapter() - 1);
    if (!oldTran)
        oldTran = newTran;
}

void ChapterMapDialog::HanldeClick(int chapterId, bool isPaly) {
    // A second tap during the dive would otherwise create another panel and start another dive.
    if (mDive.IsActive())
        return;
    const Ref<MatchDialog> panel = Instantiate(*mChapterDialog, mMatchTranParent)->Get<MatchDialog>();
    panel->InitUI(chapterId, [this] { HandleOpen(); });
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_NOIN_CHAPTER);
    if (!isPaly)
        return ShowMap(false);

    // The map grows and fades over the same half second. Only when both are done is it hidden and
    // does the panel play its opening.
    panel->SetZeroPos();
    mDive = Sequence(*panel)
                .Append(TweenScale(mThisParent->GetNode(), kDiveScale, kDiveSeconds).SetEase(Ease::Linear))
                .Join(TweenFade(*mThisParent, 0, kDiveSeconds).SetEase(Ease::Linear))
                .OnComplete([this, panel] {
                    ShowMap(false);
                    panel->PlayOpenAnim();
                });
}

void ChapterMapDialog::PlayAnim() {
    // `HandleOpen` scrolled to the new city and its `Init` took the marker; both go back to the
    // finished one here. That seat may hold no city on this page, hence the check.
    ScrollTo(*oldTran);
    if (const Ref<MapPointWeight> finished = oldTran->GetBelow<MapPointWeight>())
        finished->SignCtr(true);
    if (oldTran == newTran)
        return;
    mPassLvObj->SetActive(true);
    // Restarts the idle count in `GuideHandCtr` and lets its hand appear again.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_GUIDHANDS);
    // `HandleOpen` drew this city as reached, so it is greyed until `SetFight` colours it as the
    // marker arrives.
    newTran->GetBelow<MapPointWeight>()->SetMask();
    mMove = Sequence(*this).InsertCallback(kBannerSeconds, [this] { MoveAnim(); });
}

// Runs about 2.8 s after the pass message, 0.3 s of delay and 2.5 s of banner, and the marker
// lands after another 0.25 s of scrolling.
void ChapterMapDialog::MoveAnim() {
    mPassLvObj->SetActive(false);
    mMove = TweenOffsetX(*mContent1Rect, -newTran->Offset().x, kScrollSeconds).OnComplete([this] {
        newTran->GetBelow<MapPointWeight>()->SetFight();
    });
}

} // namespace paddock
