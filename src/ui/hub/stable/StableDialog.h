#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "ui/hub/stable/StableHorseSlot.h"

namespace paddock {

class StableHorseCard;

/// The stable: a grid of the player's horses and places under the card of the horse in focus. With no parameters it is
/// the hub's page. With a mode in "Tille" it is the game's one horse chooser, which answers with a horse's UID and
/// closes:
/// - "Match" calls "MatchBy". It needs "IsPvp", which adds a countdown from "time" that ends in "refreshTime".
/// - "Train" calls "callBack"; with "isTolvane" it refuses the kinds in "Names".
/// - "Breeder" sends `MSG_UPDATE_BREEDER`, and so does "Maintain", which also opens the hoof care.
/// - "Sale" puts the horse on the shelf and hands it to "Sale".
class StableDialog final : public BaseDialog, public IReuseScrollRect {
public:
    void ButtonClick(std::string_view name);

private:
    // Opening, and the card's buttons
    void Start() override;
    void ShowMode();
    void InitInfo(const StableEntry& entry);
    void RefreshAttribute() { SelectTab(false); }
    void RefreshZiZhi() { SelectTab(true); }
    void SelectTab(bool isAptitudeTab);
    void OpenSkillTip();
    void OpenRename();
    void OpenSale();
    std::string WhyNotForSale() const;

    /// Null when nothing is in focus, or the horse is no longer the player's.
    MyHorsePtr FocusedHorse() const;

    // Choosing
    void ClickJudge();
    void Answer(const MyHorsePtr& horse);
    void OpenHoofCare(std::int64_t uid);
    void PutOnShelf(const MyHorsePtr& horse);
    void StartCountdown();
    void CountDown();
    void Leave();

    // The grid
    void CreateCellPool();
    void ShowHerd();
    void ListHorses();
    void InitStable();
    void OnSlotChosen(const StableHorseSlotInfo& slot);
    void PopCellsIn(float delay);
    StableHorseSlotInfo SlotAt(int dataIndex) const;
    Vec2 GetItemSize() override;
    Vec2 GetItemGap() override;
    int GetEachLineCount() override;
    int GetAllDataCount() override;
    std::vector<Ref<Node>> CreateUIItems(int count) override;
    void UpdateItem(int itemIndex, int dataIndex) override;

    Ref<StableHorseCard> mCard;
    Ref<ReuseScrollRectCtrl> mScroll;
    Ref<Node> mGridRoot;
    Ref<Node> mSlotItem;
    Ref<Node> mEmptyObj;
    Ref<Node> mBottomObj;
    Ref<Node> mListTitleObj;
    Ref<Text> mTimeTxt;

    /// Each holds a mode's heading and its choose button.
    Ref<Node> mMatchObj, mBreederObj, mMaintainObj, mTrainObj, mSaleObj;

    HorseChoice mChoice;
    std::function<void(std::int64_t)> mMatchCallback;
    std::function<void(std::int64_t)> mTainCallBack;
    std::function<void(int)> mPvpCallBack;
    int mPvPTime = 0;

    std::vector<StableEntry> mAllDatas;
    std::vector<Ref<StableHorseSlot>> mSlots;
    StableEntry mHorseWithPower;
    std::int64_t mUID = 0;

    /// The aptitude tab is shown.
    bool IsSwitch = false;

    int mMaxSlotCount = 0;
    int mFreeSlotCount = 0;
    int mAdsSlotCount = 0;
    Sequence mSequence;

    DESCRIBE(StableDialog, BaseDialog, mCard, mScroll, mGridRoot, mSlotItem, mEmptyObj, mBottomObj, mListTitleObj,
             mTimeTxt, mMatchObj, mBreederObj, mMaintainObj, mTrainObj, mSaleObj, ButtonClick)
};

} // namespace paddock
