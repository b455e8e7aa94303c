// The stable's grid: which horses and places it lists, and in what order.

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/StableSort.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "framework/Constant.h"
#include "framework/resources/ObjectPoolManager.h"
#include "model/UserModel.h"
#include "model/horses/Stable.h"
#include "model/player/Unlocks.h"
#include "ui/hub/stable/StableDialog.h"
#include "ui/hub/stable/StableHorseCard.h"

namespace paddock {
namespace {

constexpr const char* kPool = Constant::ObjectPoolName_Stable_Horse_Item;
constexpr int kPoolCapacity = 12;

/// The hub's page waits for its slide to end.
constexpr float kPagePopDelay = 0.35f;
constexpr float kDialogPopDelay = 0.1f;
constexpr float kRowPopSeconds = 0.15f;

/// By `StableHorseSlotStatue`; a cell's name ends in its place in the grid.
constexpr std::array kCellNames{"Horse", "Free", "Ads", "Lock"};

} // namespace

void StableDialog::CreateCellPool() {
    ObjectPoolManager::Instance()->Create(kPool, mSlotItem, kPoolCapacity);
    mScroll->OnDestroyAction = [](Ref<Node> cell) {
        if (const auto pools = ObjectPoolManager::Instance())
            pools->Put(kPool, cell);
    };
}

// The order matters: ListHorses fills mAllDatas, InitStable works out the free places from its
// size, and only then can the scroll be given right counts and cells.
void StableDialog::ShowHerd() {
    ListHorses();
    InitStable();
    // A chooser with no horses has a data count of 0, so its scroll is left alone; the page still
    // has places to show.
    if (!mAllDatas.empty() || mChoice.Tille == StableMode::Page) {
        mScroll->GetNode().Get<ScrollView>()->SetVerticalPosition(1);
        mScroll->InitComponent(this);
    }
    mEmptyObj->SetActive(mSlots.empty());
    if (mAllDatas.empty())
        mCard->ShowNoHorse();
    else
        InitInfo(mAllDatas.front());
    SelectTab(IsSwitch);
    PopCellsIn(mChoice.Tille == StableMode::Page ? kPagePopDelay : kDialogPopDelay);
}

void StableDialog::ListHorses() {
    mAllDatas.clear();
    for (const MyHorsePtr& horse : UserModel::Instance().mMyHorseInfos.Values()) {
        if (!GameFunction::HorseIsOnShelf(horse->UID))
            mAllDatas.push_back(std::make_shared<MyHorseInfoWithPower>(horse, mChoice.TalentTags));
    }
    const bool tiredFirst = mChoice.Tille == StableMode::Maintain;
    // The largest pair comes first, and the bool outranks the power. In Maintain a tired horse of
    // power 300 stands before a rested one of 900; in other modes the bool is false for both, so
    // 900 leads.
    StableSort(mAllDatas, std::greater{}, [tiredFirst](const StableEntry& entry) {
        return std::pair(tiredFirst && GameFunction::IsHaveTiredValue(entry->horseInfo->UID), entry->mCurPower());
    });
}

void StableDialog::InitStable() {
    const UserModel& player = UserModel::Instance();
    const int horses = static_cast<int>(mAllDatas.size());
    mMaxSlotCount = GameFunction::GetStableSlotCount(StaticDataInterface::MainLevel.GetMaxLevel());
    // With 8 places at this level, 5 horses leave 3 free; 10 horses would give -2, which is raised
    // to 0.
    mFreeSlotCount = std::max(GameFunction::GetStableSlotCount(player.mAccountLevel) - horses, 0);
    mAdsSlotCount = GameFunction::CanAddMyHorseSlotCount().IsDone() ? 1 : 0;
}

void StableDialog::OnSlotChosen(const StableHorseSlotInfo& slot) {
    if (slot.status == StableHorseSlotStatue::Horse)
        return InitInfo(slot.horseInfoPower);
    // Only an advert's cell that has bought a place gets this far, so the counts are read anew
    // before the cells are redrawn.
    InitStable();
    mScroll->ReloadScroll();
    PopCellsIn(kPagePopDelay);
}

// Cells leave CreateUIItems at scale 0 and stay unseen until this grows them row by row. With 4
// columns, cell 5 is in row 1 and starts 0.15 s after row 0, just as that row ends.
void StableDialog::PopCellsIn(float delay) {
    mSequence.Kill();
    mSequence = Sequence(*this);
    for (int i = 0; i < std::ssize(mSlots); ++i) {
        const int row = i / mScroll->Columns();
        mSequence.Insert(delay + kRowPopSeconds * static_cast<float>(row),
                         TweenScale(mSlots[i]->GetNode(), 1.0f, kRowPopSeconds).SetEase(Ease::OutBack));
    }
}

StableHorseSlotInfo StableDialog::SlotAt(int dataIndex) const {
    using enum StableHorseSlotStatue;
    // Horses come first, then free places, the advert and the locks. With 5 horses, 3 free places
    // and 1 advert, index 4 is a horse, 5 to 7 are free, 8 is the advert and 9 is locked.
    const int pastHorses = dataIndex - static_cast<int>(mAllDatas.size());
    if (pastHorses < 0)
        return {Horse, mAllDatas[dataIndex], dataIndex};
    if (pastHorses < mFreeSlotCount)
        return {Free, nullptr, dataIndex};
    return {pastHorses < mFreeSlotCount + mAdsSlotCount ? Ads : Lock, nullptr, dataIndex};
}

Vec2 StableDialog::GetItemSize() {
    return mSlotItem->Size();
}

Vec2 StableDialog::GetItemGap() {
    return mScroll->Gap();
}

int StableDialog::GetEachLineCount() {
    return mScroll->Columns();
}

int StableDialog::GetAllDataCount() {
    const int horses = static_cast<int>(mAllDatas.size());
    // A chooser has no cells for empty places. On the page the larger count keeps horses listed
    // even if they outnumber the places.
    return mChoice.IsChooser() ? horses : std::max(horses, mMaxSlotCount + mAdsSlotCount);
}

std::vector<Ref<Node>> StableDialog::CreateUIItems(int count) {
    mSlots.clear();
    std::vector<Ref<Node>> cells;
    for (int i = 0; i < count; ++i) {
        const Ref<Node> cell = ObjectPoolManager::Instance()->Get(kPool);
        cell->SetParent(mGridRoot);
        cell->SetLocalPosition({});
        cell->SetScale(0);
        mSlots.push_back(cell->Get<StableHorseSlot>());
        cells.push_back(cell);
    }
    return cells;
}

void StableDialog::UpdateItem(int itemIndex, int dataIndex) {
    StableHorseSlot& slot = *mSlots.at(itemIndex);
    const StableHorseSlotInfo info = SlotAt(dataIndex);
    slot.GetNode().SetName(fmt::format("{}{}", kCellNames[static_cast<int>(info.status)], dataIndex));
    // InitSlot hides the marks left from the cell's last use, so it must run before SetHorseMask
    // and ShowFocus set them.
    slot.InitSlot(info, WhileAlive([this](const StableHorseSlotInfo& chosen) { OnSlotChosen(chosen); }));
    if (info.status == StableHorseSlotStatue::Lock)
        slot.ShowLock(mAdsSlotCount);
    slot.ShowHorseZiZhi(IsSwitch, mChoice.Tille);
    slot.SetHorseMask(mChoice);
    slot.ShowFocus(mHorseWithPower);
}

} // namespace paddock
