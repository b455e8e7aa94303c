#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/device/Sdl.h"
#include "engine/render/device/TextureCache.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

namespace paddock {

/// Hands draw lists to an SDL renderer, one `SDL_RenderGeometry` call a batch, or a few where a page is drawn at
/// several sizes.
class SdlDevice {
public:
    /// Halves and quarters. Smaller copies would mix a sprite with its neighbours on the page.
    static constexpr int kReducedCopies = 2;

    explicit SdlDevice(SdlPtr<SDL_Renderer> renderer);

    /// Draws the list with its top left corner at the given pixel of the renderer's output, without presenting it;
    /// only inside the given areas of the list's picture, if any are given.
    void Draw(const DrawList& list, int left = 0, int top = 0, std::span<const PixelRect> areas = {});

    /// Which of each batch's indices a layer of the picture holds: from `first[i]` up to `end[i]`, for batch `i`.
    struct Layer {
        std::span<const std::uint32_t> first;
        std::span<const std::uint32_t> end;
        /// Whether the layer starts from the list's background.
        bool isBottom = true;
    };
    /// Starts drawing a list a layer at a time, with its top left corner at the given pixel of the renderer's output.
    void BeginLayers(const DrawList& list, int left, int top);
    /// Draws a layer of the list inside an area of its picture.
    void DrawLayer(const DrawList& list, const PixelRect& area, const Layer& layer);
    /// Ends the layers, leaving the renderer as it was.
    void EndLayers();

    /// Changes whenever the same list would be drawn differently from before, as when smaller copies of a page come
    /// or a larger one is made. `KeptPicture` relies on it: it draws again only where the list changed, so whatever
    /// makes a triangle take another copy (or other pixels) must change this too. A copy let go of, or a piece, whose
    /// triangles take the same pixels as before, need not.
    int CopiesMade() const { return mCopiesMade; }

    /// The renderer's copy of a texture, uploaded if need be; good until the next frame has been drawn.
    SDL_Texture* Upload(const Texture& texture);
    /// To be called when the renderer has lost its textures.
    void ForgetTextures();

    SDL_Renderer* Renderer() const { return mRenderer.get(); }

private:
    /// A texture as the renderer holds it, at its own size, at half and at a quarter of it, for art that is drawn
    /// smaller: SDL has no mipmaps, and a copy near the size drawn is both smoother and much cheaper to draw from. Only
    /// the sizes that the texture is drawn at are kept: a page only ever drawn at half its size or less has no copy
    /// at its own size, one only ever drawn at a quarter or less none at half either, and one never drawn below half
    /// its size no smaller ones.
    struct Copies {
        std::array<SdlPtr<SDL_Texture>, kReducedCopies + 1> sizes;
        /// The largest and the smallest copy held, in halvings.
        int largest = 0;
        int smallest = 0;
        /// The texture's revision that the copies show.
        std::uint64_t revision = 0;
        /// The last frame whose drawing could take the largest copy, and the last that said how large it drew the
        /// texture.
        std::uint64_t largestNeededAt = 0;
        std::uint64_t checkedAt = 0;
        /// Whether the largest copy that the texture was ever drawn at has been let go of, as frames no longer drew
        /// from it, and whether this frame draws it larger than the copies held.
        bool hasShrunk = false;
        bool wantsLarger = false;
        /// A piece of the texture at its own size, for a page whose largest copy is smaller: where the few triangles
        /// drawn larger than that copy lie, in texels, and the last frame that drew from it.
        PixelRect partArea;
        SdlPtr<SDL_Texture> part;
        std::uint64_t partNeededAt = 0;

        /// The copy nearest to the size asked for, in halvings, that is held.
        SDL_Texture* At(int size) const { return sizes[std::clamp(size, largest, smallest)].get(); }
        std::size_t Bytes() const;
        explicit operator bool() const { return sizes[largest] != nullptr; }
    };

    Copies& CopiesOf(const Texture& texture, std::span<const PixelVertex> vertices, std::span<const int> indices);
    Copies& WholeCopiesOf(const Texture& texture);
    /// Whether a texture wanted at its own size may be kept smaller, with a piece at its own size where that is drawn.
    bool MayKeepPart(const Texture& texture);
    /// Notes where a batch draws its texture larger than half its size, for a texture that may keep a piece so.
    void NoteWantedPart(const DrawList::Batch& batch);
    /// The piece of a texture at its own size that this frame's triangles want, with that already held, if it is small
    /// enough to be kept instead of the whole.
    std::optional<PixelRect> PartToKeep(const Texture& texture);
    /// Draws triangles that take a texture at its own size from the piece held of it.
    void DrawFromPart(const Copies& copies, const Texture& texture, std::span<const PixelVertex> vertices,
                      std::span<const int> indices);
    /// Lets go of a texture's largest copy once frames have long drawn it no larger than the next copy down.
    void LetGoOfUnneededSize(const Texture& texture);
    /// Fills in a texture's copies afresh, at the largest size that it needs.
    std::size_t Refresh(const Texture& texture, Copies& copies, int largest);
    /// A copy of a texture, in halvings, made anew or into one of that size; with the pixels of the next copy down,
    /// if asked, made along the way.
    SdlPtr<SDL_Texture> MakeCopy(const Texture& texture, int size, SdlPtr<SDL_Texture> reused,
                                 std::optional<Bitmap>* next);
    /// Adds copies larger than the largest held, down to it, keeping the smaller ones: a page drawn larger than before
    /// is read once more at its new size, and what it had is not made again.
    void Grow(const Texture& texture, Copies& copies, int largest);
    /// Adds copies down to the smallest size asked for.
    void Reduce(const Texture& texture, Copies& copies, int smallest);
    /// Draws what lies in one area; one that is the renderer's whole output is cleared rather than filled.
    void DrawWithin(const DrawList& list, const PixelRect& area, bool isWholeOutput, const Layer* layer = nullptr);
    void FillBackground(const DrawList& list, const PixelRect& area, bool isWholeOutput);
    /// The batch's triangles among some of its indices that may reach into an area.
    std::span<const int> Near(const DrawList::Batch& batch, std::span<const int> indices, const PixelRect& area);
    void DrawTriangles(SDL_Texture* texture, std::span<const PixelVertex> vertices, std::span<const int> indices);
    void DrawAtSizes(Copies& copies, const Texture& texture, std::span<const PixelVertex> vertices,
                     std::span<const int> indices);
    SdlPtr<SDL_Texture> NewTexture(int width, int height);
    SdlPtr<SDL_Texture> MakeTexture(const Bitmap& pixels);

    SdlPtr<SDL_Renderer> mRenderer;
    TextureCache<Copies> mTextures{kTextureBudgetBytes};
    /// The pixels of pages still to be reduced, at the size of their next copy down, by texture; none for a page that
    /// is to be read again. Let go of when the cache lets go of the page.
    std::unordered_map<std::uint64_t, std::unique_ptr<Bitmap>> mAwaitingReduction;
    /// Frames drawn, counted from one.
    std::uint64_t mFrame = 1;
    int mCopiesMade = 0;
    std::vector<int> mNearIndices;
    /// By texture, the texels that this frame draws at more than half their size, with a margin for the filter.
    std::unordered_map<std::uint64_t, PixelRect> mWantedParts;
    std::vector<PixelVertex> mPartVertices;
    std::vector<int> mPartIndices;
    /// Where each of the batch's vertices went among the piece's.
    std::unordered_map<int, int> mPartIndexOf;
};

} // namespace paddock
