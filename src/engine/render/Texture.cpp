#include "engine/render/Texture.h"

namespace paddock {

namespace {

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

Texture::Texture(int width, int height) : mWidth(width), mHeight(height), mId(NextId()) {}

void Texture::PaintWhiteRows(Bitmap& bitmap) {
    bitmap.Fill({0, bitmap.Height() - kWhiteRows, bitmap.Width(), bitmap.Height()}, kWhitePixel);
}

} // namespace paddock
