#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <vector>

namespace paddock {

class DrawList;

/// Where one frame's picture may differ from the one before, so that a window need only draw there. A still screen
/// then costs almost nothing to show, and a small animation little more than itself.
class ChangedAreas {
public:
    /// A few areas of the list's picture, in its pixels, outside which it is as the last one given was drawn:
    /// none if nothing has changed, the whole picture after `Forget` or a change of size.
    std::vector<PixelRect> Since(const DrawList& list);

    /// Makes the next picture count as wholly new, for when what was shown has been lost.
    void Forget() { mMarks.clear(); }

    /// For a rasteriser that fills a pixel by its centre, as OpenGL does: each area is then just the pixels whose
    /// centres lie in its cells, with none to spare.
    void ReachByCentres() { mIsByCentres = true; }

private:
    std::vector<std::uint64_t> mMarks;
    PixelRect mBounds;
    bool mIsByCentres = false;
};

} // namespace paddock
