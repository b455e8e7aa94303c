#pragma once

#include <vector>

#include "framework/CustomBehaviour.h"

namespace paddock {

class Image;
class Text;

/// The hub's top bar: gold, book coins, the account level's flag and the way to the settings. Another screen may
/// have one with the purses alone.
class HeadWidget final : public CustomBehaviour {
public:
    void ButtonClick(std::string_view name);
    void UpdateBookCoin();

private:
    void Start() override;
    void UpdatePurses();
    void UpdateAccountLevel();

    Ref<Text> mGoldTxt;
    Ref<Text> mBookCoinTxt;
    Ref<Text> mAccountLevelTxt;
    Ref<Node> mAccountLevelObj;
    Ref<Image> mLevelImg;
    Ref<Image> mLevelLightImg;
    std::vector<Ref<Node>> mLevelUpObjs;
    /// The level flag's picture, less the level row's icon and, for the glow, "_light".
    std::string mLevelFlagPath;

    DESCRIBE(HeadWidget, CustomBehaviour, mGoldTxt, mBookCoinTxt, mAccountLevelTxt, mAccountLevelObj, mLevelImg,
             mLevelLightImg, mLevelUpObjs, mLevelFlagPath, ButtonClick)
};

} // namespace paddock
