#pragma once

#include <cstdint>

#include "bake/Plan.h"

namespace paddock::bake {

/// Pixels with straight alpha, in rows from the top.
class Picture {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Picture() = default;
    Picture(int width, int height);

    /// Draws an SVG document over the whole picture. `origin` names it in errors.
    static Picture FromSvg(const std::string& svg, int width, int height, const std::string& origin);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Pixel& At(int x, int y) { return mPixels[static_cast<size_t>(y) * mWidth + x]; }
    const Pixel& At(int x, int y) const { return mPixels[static_cast<size_t>(y) * mWidth + x]; }

    /// Gives transparent pixels near the drawing its colour, so that filtering leaves no dark fringe.
    void BleedColour();

    /// Copies `source` to (left, top) and repeats its edge pixels `margin` further, so that stretched and tiled
    /// sprites show no seams.
    void Place(const Picture& source, int left, int top, int margin);

    /// Lays `source` over this picture, which must be opaque there.
    void Blend(const Picture& source, int left, int top);

    void SavePng(const Path& file) const;

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};

} // namespace paddock::bake
