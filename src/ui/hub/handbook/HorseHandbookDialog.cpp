/*
 * Collects the distinct kinds once at the start, then lets each tab filter them into `mData` and
 * hand the dialog to the scroll control as its source of cells. The control's callbacks read
 * `mData` and `mHorseList`, so both must match what is on show. A tap on a cell comes back through
 * `EventClick`, which moves the light.
 */
#include "StaticData/Lists.h"
#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "widgets/Cells.h"
#include "widgets/HorseHandbookItem.h"

namespace paddock {
namespace {

/// In the order of `SpeciesKind`.
constexpr std::array<std::string_view, 3> kTabNames{"PuTong", "YiZhong", "ShengPing"};

} // namespace

/// Every kind of horse, under three tabs: the ordinary, the variant and the divine.
class HorseHandbookDialog final : public BaseDialog, public IReuseScrollRect {
    void Start() override {
        for (const Static_Horse_t& horse : StaticDataInterface::Horse.GetAllHorse()) {
            // Several horses may share a kind; it is kept once, at the place where the table first
            // names it.
            if (!lists::Holds(mAllData, horse.HorseType))
                mAllData.push_back(horse.HorseType);
        }
        ButtonClick(kTabNames.front());
    }

    void ButtonClick(std::string_view name) {
        // The position in `kTabNames` is also the tab's number: "YiZhong" gives 1. An unknown name
        // gives 3, the number of tabs, and leaves the list and the tabs as they were.
        const auto selected = std::ranges::find(kTabNames, name) - kTabNames.begin();
        if (selected == std::ssize(kTabNames))
            return;
        mData = mAllData;
        // Kinds without a row are dropped here, so they appear under no tab.
        std::erase_if(mData, [selected](const std::string& id) {
            const Static_HorseType_t* kind = KindRowOf(id);
            return !kind || kind->Heterogeneous != selected;
        });
        // This comes after the filtering, since the counts and cells that the dialog supplies are
        // taken from `mData`.
        mCtrl->InitComponent(this);
        mCtrl->GetNode().Get<ScrollView>()->SetVerticalPosition(1);

        // Must keep the order of `kTabNames`, as `selected` picks from both. Each list needs two
        // points, at rest and then selected.
        const std::array points{&mPuTongPoint, &mYiZhongPoint, &mShengZhongPoint};
        for (int tab = 0; tab < std::ssize(points); ++tab)
            mTags.at(tab)->SetOffset(points[tab]->at(tab == selected ? 1 : 0));
    }

    void EventClick(const std::string& horseTypeID) {
        for (const Ref<HorseHandbookItem>& cell : mHorseList) {
            const bool isChosen = cell->HorseTypeID() == horseTypeID;
            cell->SetLight(isChosen);
            // The chosen cell is given the kinds of all tabs, not only those of the selected one.
            if (isChosen)
                cell->GetAllData(mAllData);
        }
    }

    Vec2 GetItemSize() override { return mHorseCellTemplate->Size(); }
    Vec2 GetItemGap() override { return mCtrl->Gap(); }
    int GetAllDataCount() override { return static_cast<int>(mData.size()); }
    int GetEachLineCount() override { return mCtrl->Columns(); }

    std::vector<Ref<Node>> CreateUIItems(int count) override {
        // Rebuilt along with the cells, so that a cell's index in the answer is also its index in
        // `mHorseList`, on which `UpdateItem` relies.
        mHorseList.clear();
        std::vector<Ref<Node>> cells;
        for (int i = 0; i < count; ++i) {
            cells.push_back(Instantiate(*mHorseCellTemplate, mCellParent));
            cells.back()->SetActive(true);
            mHorseList.push_back(cells.back()->Get<HorseHandbookItem>());
        }
        return cells;
    }

    void UpdateItem(int itemIndex, int dataIndex) override {
        HorseHandbookItem& cell = *mHorseList.at(itemIndex);
        cell.GetNode().SetName(mData.at(dataIndex));
        cell.Init(mData.at(dataIndex), [this](const std::string& id) { EventClick(id); });
    }

    Ref<ReuseScrollRectCtrl> mCtrl;
    Ref<Node> mHorseCellTemplate;
    Ref<Node> mCellParent;
    std::vector<Ref<Node>> mTags;
    /// Where each tab rests, and where it stands while it is selected.
    std::vector<Vec2> mPuTongPoint, mYiZhongPoint, mShengZhongPoint;

    /// The kinds of all tabs, and those of the selected one.
    std::vector<std::string> mAllData, mData;
    std::vector<Ref<HorseHandbookItem>> mHorseList;

    DESCRIBE(HorseHandbookDialog, BaseDialog, mCtrl, mHorseCellTemplate, mCellParent, mTags, mPuTongPoint,
             mYiZhongPoint, mShengZhongPoint, ButtonClick)
};

REGISTER_CLASS(HorseHandbookDialog)

} // namespace paddock
