#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "model/horses/HorseInfo.h"

namespace paddock {

class Image;
class Text;

/// One row of the judging screen's bill: a found mark with what it did to the price, or the price first asked.
class InjuryItem final : public Component {
public:
    void Init(ScarType type, std::string_view name, float share, float initialPrice, bool showName);
    void Init_2(float initialPrice);

private:
    Ref<Image> mBgImg;
    Ref<Image> mContentImg;
    Ref<Node> mLightObj;
    Ref<Text> mFallPriceTxt;
    Ref<Text> mLableTxt;
    std::string mBgPath;

    DESCRIBE(InjuryItem, Component, mBgImg, mContentImg, mLightObj, mFallPriceTxt, mLableTxt, mBgPath)
};

/// A plainer line of a name and a change of price.
class SingleScr final : public Component {
public:
    void Init(std::string_view name, float share, std::int64_t initialPrice);

private:
    Ref<Text> mNameTxt;
    Ref<Text> mFallPriceTxt;

    DESCRIBE(SingleScr, Component, mNameTxt, mFallPriceTxt)
};

} // namespace paddock
