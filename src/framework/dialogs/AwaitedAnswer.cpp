#include "framework/dialogs/AwaitedAnswer.h"

#include "framework/dialogs/DialogManager.h"

namespace paddock {

Task<bool> AskPlayer(std::string question, BoxButtons buttons) {
    const auto answer = std::make_shared<std::optional<bool>>();
    for (; !answer->has_value(); co_await NextFrame()) {
        // Only the box's two actions share the answer, so a lone owner means that the box does not hold the question.
        if (answer.use_count() == 1) {
            const std::function<void()> cancel = [answer] { *answer = false; };
            DialogManager::AddPopDialog(
                question, [answer] { *answer = true; }, buttons == BoxButtons::OkAndCancel ? cancel : nullptr);
        }
    }
    co_return **answer;
}

} // namespace paddock
