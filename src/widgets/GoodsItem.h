#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "model/horses/HorseInfo.h"
#include "model/player/Goods.h"

namespace paddock {

class HorseIconWidget;
class Image;
class Text;

/// The cell in which every reward and cost is shown: a prop with its count, a horse or a building. A tap calls the
/// callback, or without one shows the details.
class GoodsItem final : public Component {
public:
    using Callback = std::function<void(const GoodsInfo&)>;

    /// The side of the kit's cell.
    static constexpr float kSize = 160;

    void Init(const std::optional<GoodsInfo>& goods, Callback callback = {});

    /// Timed gold is shown as the gold that it is worth.
    void InitProps(const std::optional<GoodsInfo>& goods, Callback callback = {});
    void InitBuild(const GoodsInfo& goods, Callback callback = {});
    void InitHorse(const HorsePtr& horse, Callback callback = {});

    void ShowGoodsDescription(Ref<Text> text) const;
    void Click();

private:
    void ShowLayout(const Ref<Node>& layout);

    Ref<Node> mPropsRoot;
    Ref<Node> mBuildRoot;
    Ref<Node> mHorseRoot;
    Ref<Image> mFramgeBg;
    Ref<Image> mPropIcon;
    Ref<Text> mPropCount;
    Ref<Image> mBuildIcon;
    Ref<Text> mBuildName;
    Ref<Image> mHorseQualityImg;
    Ref<HorseIconWidget> mHorseIconWeight;
    Ref<Text> mHorseName;

    std::optional<GoodsInfo> mGoodsInfo;
    HorsePtr mHorseInfo;
    Callback mCallBack;

    DESCRIBE(GoodsItem, Component, mPropsRoot, mBuildRoot, mHorseRoot, mFramgeBg, mPropIcon, mPropCount, mBuildIcon,
             mBuildName, mHorseQualityImg, mHorseIconWeight, mHorseName, Click)
};

/// The owned horse that a reward became, else the one that it would give; null when there is neither.
HorsePtr HorseOfGoods(const GoodsInfo& goods);

/// Replaces the children of a row or grid by the kit's cells, named Goods0, Goods1 and so on.
std::vector<Ref<GoodsItem>> ShowGoods(Ref<Node> list, const GoodsList& goods, float size = GoodsItem::kSize);

} // namespace paddock
