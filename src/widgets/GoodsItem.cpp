/*
 * Fills a reusable cell with a prop, a horse or a building and answers taps on it. Init picks the
 * filler by the type of the goods. Each filler switches the matching layout on through ShowLayout
 * and leaves behind the goods and the callback that Click reads later. ShowGoods builds a whole
 * list of such cells.
 */
#include "widgets/GoodsItem.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "model/UserModel.h"
#include "model/horses/RewardHorses.h"
#include "model/screens/Navigation.h"
#include "widgets/Cells.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/Prices.h"

namespace paddock {

REGISTER_CLASS(GoodsItem)

void GoodsItem::Init(const std::optional<GoodsInfo>& goods, Callback callback) {
    switch (goods ? goods->type : GoodsType::None) {
    case GoodsType::Props:
        return InitProps(goods, std::move(callback));
    case GoodsType::Horse:
        return InitHorse(HorseOfGoods(*goods), std::move(callback));
    case GoodsType::Building:
        return InitBuild(*goods, std::move(callback));
    case GoodsType::None:
        return;
    }
}

void GoodsItem::InitProps(const std::optional<GoodsInfo>& goods, Callback callback) {
    // The lookup may answer with other goods than it was given, so the row, the icon and the count
    // below are taken from mGoodsInfo and not from the argument.
    mGoodsInfo = goods ? GameFunction::GetGoodsInfo(goods->type, goods->ID, goods->count) : std::nullopt;
    const Static_Prop_t* row = mGoodsInfo ? StaticDataInterface::Props.GetProps(mGoodsInfo->ID) : nullptr;
    // Without a row this also clears mGoodsInfo, which turns Click and ShowGoodsDescription into
    // no-ops for the cell.
    ShowLayout(row ? mPropsRoot : nullptr);
    if (!row)
        return;
    ShowPropIcon(mPropIcon, *row);
    ShowQualityFrame(mFramgeBg, row->Quality);
    ShowShortNumber(mPropCount, mGoodsInfo->count);
    // A count of 0 hides the label and leaves the bare icon; a count of 1 is still written out.
    mPropCount->GetNode().SetActive(mGoodsInfo->count > 0);
    mCallBack = std::move(callback);
}

void GoodsItem::InitBuild(const GoodsInfo& goods, Callback callback) {
    ShowLayout(mBuildRoot);
    mGoodsInfo = goods;
    mCallBack = std::move(callback);
}

void GoodsItem::InitHorse(const HorsePtr& horse, Callback callback) {
    ShowLayout(horse ? mHorseRoot : nullptr);
    if (!horse)
        return;
    // The goods are rebuilt from the horse, so a callback gets the horse's own ID and UID and a
    // count of 1, whatever the goods passed to Init said.
    mGoodsInfo = GoodsInfo{.type = GoodsType::Horse, .ID = horse->ID, .count = 1, .UID = horse->UID};
    mHorseIconWeight->InitHorseIcon(horse);
    mHorseName->SetText(HorseNameOf(*horse));
    ShowQualityBadge(mHorseQualityImg, horse->ID);
    ShowQualityFrame(mFramgeBg, horse->ID);
    // Kept beside the goods because the details dialog that Click opens takes the horse itself.
    mHorseInfo = horse;
    mCallBack = std::move(callback);
}

void GoodsItem::ShowGoodsDescription(Ref<Text> text) const {
    if (!text || !mGoodsInfo)
        return;
    if (mGoodsInfo->type == GoodsType::Building)
        text->SetText("this is build des");
    else if (mGoodsInfo->type == GoodsType::Horse)
        text->SetText(HorseKindName(mGoodsInfo->ID));
    else if (const Static_Prop_t* row = StaticDataInterface::Props.GetProps(mGoodsInfo->ID))
        text->SetText(row->Des);
}

void GoodsItem::Click() {
    if (!mGoodsInfo)
        return;
    AudioManager::PlayDefaultClickSound();
    // The goods and the callback are copied before the call, since a callback that fills this cell
    // again would otherwise replace both while it is still running.
    const GoodsInfo goods = *mGoodsInfo;
    if (const Callback callback = mCallBack)
        callback(goods);
    else if (goods.type == GoodsType::Horse)
        GameFunction::OpenHorseInfoDialog(mHorseInfo);
    else if (goods.type == GoodsType::Props)
        GameFunction::OpenPropInfoDaialog(goods);
}

// With no layout the cell is empty, so that a reused one does not pass for the goods that it showed before.
void GoodsItem::ShowLayout(const Ref<Node>& layout) {
    for (const Ref<Node>& root : {mPropsRoot, mBuildRoot, mHorseRoot})
        root->SetActive(root == layout);
    if (!layout)
        mGoodsInfo.reset();
}

HorsePtr HorseOfGoods(const GoodsInfo& goods) {
    const HorsePtr owned = UserModel::Instance().FindHorse(goods.UID);
    return owned ? owned : GameFunction::GetRewardHorseInfo(goods.ID);
}

std::vector<Ref<GoodsItem>> ShowGoods(Ref<Node> list, const GoodsList& goods, float size) {
    const auto show = [size](GoodsItem& cell, const GoodsInfo& item) {
        cell.GetNode().SetSize(Vec2(size));
        // The cell takes the asked size while its face is scaled from the kit's 160: a size of 80
        // gives a scale of 0.5.
        cell.GetNode().Find("Face")->SetScale(size / GoodsItem::kSize);
        cell.Init(item);
    };
    return FillWithCells<GoodsItem>(list, &Assets::Get().Load<Template>("Kit/GoodsCell")->Root(), goods, show, "Goods");
}

} // namespace paddock
