#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "model/adventures/Adventures.h"
#include "model/player/Goods.h"

namespace paddock {

class GoodsItem;
class Image;
class Node;
class Text;
struct Static_PartyData_t;

/// The face of a game's card, which the adventure screen, the list of games and the rules all show: its back, the
/// lock, its name and its first-clear box.
struct PartyCard {
    /// Shows the game; false, changing nothing, when the table has no such game.
    bool Show(const std::string& partyId) const;

    Ref<Image> mBgImg;
    /// The lock's frame, shown only while the game is locked, and its text.
    Ref<Node> mUnlockObj;
    Ref<Text> mUnlockTxt;
    Ref<Image> mChallengeNameImg;
    Ref<Image> mBoxImg;
    Ref<Node> mRedObj;
};

/// The first-clear reward's preview, which pops up beside a box.
struct RewardPreview {
    void Open(const GoodsList& goods) const;
    void Hide() const;
    bool IsShown() const;

    Ref<Node> mGoodItemsTran;
    std::vector<Ref<GoodsItem>> mGoodsItemsArray;
};

/// The obstacle sprint's scene.
inline constexpr char kRunnerScene[] = "HorseRunnerScene";

/// Whether the game's scene is in this build: the sprint's may not be yet.
bool IsPartyBuilt(const std::string& partyId);

/// The game's first-clear reward as the table gives it.
GoodsList FirstClearReward(const Static_PartyData_t& game);

} // namespace paddock
