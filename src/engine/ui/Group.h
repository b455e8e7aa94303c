#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Pointer.h"

namespace paddock {

/// Fades its node and all below it, and can let the pointer fall through them. The two are independent: a group that
/// has faded out still takes input.
class Group final : public DrawScope, public HitFilter {
public:
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }

    bool TakesInput() const { return mTakesInput; }
    void SetTakesInput(bool takesInput) { mTakesInput = takesInput; }

    float ScopeAlpha() const override { return mAlpha; }
    bool AcceptsHit(Vec2) const override { return mTakesInput; }

private:
    float mAlpha = 1;
    bool mTakesInput = true;

    DESCRIBE(Group, DrawScope, mAlpha, mTakesInput)
};

} // namespace paddock
