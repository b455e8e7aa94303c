#pragma once

#include "engine/render/KeptDrawing.h"
#include "engine/render/Painter.h"

namespace paddock {

/// A drawable's drawing, kept with all that it followed from besides where the node lies (`Look`, compared with ==):
/// a sprite or an image that looks and lies as it did is drawn again from what it added to the list last time. What
/// has changed since the frame before is not kept, only where it lay, so that things that move, as the world does
/// under a moving camera, are not copied every frame for nothing.
template <class Look>
class KeptLook {
public:
    /// Adds again what was kept, if the look is as it was and the node lies where it did. Else false, and the caller
    /// draws it afresh and then calls `Painter::EndKeeping`; if it was as it is on the frame before, what it draws is
    /// kept.
    bool DrawAgain(Painter& painter, const Look& look) {
        const bool isAsBefore = mHasLook && mLook == look;
        if (isAsBefore && painter.DrawKept(mKept))
            return true;
        if (isAsBefore && painter.IsPlacedAsKept(mKept)) {
            painter.BeginKeeping(mKept);
            return false;
        }
        if (!isAsBefore) {
            mLook = look;
            mHasLook = true;
        }
        painter.NotePlacing(mKept);
        return false;
    }

private:
    Look mLook{};
    bool mHasLook = false;
    KeptDrawing mKept;
};

} // namespace paddock
