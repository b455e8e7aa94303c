/*
 * Collects log messages from any thread and shows them in a scrolling text. Hear and Clear change
 * the entries under mMutex and set mIsStale, and Update passes them on to the text by way of
 * TakeNews. Wake installs the listener, so nothing is collected before it runs.
 */
#include "engine/ui/DebugConsole.h"

#include "engine/assets/Template.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace paddock {
namespace {

constexpr size_t kMostEntries = 100;
constexpr size_t kLongestEntry = 400;

struct InstalledConsole {
    Ref<Node> node;
};

} // namespace

REGISTER_CLASS(DebugConsole)

void DebugConsole::Install() {
    Ref<Node>& node = Single<InstalledConsole>().node;
    if (node)
        return;
    node = Instantiate("Engine/DebugConsole");
    World::Get().KeepAcrossScenes(*node);
}

void DebugConsole::Toggle() {
    mWindow->SetActive(!mWindow->IsActive());
}

void DebugConsole::Clear() {
    const std::scoped_lock lock(mMutex);
    mEntries.clear();
    mIsStale = true;
}

void DebugConsole::Wake() {
    mListener.emplace([this](Log::Level level, std::string_view message) { Hear(level, message); });
}

void DebugConsole::Update() {
    if (Input::WasKeyPressed(Key::Console))
        Toggle();
    // While the window is hidden the news stays untaken, so the text is put together only when it
    // can be seen.
    if (!mWindow->IsActive())
        return;
    if (const std::optional<std::string> lines = TakeNews()) {
        constexpr float kNearTheEnd = 0.01f;
        // Judged before SetText, which may change the height of the lines. A reader who has
        // scrolled up is left in place.
        const bool follows =
            mScroll->Position().y < kNearTheEnd || mLines->GetNode().Size().y <= mScroll->GetNode().Size().y;
        mLines->SetText(*lines);
        if (follows)
            mScroll->SetVerticalPosition(0);
    }
}

void DebugConsole::Hear(Log::Level level, std::string_view message) {
    // Indexed by the level's number, so the order must match that of Log::Level.
    constexpr std::string_view kColors[] = {"#b8a890", "#fff4e0", "#ffc247", "#ff8a94"};
    const std::scoped_lock lock(mMutex);
    // Cut in decoded form, so that no character is split between its bytes.
    mEntries.push_back(fmt::format("<color={}>{}</color>\n", kColors[static_cast<int>(level)],
                                   EncodeUtf8(DecodeUtf8(message).substr(0, kLongestEntry))));
    if (mEntries.size() > kMostEntries)
        mEntries.pop_front();
    mIsStale = true;
}

std::optional<std::string> DebugConsole::TakeNews() {
    const std::scoped_lock lock(mMutex);
    if (!std::exchange(mIsStale, false))
        return std::nullopt;
    return fmt::to_string(fmt::join(mEntries, ""));
}

} // namespace paddock
