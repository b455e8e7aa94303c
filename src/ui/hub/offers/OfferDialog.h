#pragma once

#include <functional>
#include <string>

#include "framework/dialogs/BaseDialog.h"
#include "model/tasks/TaskInfo.h"

namespace paddock {

/// The base of the dialogs that offer something for an advert and close with the answer. They close before they act,
/// so that an action may make the same offer again.
class OfferDialog : public BaseDialog {
protected:
    using Action = std::function<void()>;

    /// An action that does nothing when the opener gave none.
    Action ActionOf(std::string_view key) const;

    void CloseAnd(const Action& action);

    /// Does nothing unless the advert is watched to its end. The reward is then due even if this dialog has gone, so
    /// it must not capture `this`.
    void CloseAfterAdvert(const std::string& position, Action reward);

    /// Takes one of the kit's ShortCuts to where that task is done, or tips why not while its cover is shown.
    void JumpUnlessCovered(const Node& cover, TaskType place, std::string_view tip = "没有次数") const;
    /// Runs the opener's "ResetPos" first.
    void Jump(TaskType place) const;

    DESCRIBE(OfferDialog, BaseDialog, Close)
};

} // namespace paddock
