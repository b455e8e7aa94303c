#include "framework/dialogs/AwaitedAnswer.h"

#include "engine/Engine.h"
#include "framework/dialogs/DialogManager.h"

#include <cstdlib>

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

Task<> LeaveWithMessage(std::string message) {
    co_await AskPlayer(std::move(message), BoxButtons::Ok);
    Engine::Get().RequestQuit(EXIT_FAILURE);
    co_await Until([] { return false; });
}

} // namespace paddock
