#pragma once

#include "engine/core/Unfilled.h"
#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace paddock {

class Texture;

/// A corner of a finished triangle: in pixels from the top left of the picture.
struct PixelVertex {
    glm::vec2 position;
    Pixel color;
    glm::vec2 uv;
};

/// A corner of an untextured triangle before it is placed: all that a mesh kept from frame to frame needs to hold.
struct PlainVertex {
    glm::vec2 position;
    Pixel color;
};

/// Carries a point to `origin + axisX * x + axisY * y`.
struct AffineMap {
    glm::vec2 origin;
    glm::vec2 axisX;
    glm::vec2 axisY;

    glm::vec2 operator()(glm::vec2 point) const { return origin + axisX * point.x + axisY * point.y; }
};

/// What the maker of some triangles knows of them without reading them again: a box round their positions, and a
/// number that no other vertices and indices ever given to a list share.
struct KnownTriangles {
    glm::vec2 least;
    glm::vec2 most;
    std::uint64_t identity = 0;
};

/// One frame as plain triangles, back to front, gathered into few draw calls: triangles may join an earlier call if
/// they touch nothing that is drawn after it. It names its textures without owning them, so it is good only until the
/// game runs on.
class DrawList {
public:
    /// Triangles that share a texture (or have none) and a clip: one draw call.
    struct Batch {
        const Texture* texture = nullptr;
        PixelRect clip;
        UnfilledVector<PixelVertex> vertices;
        UnfilledVector<int> indices;
    };

    /// Empties the list for a picture of the given size, keeping its memory.
    void Reset(int width, int height, Pixel background);

    /// Adds triangles. Without a texture they can join a batch whatever it draws from.
    void Add(std::span<const PixelVertex> vertices, std::span<const int> indices, const Texture* texture,
             const PixelRect& clip);
    /// The same for triangles whose positions the caller has already found to lie between `least` and `most`. Gives
    /// the mark they leave on their cells.
    std::uint64_t Add(std::span<const PixelVertex> vertices, std::span<const int> indices, const Texture* texture,
                      const PixelRect& clip, glm::vec2 least, glm::vec2 most);
    /// Adds again just what an earlier `Add` added, whose mark it gave, without reading the vertices to sum them up.
    void AddMarked(std::span<const PixelVertex> vertices, std::span<const int> indices, const Texture* texture,
                   const PixelRect& clip, glm::vec2 least, glm::vec2 most, std::uint64_t mark);
    /// Adds untextured feathered fans, one after another in `vertices`, with so many points each as `fans` says,
    /// whose positions an affine map carries to pixels on the way in. Their maker knows their box and has told them
    /// apart from all others, so that neither needs a pass over the vertices: they are read once, on the way in, and
    /// their triangles are written as they are placed.
    void AddPlaced(std::span<const PlainVertex> vertices, std::span<const int> fans, const AffineMap& map,
                   const PixelRect& clip, const KnownTriangles& known);

    /// Opens a run of untextured feathered fans that their maker writes straight into the list, in pixels, one fan at
    /// a time, so that they are never copied: they go into the batch where they would go if they lay where their maker
    /// guesses (`likely`, in their own coordinates, which `placing` carries to pixels), else into the last, and move
    /// only if `EndFans` finds that they belong in another. Nothing else may be added until the run is ended.
    using Box = std::pair<glm::vec2, glm::vec2>;
    void BeginFans(const PixelRect& clip, const AffineMap& placing, std::optional<Box> likely);
    /// Room for the vertices of a fan of so many points, whose triangles are already written; good until the next
    /// call. Each vertex's `uv` is to be `FanUv()`.
    PixelVertex* AddFan(int points);
    glm::vec2 FanUv() const { return mOpenFans.uv; }
    /// Ends the run, whose vertices lay between `known.least` and `known.most` before `placing` carried them to
    /// pixels.
    void EndFans(const KnownTriangles& known, const AffineMap& placing);

    const PixelRect& Bounds() const { return mBounds; }
    Pixel Background() const { return mBackground; }
    std::span<const Batch> Batches() const { return std::span(mBatches).first(mBatchCount); }

    int DrawCalls() const { return static_cast<int>(mBatchCount); }
    /// What the batches' vertices and indices hold, used or not.
    std::size_t HeldBytes() const;
    int TriangleCount() const;

    static constexpr int kGridColumns = 64;
    static constexpr int kGridRows = 96;
    /// How often a list lets go of what its batches hold beyond what recent frames needed: each this many times it is
    /// made, which in a window, made for every picture, is ten seconds at 60 pictures a second.
    static constexpr int kFramesBetweenFittings = 600;

    /// For each of the cells into which the picture is divided, row by row, a number that sums up everything drawn
    /// over it, in order: where two lists of the same size differ in a cell, their pictures may differ there, and
    /// where they agree they are the same.
    std::span<const std::uint64_t> CellMarks() const { return mCellMarks; }
    /// The pixels of a run of cells in one row, with a pixel to spare all round.
    PixelRect CellPixels(int row, int firstColumn, int lastColumn) const;
    /// The pixels whose centres lie in a rectangle of cells, both ends included: on a rasteriser that fills a pixel by
    /// its centre, as OpenGL does, only what is drawn over those cells reaches them.
    PixelRect CellCentres(int firstRow, int firstColumn, int lastRow, int lastColumn) const;
    /// The cell that holds a pixel's centre, as a column or a row.
    int ColumnOfPixel(int x) const;
    int RowOfPixel(int y) const;

    /// A rectangle of the cells into which the picture is divided. A row's cells are the bits of one word.
    struct Cells {
        int firstRow = 0;
        int lastRow = 0;
        std::uint64_t columns = 0;
    };

    /// One addition to the list: the cells it drew over, the mark it left on them, and where its indices begin in
    /// its batch. An item's indices follow those of every item added before it to the same batch, and two items
    /// over a cell are drawn in the order in which they were added.
    struct Item {
        Cells cells;
        std::uint64_t mark = 0;
        std::uint32_t batch = 0;
        std::uint32_t firstIndex = 0;
    };
    std::span<const Item> Items() const { return mItems; }

private:
    /// The cells that a batch may have drawn in.
    struct Coverage {
        bool Touches(const Cells& cells) const;
        void Include(const Cells& cells);

        std::array<std::uint64_t, kGridRows> rows{};
        /// The columns and rows that hold any, so that most of what lies elsewhere is told apart without a row's look.
        std::uint64_t columns = 0;
        int firstRow = kGridRows;
        int lastRow = -1;
    };

    void Mark(const Cells& cells, std::uint64_t mark);
    Cells CellsBetween(glm::vec2 least, glm::vec2 most) const;
    /// The cells that hold whatever lay between `low` and `high` before the map carried it.
    Cells CellsPlaced(glm::vec2 low, glm::vec2 high, const AffineMap& map) const;
    /// Marks the cells and notes the addition, and gives a batch that will do, for the caller to add to.
    Batch& Open(const Texture* texture, const PixelRect& clip, const Cells& cells, std::uint64_t mark);
    /// Appends the indices to the batch, counted from the end of its vertices, which the caller then adds.
    static void AppendIndices(Batch& batch, std::span<const int> indices);
    /// The triangles of a feathered fan of so many points from its first vertex, written once and kept, padded to a
    /// whole number of groups of eight.
    const std::vector<int>& FanPattern(int points) {
        return points < std::ssize(mFanPatterns) && !mFanPatterns[points].empty() ? mFanPatterns[points]
                                                                                  : MakeFanPattern(points);
    }
    const std::vector<int>& MakeFanPattern(int points);
    /// Makes room in the batch of the open run of fans for it to reach so far.
    static void RoomForFans(Batch& batch, std::size_t vertexEnd, std::size_t indexEnd);
    std::size_t BatchFor(const Texture* texture, const PixelRect& clip, const Cells& cells);
    /// Moves the open run of fans to the end of another batch.
    void MoveFans(std::size_t to);
    std::size_t BeginBatch(const PixelRect& clip);

    PixelRect mBounds;
    Pixel mBackground;
    /// Those past `mBatchCount` are only kept for their memory.
    std::vector<Batch> mBatches;
    /// The most that each batch's place held in any frame since the list last let go of what it does not need.
    struct Held {
        std::size_t vertices = 0;
        std::size_t indices = 0;
    };
    std::vector<Held> mMostHeld;
    /// Frames since then.
    int mFramesSinceFitted = 0;
    /// Lets go of what the batches' places hold beyond twice what the frames since last time have needed, and of the
    /// places that they did not use: each place keeps its largest frame's worth, so without this a list would hold the
    /// sum of every place's largest, which only grows as play goes on.
    void FitToRecentFrames();
    std::vector<Coverage> mCoverage;
    std::vector<Item> mItems;
    /// By number of points.
    std::vector<std::vector<int>> mFanPatterns;
    /// Where the run of fans being written began.
    struct OpenFans {
        std::size_t batch = 0;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        /// How far the run reaches: its batch may hold more, as room for the fans still to come.
        std::size_t vertexEnd = 0;
        std::size_t indexEnd = 0;
        PixelRect clip;
        /// Whether the batch was begun for them.
        bool ownBatch = false;
        /// Whether the batch was the one where they would go if they lay where their maker guessed.
        bool isGuessed = false;
        glm::vec2 uv{0};
    };
    OpenFans mOpenFans;
    std::vector<std::uint64_t> mCellMarks = std::vector<std::uint64_t>(kGridRows * kGridColumns);
    std::size_t mBatchCount = 0;
};

} // namespace paddock
