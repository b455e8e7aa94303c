#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace paddock {

/// Something of one colour that is drawn in its node's rectangle. The pointer falls through it unless it `blocks`.
class Graphic : public Drawable {
public:
    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }

    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }

    /// Holds however transparent the graphic is.
    bool Blocks() const { return mBlocks; }
    void SetBlocks(bool blocks) { mBlocks = blocks; }

private:
    Color mColor;
    bool mBlocks = false;

    DESCRIBE(Graphic, Drawable, mColor, mBlocks)
};

} // namespace paddock
