#pragma once

#include <string_view>

#include "framework/CustomBehaviour.h"
#include "framework/SingleInstance.h"

namespace paddock {

class Text;

/// Pops a short message, such as a number of the countdown, in the middle of a race or a mini-game.
class BattleShowInfoManager final : public CustomBehaviour, public SingleInstance<BattleShowInfoManager> {
public:
    /// It is gone after 0.9 seconds, even if the battle is paused meanwhile.
    void ShowCommonMsg(std::string_view text);

private:
    void Wake() override { BecomeInstance(); }

    Ref<Node> mCommonStringGroupObject;
    Ref<Text> mTextCommonString;

    DESCRIBE(BattleShowInfoManager, CustomBehaviour, mCommonStringGroupObject, mTextCommonString)
};

} // namespace paddock
