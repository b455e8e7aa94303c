/*
 * Keeps a picture as one run of pixels, row after row, and moves it between PNG files and memory.
 * Loading decodes straight into that run, and saving wraps it in an SDL surface. The drawing
 * methods reach it through Row, whose argument must lie in the picture: Fill clips to ensure that,
 * while Cut relies on its caller.
 */
#include "engine/render/Bitmap.h"

#include "engine/render/device/Sdl.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>

namespace paddock {

// Rectangles that do not meet give edges that coincide or cross, which IsEmpty reports; Width and
// Height may then be negative.
PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height, fill) {}

// Decoded in place: going through an SDL surface would touch a second 16 MB for each page of an atlas.
Bitmap Bitmap::Load(const std::filesystem::path& file, int spareRows) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees the reader's state on every way out, even if allocating the bitmap throws.
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, &png_image_free);
    if (png_image_begin_read_from_file(&image, file.c_str())) {
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height) + spareRows);
        if (png_image_finish_read(&image, nullptr, bitmap.Row(0), bitmap.Pitch(), nullptr))
            return bitmap;
    }
    throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), image.message));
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

Bitmap Bitmap::Halved() const {
    // A side of one stays one, and an odd last row or column is dropped: 5 by 1 becomes 2 by 1,
    // its only row read twice.
    Bitmap half(std::max(mWidth / 2, 1), std::max(mHeight / 2, 1));
    for (int y = 0; y < half.Height(); ++y)
        HalveRows(Row(std::min(2 * y, mHeight - 1)), Row(std::min(2 * y + 1, mHeight - 1)), mWidth, half.Row(y));
    return half;
}

void Bitmap::HalveRows(const Pixel* above, const Pixel* below, int width, Pixel* into) {
    for (int x = 0; x < std::max(width / 2, 1); ++x) {
        const int left = std::min(2 * x, width - 1);
        const int right = std::min(2 * x + 1, width - 1);
        unsigned red = 0, green = 0, blue = 0, alpha = 0;
        for (const Pixel& pixel : {above[left], above[right], below[left], below[right]}) {
            // Weighing by alpha keeps clear pixels from darkening edges. One opaque red pixel
            // among three clear ones sums to 65025 over an alpha of 255, so red stays 255 while
            // alpha becomes 257 / 4 = 64.
            red += pixel.r * pixel.a;
            green += pixel.g * pixel.a;
            blue += pixel.b * pixel.a;
            alpha += pixel.a;
        }
        const auto mean = [alpha](unsigned weighed) {
            return static_cast<std::uint8_t>(alpha > 0 ? (weighed + alpha / 2) / alpha : 0);
        };
        into[x] = {mean(red), mean(green), mean(blue), static_cast<std::uint8_t>((alpha + 2) / 4)};
    }
}

} // namespace paddock
