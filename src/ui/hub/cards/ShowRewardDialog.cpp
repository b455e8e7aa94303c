/*
 * Sorts the received goods by quality, builds one cell for each and lets the cells pop up one
 * after another. Closing runs the opener's callback first, then closes the dialog.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Tween.h"
#include "engine/core/StableSort.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "widgets/Cells.h"
#include "widgets/GoodsItem.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

// Cell i, counted from 0, starts at 0.1 + 0.06 * i seconds; the fifth starts at 0.34 and is done
// at 0.59.
constexpr float kFirstPopDelay = 0.1f;
constexpr float kPopInterval = 0.06f;
constexpr float kPopSeconds = 0.25f;

// Goods of other types, or without a table row, count as 0 and so sort to the end.
int QualityOf(const GoodsInfo& goods) {
    if (goods.type == GoodsType::Props) {
        const Static_Prop_t* row = StaticDataInterface::Props.GetProps(goods.ID);
        return row ? row->Quality : 0;
    }
    const HorsePtr horse = goods.type == GoodsType::Horse ? HorseOfGoods(goods) : nullptr;
    const Static_Horse_t* row = horse ? HorseRowOf(horse->ID) : nullptr;
    return row ? row->Quality : 0;
}

} // namespace

/// Lays out what the player has just received. The highest quality code comes first, so the best prize pops up last.
class ShowRewardDialog final : public BaseDialog {
    void Start() override {
        mCloseCallBack = GetParameter<std::function<void()>>("callBack");
        GoodsList goods = GetParameter<GoodsList>("goodlist", {});
        // Being stable, the sort keeps goods of equal quality in the order given.
        StableSort(goods, std::greater{}, QualityOf);

        float delay = kFirstPopDelay;
        // Holds a reference to the local delay, so it must not be called after Start returns.
        const auto show = [&delay](GoodsItem& cell, const GoodsInfo& item) {
            cell.Init(item);
            cell.GetNode().SetScale(0);
            TweenScale(cell.GetNode(), 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay);
            delay += kPopInterval;
        };
        FillWithCells<GoodsItem>(mParent, mGoodsItem, goods, show, "Goods");
    }

    void CloseBtnClick() {
        AudioManager::PlayDefaultClickSound();
        // Emptying the member first means that a second click cannot run the callback again.
        if (const std::function<void()> callback = std::exchange(mCloseCallBack, nullptr))
            callback();
        Close();
    }

    Ref<Node> mGoodsItem;
    Ref<Node> mParent;
    std::function<void()> mCloseCallBack;

    DESCRIBE(ShowRewardDialog, BaseDialog, mGoodsItem, mParent, CloseBtnClick)
};

REGISTER_CLASS(ShowRewardDialog)

} // namespace paddock
