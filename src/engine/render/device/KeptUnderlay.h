#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/device/Sdl.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace paddock {

class SdlDevice;

/// Keeps, for each area that a frame draws over, the picture of what lies there under the first thing that changed
/// in it, so that the area is drawn again from a copy of that and what lies over it instead of from its background
/// up: a windmill turning in front of trees and ground then costs little more than its sails. Each cell of the
/// picture remembers the sum of what was drawn under the change there when it was kept, and a part whose cells no
/// longer sum the same is drawn again and kept anew, so the picture is the same as one drawn from the background.
/// Only for an output that fills a pixel by its centre, as OpenGL does, and whose areas are whole cells.
class KeptUnderlay {
public:
    /// Draws the list over the areas of its picture, placed at `at` in the renderer's output. The areas do not
    /// overlap, as `ChangedAreas` gives them; each grows to the whole cells whose centres it holds, which is what the
    /// caller is then to show.
    void Draw(SdlDevice& device, const DrawList& list, glm::ivec2 at, std::span<PixelRect> areas);

    /// For when the kept pictures may have been lost, or the list's picture changes size.
    void Forget();
    /// For when the renderer is gone, or has lost its textures.
    void Drop();

private:
    /// How one area is drawn: below `split`, the items are kept; from it on, they are drawn over the copy.
    struct Plan {
        PixelRect area;
        int firstRow = 0;
        int firstColumn = 0;
        int lastRow = 0;
        int lastColumn = 0;
        std::size_t split = 0;
        bool isKept = false;
        /// Where each batch's indices from the split on begin.
        std::vector<std::uint32_t> above;
        /// For each of the area's cells, row by row, the sum of the items under the split.
        std::vector<std::uint64_t> sums;
    };

    void PlanFor(const DrawList& list, PixelRect area, Plan& plan) const;
    /// The first item in the area that the last list did not have; none where nothing in it is new.
    std::size_t FirstNewIn(const DrawList& list, const Plan& plan) const;
    void SumUnder(const DrawList& list, Plan& plan) const;
    /// Reads what was drawn in the area of the output into the kept picture.
    void Keep(SDL_Renderer* renderer, glm::ivec2 at, const Plan& plan);
    SDL_Texture* TextureFor(SDL_Renderer* renderer, const PixelRect& bounds);

    SdlPtr<SDL_Texture> mTexture;
    PixelRect mBounds;
    /// For each cell, the sum of what the kept picture holds there; none where it holds nothing yet.
    std::vector<std::uint64_t> mKept;
    /// The marks of the last list's items, in order of their value.
    std::vector<std::uint64_t> mLastMarks;
    std::vector<Plan> mPlans;
    std::vector<std::uint32_t> mBatchStarts;
    std::vector<std::uint32_t> mBatchEnds;
    std::vector<Pixel> mRead;
};

} // namespace paddock
