#include "engine/render/device/SdlDevice.h"

#include "engine/render/DrawList.h"
#include "engine/render/Shortcuts.h"
#include "engine/render/Texture.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <bit>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace paddock {

namespace {

static_assert(sizeof(PixelVertex) == sizeof(SDL_Vertex) &&
              offsetof(PixelVertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(PixelVertex, uv) == offsetof(SDL_Vertex, tex_coord));

/// Art drawn at exactly half or a quarter of its size takes the copy of that size.
constexpr float kSizeTolerance = 1e-3f;
/// How much larger than its largest copy the painter's scales may say a page is drawn before one twice its size is
/// kept ahead of the triangles that take it, which are given it anyway in the frame that draws them. A page in
/// perspective is bounded loosely, by its nearest corner's scale stretched by how much nearer that corner is than the
/// farthest: ground drawn at a fraction of its size would otherwise be bounded at just over half of it, and kept at
/// four times the memory.
constexpr float kUnseenEnlargement = 1.125f;
/// How many frames in a row a page is drawn no larger than its next smaller copy before its largest copy is let go
/// of: ten seconds of drawing, so that a page drawn large for a moment, as a screen comes in, is not kept at that
/// size for good, while one drawn large now and then keeps it.
constexpr std::uint64_t kUnneededFrames = 600;

/// Texels kept round the triangles that a piece of a page is for, so that the filter finds beside each one what it
/// would on the whole page.
constexpr int kPartMargin = 2;
/// The most of a page, as a share of its area, that is kept as a piece at its own size rather than whole: up to that,
/// the piece and the half copy together take less than half of what the whole and the half would.
constexpr int kLargestPartShare = 4;

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Which copy a triangle draws from: the smallest that is still at least as large as the triangle shows it; none in
/// particular for one that shows a single texel, as untextured ones do.
std::optional<int> SizeFor(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, glm::vec2 texels,
                           int smallest) {
    const float texelArea = std::abs(Cross((b.uv - a.uv) * texels, (c.uv - a.uv) * texels));
    if (!(texelArea > 0))
        return std::nullopt;
    const float pixelArea = std::abs(Cross(b.position - a.position, c.position - a.position));
    const float halvings = std::floor(0.5f * std::log2(texelArea / pixelArea) + kSizeTolerance);
    return std::isfinite(halvings) ? std::clamp(static_cast<int>(halvings), 0, smallest) : smallest;
}

PixelRect United(const PixelRect& a, const PixelRect& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

std::int64_t AreaOf(const PixelRect& rect) {
    return rect.IsEmpty() ? 0 : std::int64_t{rect.Width()} * rect.Height();
}

/// The texels that a triangle's filter reads, with a margin.
PixelRect TexelsRead(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, glm::vec2 texels) {
    const glm::vec2 low = glm::min(a.uv, glm::min(b.uv, c.uv)) * texels;
    const glm::vec2 high = glm::max(a.uv, glm::max(b.uv, c.uv)) * texels;
    const PixelRect read{
        static_cast<int>(std::floor(low.x)) - kPartMargin, static_cast<int>(std::floor(low.y)) - kPartMargin,
        static_cast<int>(std::ceil(high.x)) + kPartMargin, static_cast<int>(std::ceil(high.y)) + kPartMargin};
    return read.Intersection({0, 0, static_cast<int>(texels.x), static_cast<int>(texels.y)});
}

/// The area grown to a power of two wide and high, inside the texture, if it fits. A texel's place on the piece, its
/// place on the page less a whole number then halved some times, is then worked out exactly, so that a triangle
/// reads from the piece just what it would from the whole page, whatever a renderer rounds.
std::optional<PixelRect> SpanningPowersOfTwo(const PixelRect& area, const Texture& texture) {
    if (area.IsEmpty())
        return area;
    const int width = static_cast<int>(std::bit_ceil(static_cast<unsigned>(area.Width())));
    const int height = static_cast<int>(std::bit_ceil(static_cast<unsigned>(area.Height())));
    if (width > texture.Width() || height > texture.Height())
        return std::nullopt;
    const int left = std::min(area.left, texture.Width() - width);
    const int top = std::min(area.top, texture.Height() - height);
    return PixelRect{left, top, left + width, top + height};
}

/// Keeps the last row white, which untextured triangles sample from any of the copies.
Bitmap KeptWhite(Bitmap half) {
    half.Fill({0, half.Height() - 1, half.Width(), half.Height()}, kWhitePixel);
    return half;
}

Bitmap ReducedPage(const Bitmap& page) {
    return KeptWhite(page.Halved());
}

/// The pixels of a texture halved once or more, as a copy of that size shows them, without holding them whole.
Bitmap HalvedAt(const Texture& texture, int halvings) {
    Bitmap reduced = KeptWhite(texture.HalvedPixels());
    for (int size = 1; size < halvings; ++size)
        reduced = ReducedPage(reduced);
    return reduced;
}

/// Rows of a texture at its own size handed to its copy a band at a time, as they are read, so that the renderer's copy
/// is all that is ever held of them whole; and, if asked, halved along the way for the copy of half its size.
class BandUpload final : public Texture::RowTaker {
public:
    static constexpr int kBandRows = 64;

    BandUpload(SDL_Texture* copy, const Texture& texture, bool halves)
        : mCopy(copy), mHeight(texture.Height()), mBand(texture.Width(), std::min(kBandRows, texture.Height())) {
        if (halves) {
            mHalf.emplace(std::max(texture.Width() / 2, 1), std::max(texture.Height() / 2, 1));
            mAbove.resize(static_cast<std::size_t>(texture.Width()));
        }
    }

    void Take(int y, const Pixel* row) override {
        const int width = mBand.Width();
        std::copy_n(row, width, mBand.Row(y % kBandRows));
        if (mHalf) {
            // As `Bitmap::Halved` pairs them: a last row without a partner below is halved with itself.
            if (y % 2 == 0)
                std::copy_n(row, width, mAbove.data());
            if (y / 2 < mHalf->Height() && (y % 2 == 1 || y + 1 == mHeight))
                Bitmap::HalveRows(mAbove.data(), row, width, mHalf->Row(y / 2));
        }
        if (y % kBandRows == kBandRows - 1 || y + 1 == mHeight) {
            const int top = y - y % kBandRows;
            const SDL_Rect rows{0, top, width, y + 1 - top};
            if (SDL_UpdateTexture(mCopy, &rows, mBand.Row(0), mBand.Pitch()) != 0)
                ThrowSdlError("Cannot upload a texture");
        }
    }

    /// The pixels at half the size, with the white row that plain shapes are drawn from.
    Bitmap Half() {
        if (!mHalf)
            throw std::logic_error("A page read at its size was not asked to halve itself");
        return KeptWhite(std::move(*mHalf));
    }

private:
    SDL_Texture* mCopy;
    int mHeight;
    Bitmap mBand;
    std::optional<Bitmap> mHalf;
    std::vector<Pixel> mAbove;
};

/// How many times a texture drawn at a scale may be halved before it is smaller than it is shown, as `SizeFor` counts:
/// as often as there are copies where it is drawn down to nothing.
int HalvingsAt(float scale) {
    if (!(scale > 0))
        return SdlDevice::kReducedCopies;
    const float halvings = std::floor(-std::log2(scale) + kSizeTolerance);
    return static_cast<int>(std::clamp(halvings, 0.0f, static_cast<float>(SdlDevice::kReducedCopies)));
}

/// The largest copy, in halvings, that the scales a texture has been drawn at could take: as many as it can be halved
/// exactly. A texture that nobody has said how large it is drawn is kept at its own size.
int LargestCopy(const Texture& texture) {
    const float scale = texture.LargestDrawnScale();
    if (!(scale > 0))
        return 0;
    const int halvings = HalvingsAt(scale / kUnseenEnlargement);
    glm::ivec2 size(texture.Width(), texture.Height());
    int largest = 0;
    while (largest < halvings && size.x % 2 == 0 && size.y % 2 == 0) {
        size /= 2;
        ++largest;
    }
    return largest;
}

/// The largest and the smallest copy, in halvings, that the triangles take where every copy is held: none but the
/// texture's own size for one never drawn reduced.
std::pair<int, int> SizesTaken(const Texture& texture, std::span<const PixelVertex> vertices,
                               std::span<const int> indices) {
    if (!texture.IsDrawnReduced())
        return {0, 0};
    const glm::vec2 texels(texture.Width(), texture.Height());
    int largest = SdlDevice::kReducedCopies;
    int smallest = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (const std::optional<int> size = SizeFor(vertices[indices[i]], vertices[indices[i + 1]],
                                                    vertices[indices[i + 2]], texels, SdlDevice::kReducedCopies)) {
            largest = std::min(largest, *size);
            smallest = std::max(smallest, *size);
        }
    }
    return {largest, smallest};
}

} // namespace

SdlDevice::SdlDevice(SdlPtr<SDL_Renderer> renderer) : mRenderer(std::move(renderer)) {
    SDL_SetRenderDrawBlendMode(Renderer(), SDL_BLENDMODE_BLEND);
}

void SdlDevice::Draw(const DrawList& list, int left, int top, std::span<const PixelRect> areas) {
    BeginLayers(list, left, top);
    glm::ivec2 output{};
    SDL_GetRendererOutputSize(Renderer(), &output.x, &output.y);
    const bool fillsOutput =
        left == 0 && top == 0 && output == glm::ivec2(list.Bounds().Width(), list.Bounds().Height());
    if (areas.empty())
        DrawWithin(list, list.Bounds(), fillsOutput);
    for (const PixelRect& area : areas)
        DrawWithin(list, area, fillsOutput && area == list.Bounds());
    EndLayers();
}

void SdlDevice::BeginLayers(const DrawList& list, int left, int top) {
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) {
            mTextures.Touch(*batch.texture);
            LetGoOfUnneededSize(*batch.texture);
            NoteWantedPart(batch);
        }
    }
    mTextures.LetGoOfUntouched();
    const SDL_Rect viewport{left, top, list.Bounds().Width(), list.Bounds().Height()};
    SDL_RenderSetViewport(Renderer(), &viewport);
}

void SdlDevice::DrawLayer(const DrawList& list, const PixelRect& area, const Layer& layer) {
    DrawWithin(list, area, false, &layer);
}

void SdlDevice::EndLayers() {
    SDL_RenderSetClipRect(Renderer(), nullptr);
    SDL_RenderSetViewport(Renderer(), nullptr);
    mTextures.EndFrame();
    ++mFrame;
    std::erase_if(mAwaitingReduction, [&](const auto& awaiting) { return !mTextures.Holds(awaiting.first); });
    mWantedParts.clear();
}

void SdlDevice::DrawWithin(const DrawList& list, const PixelRect& area, bool isWholeOutput, const Layer* layer) {
    if (!layer || layer->isBottom)
        FillBackground(list, area, isWholeOutput);

    const std::span<const DrawList::Batch> batches = list.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        const PixelRect within = batch.clip.Intersection(area);
        if (within.IsEmpty())
            continue;
        std::span<const int> indices(batch.indices);
        if (layer)
            indices = indices.subspan(layer->first[i], layer->end[i] - layer->first[i]);
        if (area != list.Bounds())
            indices = Near(batch, indices, area);
        // Each draw costs the renderer a setting of its state even when it draws nothing.
        if (indices.empty())
            continue;
        const SDL_Rect clip = ToSdl(within);
        SDL_RenderSetClipRect(Renderer(), &clip);
        if (!batch.texture)
            DrawTriangles(nullptr, batch.vertices, indices);
        else
            DrawAtSizes(CopiesOf(*batch.texture, batch.vertices, indices), *batch.texture, batch.vertices, indices);
    }
}

void SdlDevice::FillBackground(const DrawList& list, const PixelRect& area, bool isWholeOutput) {
    const SDL_Rect whole = ToSdl(area);
    SDL_RenderSetClipRect(Renderer(), &whole);
    const Pixel background = list.Background();
    SDL_SetRenderDrawColor(Renderer(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    if (isWholeOutput) {
        // A clear is a plain fill of memory; a rectangle would go through the pixel pipeline, which on OpenGL
        // without a graphics card costs as much as a sprite over the whole picture.
        SDL_RenderClear(Renderer());
    } else {
        // Blending an opaque colour would change nothing, and the software renderer would do it pixel by pixel.
        SDL_SetRenderDrawBlendMode(Renderer(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(Renderer(), &whole);
        SDL_SetRenderDrawBlendMode(Renderer(), SDL_BLENDMODE_BLEND);
    }
}

// The renderer would find out the same, but only after it has set up every triangle.
std::span<const int> SdlDevice::Near(const DrawList::Batch& batch, std::span<const int> indices,
                                     const PixelRect& area) {
    mNearIndices.clear();
    const glm::vec2 least(area.left, area.top);
    const glm::vec2 most(area.right, area.bottom);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec2 a = batch.vertices[indices[i]].position;
        const glm::vec2 b = batch.vertices[indices[i + 1]].position;
        const glm::vec2 c = batch.vertices[indices[i + 2]].position;
        const glm::vec2 low = glm::min(a, glm::min(b, c));
        const glm::vec2 high = glm::max(a, glm::max(b, c));
        if (high.x >= least.x && low.x <= most.x && high.y >= least.y && low.y <= most.y)
            mNearIndices.insert(mNearIndices.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                                indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    return mNearIndices;
}

SDL_Texture* SdlDevice::Upload(const Texture& texture) {
    return CopiesOf(texture, {}, {}).At(0);
}

SdlDevice::Copies& SdlDevice::CopiesOf(const Texture& texture, std::span<const PixelVertex> vertices,
                                       std::span<const int> indices) {
    if (IsDrawnWhole())
        return WholeCopiesOf(texture);
    // What the painter has seen of the texture decides which copies a triangle could take: one drawn at half its size
    // or less never takes the copy at its own size, one drawn at a quarter or less not the half either, and one never
    // drawn below half its size never a smaller one. The triangles drawn now decide which copies must be there: each
    // takes the copy that it would if every copy were held, so that the picture is the one drawn whole.
    const auto [frameLargest, frameSmallest] = SizesTaken(texture, vertices, indices);
    int largest = std::min(LargestCopy(texture), frameLargest);
    // A page drawn at its own size in a few places only keeps its own size there, and half its size elsewhere.
    const std::optional<PixelRect> part = largest == 0 ? PartToKeep(texture) : std::nullopt;
    if (part)
        largest = 1;
    // One whose smallest scale nobody has said gets every copy.
    const float smallestScale = texture.SmallestDrawnScale();
    const int smallestNeeded = std::isfinite(smallestScale) ? HalvingsAt(smallestScale) : kReducedCopies;
    const int smallest = texture.IsDrawnReduced() ? std::max({smallestNeeded, largest, frameSmallest}) : largest;
    const auto refresh = [&](Copies& copies) {
        if (smallest > largest)
            mAwaitingReduction[texture.Id()] = nullptr;
        else
            mAwaitingReduction.erase(texture.Id());
        return Refresh(texture, copies, largest);
    };
    Copies* copies = &mTextures.Get(texture, refresh);
    if (copies->largest > largest && (!copies->hasShrunk || copies->wantsLarger || copies->largest > frameLargest)) {
        ShortcutTally::Dropped(copies->hasShrunk ? Shortcut::LargestLetGo : Shortcut::SmallerCopies);
        // Drawn larger than before, or than since its largest copy was let go of: the smaller copies stay beside it.
        Grow(texture, *copies, largest);
        mTextures.Recount(texture, copies->Bytes());
        ++mCopiesMade;
    }
    if (part && !part->IsEmpty() && copies->largest > 0 && copies->partArea != *part) {
        ShortcutTally::Taken(Shortcut::Pieces);
        copies->part = MakeTexture(texture.PixelsWithin(*part));
        copies->partArea = *part;
        copies->partNeededAt = mFrame;
        mTextures.Recount(texture, copies->Bytes());
    }
    // A copy that a triangle takes now is not let go of.
    if (frameLargest <= copies->largest)
        copies->largestNeededAt = mFrame;
    // Made at once, as the frame's triangles are to take them: a page drawn from a larger copy until a later frame
    // would show other pixels until then.
    if (smallest > copies->smallest) {
        Reduce(texture, *copies, smallest);
        mTextures.Recount(texture, copies->Bytes());
        ++mCopiesMade;
    }
    return *copies;
}

// Every copy that a triangle could take, made at once and whole, and kept for as long as the texture is there.
SdlDevice::Copies& SdlDevice::WholeCopiesOf(const Texture& texture) {
    Copies& copies = mTextures.Get(texture, [&](Copies& fresh) { return Refresh(texture, fresh, 0); });
    if (const int smallest = texture.IsDrawnReduced() ? kReducedCopies : 0; copies.smallest < smallest) {
        Reduce(texture, copies, smallest);
        mTextures.Recount(texture, copies.Bytes());
    }
    return copies;
}

std::size_t SdlDevice::Refresh(const Texture& texture, Copies& copies, int largest) {
    SdlPtr<SDL_Texture> kept = copies.largest == largest ? std::move(copies.sizes[largest]) : nullptr;
    if (largest > 0)
        ShortcutTally::Taken(Shortcut::SmallerCopies);
    copies = Copies{.largest = largest, .smallest = largest, .revision = texture.Revision(), .largestNeededAt = mFrame};
    // The pixels of the next copy down are kept for the smaller copies, made next, only if there are to be some.
    const auto awaiting = mAwaitingReduction.find(texture.Id());
    std::optional<Bitmap> next;
    copies.sizes[largest] =
        MakeCopy(texture, largest, std::move(kept), awaiting != mAwaitingReduction.end() ? &next : nullptr);
    if (awaiting != mAwaitingReduction.end() && next)
        awaiting->second = std::make_unique<Bitmap>(std::move(*next));
    return copies.Bytes();
}

SdlPtr<SDL_Texture> SdlDevice::MakeCopy(const Texture& texture, int size, SdlPtr<SDL_Texture> reused,
                                        std::optional<Bitmap>* next) {
    if (size > 0) {
        Bitmap shown = HalvedAt(texture, size);
        if (!reused || SDL_UpdateTexture(reused.get(), nullptr, shown.Row(0), shown.Pitch()) != 0)
            reused = MakeTexture(shown);
        if (next)
            *next = ReducedPage(shown);
        return reused;
    }
    if (!reused)
        reused = NewTexture(texture.Width(), texture.Height());
    BandUpload upload(reused.get(), texture, next != nullptr);
    texture.EachRow(upload);
    if (next)
        *next = upload.Half();
    return reused;
}

void SdlDevice::Grow(const Texture& texture, Copies& copies, int largest) {
    const int held = copies.largest;
    std::optional<Bitmap> next;
    SdlPtr<SDL_Texture> copy = MakeCopy(texture, largest, nullptr, largest + 1 < held ? &next : nullptr);
    for (int size = largest + 1; size < held && next; ++size) {
        copies.sizes[size] = MakeTexture(*next);
        if (size + 1 < held)
            next = ReducedPage(*next);
    }
    copies.sizes[largest] = std::move(copy);
    copies.largest = largest;
    copies.hasShrunk = false;
    copies.wantsLarger = false;
    copies.largestNeededAt = mFrame;
    // The triangles that took the piece take the page at its own size now, and the piece is given up.
    if (largest == 0) {
        if (copies.part)
            ShortcutTally::Dropped(Shortcut::Pieces);
        copies.part.reset();
        copies.partArea = {};
    }
    // Pixels kept for the smaller copies were of the size that was the largest.
    mAwaitingReduction.erase(texture.Id());
}

bool SdlDevice::MayKeepPart(const Texture& texture) {
    // Only art that is mostly drawn smaller, on a page that halves exactly, which is not already held whole.
    if (IsDrawnWhole() || !texture.IsDrawnReduced() || texture.Width() % 2 != 0 || texture.Height() % 2 != 0 ||
        LargestCopy(texture) != 0)
        return false;
    const Copies* copies = mTextures.Find(texture);
    return !copies || copies->revision != texture.Revision() || copies->largest > 0;
}

void SdlDevice::NoteWantedPart(const DrawList::Batch& batch) {
    const Texture& texture = *batch.texture;
    if (!MayKeepPart(texture))
        return;
    PixelRect& wanted = mWantedParts[texture.Id()];
    const std::int64_t most = AreaOf({0, 0, texture.Width(), texture.Height()}) / kLargestPartShare;
    const glm::vec2 texels(texture.Width(), texture.Height());
    const auto& indices = batch.indices;
    const auto& vertices = batch.vertices;
    for (std::size_t i = 0; i + 2 < indices.size() && AreaOf(wanted) <= most; i += 3) {
        const PixelVertex& a = vertices[indices[i]];
        const PixelVertex& b = vertices[indices[i + 1]];
        const PixelVertex& c = vertices[indices[i + 2]];
        if (SizeFor(a, b, c, texels, kReducedCopies) == 0)
            wanted = United(wanted, TexelsRead(a, b, c, texels));
    }
    if (Copies* copies = mTextures.Find(texture); copies && !wanted.IsEmpty())
        copies->partNeededAt = mFrame;
}

std::optional<PixelRect> SdlDevice::PartToKeep(const Texture& texture) {
    if (!MayKeepPart(texture))
        return std::nullopt;
    // A piece already held is grown, never cut smaller, so that sprites drawn large by turns are not read again and
    // again.
    const Copies* copies = mTextures.Find(texture);
    const auto wanted = mWantedParts.find(texture.Id());
    const std::optional<PixelRect> part =
        SpanningPowersOfTwo(United(copies && copies->part ? copies->partArea : PixelRect{},
                                   wanted != mWantedParts.end() ? wanted->second : PixelRect{}),
                            texture);
    if (!part || AreaOf(*part) > AreaOf({0, 0, texture.Width(), texture.Height()}) / kLargestPartShare)
        return std::nullopt;
    return part;
}

void SdlDevice::LetGoOfUnneededSize(const Texture& texture) {
    Copies* copies = mTextures.Find(texture);
    // Several batches may draw from one texture, and the scales are asked for once a frame.
    if (!copies || copies->checkedAt == mFrame || IsDrawnWhole())
        return;
    copies->checkedAt = mFrame;
    if (copies->part && mFrame - copies->partNeededAt >= kUnneededFrames) {
        ShortcutTally::Dropped(Shortcut::Pieces);
        copies->part.reset();
        copies->partArea = {};
        mTextures.Recount(texture, copies->Bytes());
    }
    // What no scale was noted for may be drawn at any size.
    const float recent = texture.TakeRecentLargestScale();
    const int halvings = recent > 0 ? HalvingsAt(recent) : 0;
    copies->wantsLarger = halvings < copies->largest;
    if (halvings <= copies->largest)
        copies->largestNeededAt = mFrame;
    // Only a copy with a smaller one beside it goes: the triangles that took it would have taken the smaller one, so
    // the picture stays the same, and nothing has to be read again.
    if (copies->smallest > copies->largest && mFrame - copies->largestNeededAt >= kUnneededFrames) {
        ShortcutTally::Taken(Shortcut::LargestLetGo);
        copies->sizes[copies->largest].reset();
        ++copies->largest;
        copies->hasShrunk = true;
        copies->largestNeededAt = mFrame;
        mTextures.Recount(texture, copies->Bytes());
    }
}

void SdlDevice::Reduce(const Texture& texture, Copies& copies, int smallest) {
    // The pixels at the size of the next copy down, kept when the largest was made.
    std::unique_ptr<Bitmap> pixels;
    if (const auto awaiting = mAwaitingReduction.find(texture.Id()); awaiting != mAwaitingReduction.end()) {
        pixels = std::move(awaiting->second);
        mAwaitingReduction.erase(awaiting);
    }
    // A page first drawn at one size and later smaller, or whose pixels were not kept, is read again, at the size of
    // its next copy down.
    Bitmap reduced = pixels ? std::move(*pixels) : HalvedAt(texture, copies.largest + 1);
    for (int size = copies.largest + 1; size <= smallest; ++size) {
        if (size > copies.smallest)
            copies.sizes[size] = MakeTexture(reduced);
        if (size < smallest)
            reduced = ReducedPage(reduced);
    }
    copies.smallest = smallest;
}

std::size_t SdlDevice::Copies::Bytes() const {
    std::size_t bytes = 0;
    const auto add = [&](const SdlPtr<SDL_Texture>& copy) {
        int width = 0;
        int height = 0;
        if (copy && SDL_QueryTexture(copy.get(), nullptr, nullptr, &width, &height) == 0)
            bytes += sizeof(Pixel) * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    };
    std::ranges::for_each(sizes, add);
    add(part);
    return bytes;
}

void SdlDevice::ForgetTextures() {
    mTextures = TextureCache<Copies>(kTextureBudgetBytes);
    mAwaitingReduction.clear();
}

SdlPtr<SDL_Texture> SdlDevice::NewTexture(int width, int height) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture)
        ThrowSdlError("Cannot upload a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SdlPtr<SDL_Texture> SdlDevice::MakeTexture(const Bitmap& pixels) {
    SdlPtr<SDL_Texture> texture = NewTexture(pixels.Width(), pixels.Height());
    if (SDL_UpdateTexture(texture.get(), nullptr, pixels.Row(0), pixels.Pitch()) != 0)
        ThrowSdlError("Cannot upload a texture");
    return texture;
}

void SdlDevice::DrawTriangles(SDL_Texture* texture, std::span<const PixelVertex> vertices,
                              std::span<const int> indices) {
    SDL_RenderGeometry(Renderer(), texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

// Texture coordinates are fractions of the page, so each copy takes the same vertices.
void SdlDevice::DrawAtSizes(Copies& copies, const Texture& texture, std::span<const PixelVertex> vertices,
                            std::span<const int> indices) {
    if (copies.smallest == copies.largest && !copies.part)
        return DrawTriangles(copies.At(0), vertices, indices);
    const auto drawRun = [&](int size, std::span<const int> run) {
        if (size < copies.largest && copies.part)
            DrawFromPart(copies, texture, vertices, run);
        else
            DrawTriangles(copies.At(size), vertices, run);
    };
    const glm::vec2 texels(texture.Width(), texture.Height());
    std::size_t runStart = 0;
    std::optional<int> runSize;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::optional<int> size =
            SizeFor(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels, kReducedCopies);
        if (size && runSize && size != runSize) {
            drawRun(*runSize, indices.subspan(runStart, i - runStart));
            runStart = i;
        }
        runSize = size ? size : runSize;
    }
    drawRun(runSize.value_or(0), indices.subspan(runStart));
}

// The piece's texture coordinates are fractions of the piece, so its triangles are given vertices of their own. Every
// triangle drawn larger this frame lies in the piece; one that does not, as a plain shape's, keeps the copy that it
// would have had, drawn in its turn.
void SdlDevice::DrawFromPart(const Copies& copies, const Texture& texture, std::span<const PixelVertex> vertices,
                             std::span<const int> indices) {
    const glm::vec2 texels(texture.Width(), texture.Height());
    const glm::vec2 origin(copies.partArea.left, copies.partArea.top);
    const glm::vec2 size(copies.partArea.Width(), copies.partArea.Height());
    mPartVertices.clear();
    mPartIndices.clear();
    mPartIndexOf.clear();
    std::size_t outsideStart = 0;
    const auto drawOutside = [&](std::size_t end) {
        if (end > outsideStart)
            DrawTriangles(copies.At(0), vertices, indices.subspan(outsideStart, end - outsideStart));
    };
    const auto drawInside = [&] {
        if (!mPartIndices.empty())
            DrawTriangles(copies.part.get(), mPartVertices, mPartIndices);
        mPartVertices.clear();
        mPartIndices.clear();
        mPartIndexOf.clear();
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const PixelVertex& a = vertices[indices[i]];
        const PixelVertex& b = vertices[indices[i + 1]];
        const PixelVertex& c = vertices[indices[i + 2]];
        const PixelRect read = TexelsRead(a, b, c, texels);
        if (read.Intersection(copies.partArea) != read) {
            drawInside();
            continue;
        }
        drawOutside(i);
        outsideStart = i + 3;
        // Vertices shared stay shared, as a renderer may copy a pair of triangles that make a rectangle as one.
        for (const int index : indices.subspan(i, 3)) {
            const auto [placed, isNew] = mPartIndexOf.try_emplace(index, static_cast<int>(mPartVertices.size()));
            if (isNew) {
                const PixelVertex& vertex = vertices[index];
                mPartVertices.push_back({vertex.position, vertex.color, (vertex.uv * texels - origin) / size});
            }
            mPartIndices.push_back(placed->second);
        }
    }
    drawInside();
    drawOutside(indices.size());
}

} // namespace paddock
