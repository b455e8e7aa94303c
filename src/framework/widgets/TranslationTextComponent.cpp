/*
 * Runs UpdateText at start and again on each language-change message; the listener is added only
 * in Start, and other routes are ignored.
 */
#include "framework/widgets/TranslationTextComponent.h"

#include "framework/Constant.h"

namespace paddock {

REGISTER_CLASS(TranslationTextComponent)

void TranslationTextComponent::Start() {
    UpdateText();
    MessageManager::Instance().AddListener(Constant::MSG_CHANGE_LANGUAGE, this);
}

void TranslationTextComponent::MessageCallbackHandler(std::string_view route, const Value&) {
    if (route == Constant::MSG_CHANGE_LANGUAGE)
        UpdateText();
}

} // namespace paddock
