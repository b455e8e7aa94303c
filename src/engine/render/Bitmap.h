#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace paddock {

/// A colour of eight bits a channel with straight alpha, laid out as PNG files and graphics cards hold it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

/// A rectangle of whole pixels, y down; `right` and `bottom` lie just outside it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelRect Intersection(const PixelRect& other) const;
    auto operator<=>(const PixelRect&) const = default;
};

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG file, leaving `spareRows` transparent rows below the picture. Throws when it cannot be read.
    static Bitmap Load(const std::filesystem::path& file, int spareRows = 0);
    /// Writes a PNG file. Throws when it cannot be written.
    void Save(const std::filesystem::path& file) const;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    PixelRect Bounds() const { return {0, 0, mWidth, mHeight}; }
    /// Bytes from one row to the next.
    int Pitch() const { return mWidth * static_cast<int>(sizeof(Pixel)); }

    Pixel* Row(int y) { return mPixels.data() + static_cast<std::ptrdiff_t>(y) * mWidth; }
    const Pixel* Row(int y) const { return mPixels.data() + static_cast<std::ptrdiff_t>(y) * mWidth; }
    void Fill(const PixelRect& area, Pixel pixel);
    /// A copy of an area that lies inside the picture.
    Bitmap Cut(const PixelRect& area) const;
    /// Half as wide and half as high, each pixel the mean of the four it stands for, weighed by how opaque they are.
    Bitmap Halved() const;
    /// One row of `Halved`, made from the two rows that it stands for, each `width` wide.
    static void HalveRows(const Pixel* above, const Pixel* below, int width, Pixel* into);

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<Pixel> mPixels;
};

} // namespace paddock
