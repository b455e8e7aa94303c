/*
 * Renders SVG text to pixels with librsvg and cairo, changes and combines pictures in memory, and
 * writes them out through libpng. Colour leaves cairo multiplied by alpha and is divided back
 * once, in FromSvg, so the other methods can work on straight alpha. Failures of either library
 * end as a BakeError that starts with the file or origin concerned.
 */
#include "bake/Picture.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <memory>

namespace paddock::bake {
namespace {

constexpr int kBleedDistance = 2;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

// Takes ownership of `failure`, which may be null; the message is copied into the exception before
// the GError is freed.
[[noreturn]] void Fail(const std::string& origin, GError* failure) {
    const Owned<GError, g_error_free> error(failure);
    throw BakeError(origin + ": " + (error ? error->message : "cannot be drawn"));
}

// Cairo stores each channel already multiplied by alpha. Half of alpha is added to round to
// nearest: value 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap holds a channel that
// exceeds its alpha at 255.
Picture::Pixel Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        const uint32_t value = (argb >> shift) & 0xff;
        return static_cast<uint8_t>(alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

} // namespace

Picture::Picture(int width, int height)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height) {}

Picture Picture::FromSvg(const std::string& svg, int width, int height, const std::string& origin) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        Fail(origin, error);
    }
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
        Fail(origin, error);
    }
    // Cairo may still hold back drawing, so it must be flushed before its memory is read directly.
    cairo_surface_flush(surface.get());

    // Rows of four-byte pixels need no padding, so the surface is one run.
    Picture picture(width, height);
    const auto* drawn = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    std::transform(drawn, drawn + picture.mPixels.size(), picture.mPixels.begin(), Unpremultiply);
    return picture;
}

// Works in place: filled pixels keep alpha 0, so isDrawn never takes them for a source and the
// scan order does not matter. At each reach it looks in the eight straight and diagonal
// directions, the nearer reach first; where none is drawn, the pixel becomes transparent black.
void Picture::BleedColour() {
    const auto isDrawn = [&](int x, int y) { return x >= 0 && y >= 0 && x < mWidth && y < mHeight && At(x, y).a > 0; };
    const auto nearestColour = [&](int x, int y) -> Pixel {
        for (int reach = 1; reach <= kBleedDistance; ++reach) {
            for (const int dy : {0, -reach, reach}) {
                for (const int dx : {0, -reach, reach}) {
                    if (isDrawn(x + dx, y + dy)) {
                        const Pixel& near = At(x + dx, y + dy);
                        return {near.r, near.g, near.b, 0};
                    }
                }
            }
        }
        return {};
    };
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            if (At(x, y).a == 0) {
                At(x, y) = nearestColour(x, y);
            }
        }
    }
}

// The target is clipped to this picture, and the clamp maps margin pixels to the nearest edge of
// `source`. With left 10, width 4 and margin 2, x runs from 8 to 15 and reads columns 0, 0, 0, 1,
// 2, 3, 3, 3.
void Picture::Place(const Picture& source, int left, int top, int margin) {
    for (int y = std::max(0, top - margin); y < std::min(mHeight, top + source.mHeight + margin); ++y) {
        for (int x = std::max(0, left - margin); x < std::min(mWidth, left + source.mWidth + margin); ++x) {
            At(x, y) =
                source.At(std::clamp(x - left, 0, source.mWidth - 1), std::clamp(y - top, 0, source.mHeight - 1));
        }
    }
}

// Nothing is clipped, so `source` must fit wholly inside. Mixing 100 towards 200 at alpha 128
// gives 100 + 12800 / 255 = 150.
void Picture::Blend(const Picture& source, int left, int top) {
    for (int y = 0; y < source.mHeight; ++y) {
        for (int x = 0; x < source.mWidth; ++x) {
            const Pixel& over = source.At(x, y);
            Pixel& under = At(left + x, top + y);
            const auto mix = [&](int a, int b) { return static_cast<uint8_t>(a + (b - a) * over.a / 255); };
            under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
        }
    }
}

void Picture::SavePng(const Path& file) const {
    // Made absolute first, because a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(mWidth);
    image.height = static_cast<png_uint_32>(mHeight);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (png_image_write_to_file(&image, file.c_str(), 0, mPixels.data(), 0, nullptr) == 0) {
        throw BakeError(file.string() + ": " + image.message);
    }
}

} // namespace paddock::bake
