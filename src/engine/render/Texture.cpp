#include "engine/render/Texture.h"

#include <unordered_set>

namespace paddock {

namespace {

std::uint64_t NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

/// Textures are made and let go of on the thread that draws. Never destroyed, as textures held by other statics may
/// outlive it.
std::unordered_set<std::uint64_t>& Living() {
    static auto* living = new std::unordered_set<std::uint64_t>;
    return *living;
}

} // namespace

Texture::Texture(int width, int height) : mWidth(width), mHeight(height), mId(NextId()) {
    Living().insert(mId);
}

Texture::~Texture() {
    Living().erase(mId);
}

bool Texture::Exists(std::uint64_t id) {
    return Living().contains(id);
}

void Texture::EachRow(RowTaker& taker) const {
    const std::shared_ptr<const Bitmap> pixels = Pixels();
    for (int y = 0; y < pixels->Height(); ++y)
        taker.Take(y, pixels->Row(y));
}

void Texture::PaintWhiteRows(Bitmap& bitmap) {
    bitmap.Fill({0, bitmap.Height() - kWhiteRows, bitmap.Width(), bitmap.Height()}, kWhitePixel);
}

} // namespace paddock
