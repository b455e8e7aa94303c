#include "framework/dialogs/HideRender.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"

namespace paddock {

REGISTER_CLASS(HideRender)

void HideRender::Start() {
    if (!mIsHideWhenTabDialog)
        return;
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_SHOW_HORSELEVEL, this);
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_HIDE_HORSELEVEL, this);
}

void HideRender::FrameTick() {
    CustomBehaviour::FrameTick();
    CheckHideState();
}

void HideRender::MessageCallbackHandler(std::string_view route, const Value&) {
    if (route == Constant::MSG_NOTIFY_SHOW_HORSELEVEL)
        mIsTabDialogShow = false;
    else if (route == Constant::MSG_NOTIFY_HIDE_HORSELEVEL)
        mIsTabDialogShow = true;
}

void HideRender::CheckHideState() {
    const bool isCovered = (mIsHideWhenTabDialog && mIsTabDialogShow) || DialogManager::IsExistFullSceenDialog();
    if (isCovered != mIsHided)
        UpdateHideRender(isCovered);
}

void HideRender::UpdateHideRender(bool isHide) {
    mIsHided = isHide;
    RemoveScheduler(std::exchange(mDelayChangeScheduler, kNoScheduler));
    if (isHide)
        mDelayChangeScheduler = StartSchedulerOnce([this] { SetRender(true); }, BaseDialog::kHideDelay);
    else
        SetRender(false);
}

// Sprites and groups on hidden nodes are left alone, except those that were switched off here: one whose node was
// hidden in the meantime would otherwise stay blank for good.
void HideRender::SetRender(bool isHide) {
    for (Component* component : GetNode().ComponentsBelow()) {
        auto* group = dynamic_cast<Group*>(component);
        const bool wantsShownNode = group || dynamic_cast<SpriteRenderer*>(component);
        if (wantsShownNode && !component->GetNode().IsShown() &&
            std::ranges::count(mSwitchedOff, component, &Ref<Component>::Get) == 0)
            continue;
        if (group)
            group->SetAlpha(isHide ? 0 : 1);
        else if (dynamic_cast<Drawable*>(component))
            component->SetEnabled(!isHide);
        if (wantsShownNode && isHide)
            mSwitchedOff.emplace_back(component);
    }
    if (!isHide)
        mSwitchedOff.clear();
}

} // namespace paddock
