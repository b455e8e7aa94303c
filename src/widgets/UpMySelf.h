#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace paddock {

/// After a defeat: links to the places where a horse gets better. Taking one tells the hub what to open on the
/// player's return, and leaves the going home to the registered actions.
class UpMySelf final : public Component {
public:
    /// Shows the links that are unlocked.
    void Init();

    /// Hides every link but the last.
    void ZhizhiObj();
    void RegistMethod(std::function<void()> action1, std::function<void()> action2 = {});
    void ButtonClick(std::string_view name);

private:
    void Start() override { Init(); }

    /// The market, training, the library and breeding, in that order.
    std::vector<Ref<Node>> mObjs;
    std::function<void()> mAction1;
    std::function<void()> mAction2;

    DESCRIBE(UpMySelf, Component, mObjs, ButtonClick)
};

} // namespace paddock
