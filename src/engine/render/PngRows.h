#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>

namespace paddock {

/// A PNG file read a row at a time, so that a picture that is wanted smaller is never held whole. Only files with
/// eight bits a channel of colour and alpha, not interlaced, are read so, which are the ones that the game bakes;
/// `Bitmap::Load` reads any other.
class PngRows {
public:
    /// Throws when the file cannot be read, or is not of the kind that can be read a row at a time.
    explicit PngRows(const std::filesystem::path& file);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    /// Reads the next row into `row`, which has room for a row's pixels. Throws when the file is broken.
    void Read(Pixel* row);

private:
    struct Reading;

    std::unique_ptr<Reading> mReading;
    int mWidth = 0;
    int mHeight = 0;
};

} // namespace paddock
