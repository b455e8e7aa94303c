/*
 * Opens a PNG through libpng, checks that its rows need no conversion, then decodes them one by
 * one into the caller's buffer. libpng reports errors by long jumps, which two small functions
 * turn into false and the class turns into exceptions. Rows come in file order, with no way back
 * to an earlier one.
 */
#include "engine/render/PngRows.h"

#include <fmt/format.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>

namespace paddock {

struct PngRows::Reading {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string name;

    // Also runs when the constructor of PngRows throws, so any of the handles may still be null.
    ~Reading() {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file)
            std::fclose(file);
    }
};

namespace {

/// libpng reports an error by jumping back to where it was called; nothing with a destructor may lie in between.
bool StartReading(png_structp png, png_infop info, std::FILE* file) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_read_info(png, info);
    return true;
}

bool ReadRow(png_structp png, Pixel* row) {
    // Each row needs its own jump point, as the one set in StartReading died when that function
    // returned.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
    return true;
}

// Drops libpng's warnings; errors keep its default handler, which jumps.
void Quietly(png_structp, png_const_charp) {}

} // namespace

PngRows::PngRows(const std::filesystem::path& file) : mReading(std::make_unique<Reading>()) {
    mReading->name = file.string();
    mReading->file = std::fopen(file.c_str(), "rb");
    if (!mReading->file)
        throw std::runtime_error(fmt::format("Cannot open {}", mReading->name));
    mReading->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Quietly);
    mReading->info = mReading->png ? png_create_info_struct(mReading->png) : nullptr;
    if (!mReading->info || !StartReading(mReading->png, mReading->info, mReading->file))
        throw std::runtime_error(fmt::format("Cannot read {}", mReading->name));
    png_structp png = mReading->png;
    png_infop info = mReading->info;
    // Only a file whose rows are already what a bitmap holds: any other would need the conversions that reading it
    // whole does, gamma among them.
    const bool isPlain = png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB_ALPHA &&
                         png_get_bit_depth(png, info) == 8 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                         (!png_get_valid(png, info, PNG_INFO_gAMA) || png_get_valid(png, info, PNG_INFO_sRGB)) &&
                         !png_get_valid(png, info, PNG_INFO_iCCP);
    // A gamma chunk passes only beside an sRGB chunk, and an embedded colour profile never does.
    if (!isPlain)
        throw std::runtime_error(fmt::format("{} is not eight-bit colour and alpha in order", mReading->name));
    mWidth = static_cast<int>(png_get_image_width(png, info));
    mHeight = static_cast<int>(png_get_image_height(png, info));
}

// Defined here, where Reading is complete, as unique_ptr needs that to delete it.
PngRows::~PngRows() = default;

// Nothing here counts the rows, so the caller must stop after Height() of them. The exception is
// thrown outside ReadRow, which keeps objects with destructors out of the jump's way.
void PngRows::Read(Pixel* row) {
    if (!ReadRow(mReading->png, row))
        throw std::runtime_error(fmt::format("Cannot read {}", mReading->name));
}

} // namespace paddock
