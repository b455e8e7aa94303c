#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "model/player/Goods.h"

namespace paddock {

class GoodsItem;
class Image;
class Text;
struct Static_Task_t;
struct Static_Unlock_t;

/// One task of an account level, with its progress and a button that leads to where it is done.
class LevelTaskWidget final : public Component {
public:
    void Init(const Static_Task_t& task, int level);
    void ButtonClick();
    void GMButton() {}

private:
    Ref<Text> mTaskDescribe;
    Ref<Node> GoToButton;
    Ref<Node> OkButton;
    Ref<Text> mFillAmountTxt;
    Ref<Image> mBgImg;
    std::string mBgPath;
    int mLevel = 0;
    const Static_Task_t* mTask = nullptr;

    DESCRIBE(LevelTaskWidget, Component, mTaskDescribe, GoToButton, OkButton, mFillAmountTxt, mBgImg, mBgPath,
             ButtonClick, GMButton)
};

/// Something that completing a level will open.
class LevelRewardWidget final : public Component {
public:
    void Init(const Static_Unlock_t* unlock);

private:
    Ref<Text> mRewardDescribe;
    Ref<Image> mIcon;

    DESCRIBE(LevelRewardWidget, Component, mRewardDescribe, mIcon)
};

/// Something that a level-up has just opened.
class LevelReward final : public Component {
public:
    void Init(const Static_Unlock_t* unlock);

private:
    Ref<Image> mRewardIcon;
    Ref<Text> mRewardText;

    DESCRIBE(LevelReward, Component, mRewardIcon, mRewardText)
};

/// A reward beside its description.
class AccountGoodsItem final : public Component {
public:
    void InitItem(const GoodsInfo& goods, std::function<void(const GoodsInfo&)> onClick);

private:
    Ref<GoodsItem> mGoodsItem;
    Ref<Text> mGoodsDes;

    DESCRIBE(AccountGoodsItem, Component, mGoodsItem, mGoodsDes)
};

} // namespace paddock
