#include "engine/render/Bitmap.h"

#include "engine/render/device/Sdl.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

namespace paddock {

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& file, int spareRows) {
    const SdlPtr<SDL_Surface> decoded(IMG_Load(file.c_str()));
    if (!decoded) {
        ThrowSdlError(fmt::format("Cannot read {}", file.string()));
    }
    Bitmap bitmap(decoded->w, decoded->h + spareRows);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr);
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    if (IMG_SavePNG(SurfaceOver(*this).get(), file.c_str()) != 0) {
        ThrowSdlError(fmt::format("Cannot write {}", file.string()));
    }
}

void Bitmap::Fill(const PixelRect& area, Pixel pixel) {
    const PixelRect inside = area.Intersection(Bounds());
    if (inside.IsEmpty()) {
        return;
    }
    for (int y = inside.top; y < inside.bottom; ++y) {
        std::fill_n(Row(y) + inside.left, inside.Width(), pixel);
    }
}

Bitmap Bitmap::Cut(const PixelRect& area) const {
    Bitmap cut(area.Width(), area.Height());
    for (int y = 0; y < cut.Height(); ++y)
        std::copy_n(Row(area.top + y) + area.left, cut.Width(), cut.Row(y));
    return cut;
}

} // namespace paddock
