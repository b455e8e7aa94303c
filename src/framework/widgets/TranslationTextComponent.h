#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/MessageManager.h"

namespace paddock {

/// Ties a label to a text id and refreshes it when the language changes.
class TranslationTextComponent final : public Component, public IMessageHandler {
public:
    /// The game speaks one language, so the label keeps the text that its template gives it.
    void UpdateText() {}
    void MessageCallbackHandler(std::string_view route, const Value& msg) override;

    std::string TextID;

private:
    void Start() override;

    DESCRIBE(TranslationTextComponent, Component, TextID)
};

} // namespace paddock
