#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace paddock {

class ScrollView;
class Text;

/// The latest entries of the log, shown over the game and hidden again by the console key.
class DebugConsole final : public Component {
public:
    /// Starts collecting, for the rest of the run. A second call does nothing.
    static void Install();

    void Toggle();
    void Clear();

private:
    void Wake() override;
    void Update() override;
    void Hear(Log::Level level, std::string_view message);

    /// All the entries, if they have changed since the last call.
    std::optional<std::string> TakeNews();

    Ref<Node> mWindow;
    Ref<ScrollView> mScroll;
    Ref<Text> mLines;

    /// Any thread may log.
    std::mutex mMutex;
    std::deque<std::string> mEntries;
    bool mIsStale = true;
    std::optional<Log::Listener> mListener;

    DESCRIBE(DebugConsole, Component, mWindow, mScroll, mLines, Toggle, Clear)
};

} // namespace paddock
