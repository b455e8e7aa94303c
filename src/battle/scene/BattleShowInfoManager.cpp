/*
 * Shows a message by setting its text and playing one scale animation on the group around it.
 */
#include "battle/scene/BattleShowInfoManager.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace paddock {

REGISTER_CLASS(BattleShowInfoManager)

void BattleShowInfoManager::ShowCommonMsg(std::string_view text) {
    mTextCommonString->SetText(std::string(text));

    Node& group = *mCommonStringGroupObject;
    group.SetLocalPosition({});
    group.SetScale(0);
    group.SetActive(true);
    // Grows to 1.25 by 0.2 seconds, settles at 1 by 0.3, holds until 0.8 and shrinks away by 0.9.
    Sequence(group)
        .Insert(0, TweenScale(group, 1.25f, 0.2f))
        .Insert(0.2f, TweenScale(group, 1.0f, 0.1f))
        .Insert(0.8f, TweenScale(group, 0.0f, 0.1f));
}

} // namespace paddock
