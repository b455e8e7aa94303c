/*
 * Checks that draw lists become the right pixels, whichever device draws them and however few of
 * the pixels it redraws. SDL's software renderer draws into plain bitmaps, which are compared with
 * the rasterizer's, with a fresh device's or with colours worked out by hand. Many tests draw the
 * same list for several frames, because a page is uploaded in one frame and its smaller copies
 * come in later ones. Others follow which copies a device keeps, what a cache lets go of, and
 * which areas count as changed. The last two cover the fitting of the screen and the pacing of
 * steps.
 */
#include "engine/platform/FramePacer.h"
#include "engine/render/ChangedAreas.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/Painter.h"
#include "engine/render/PngRows.h"
#include "engine/render/device/KeptPicture.h"
#include "engine/render/device/Rasterizer.h"
#include "engine/render/device/SdlDevice.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

using namespace std::chrono_literals;

/// The surface that a device over a bitmap draws into, made before the device and let go after it.
struct BitmapSurface {
    SdlPtr<SDL_Surface> surface;
};

/// A device whose renderer is SDL's software one, drawing straight into a bitmap's pixels.
class BitmapDevice : private BitmapSurface, public SdlDevice {
public:
    // Bases are built in the order in which they are listed, so the surface exists when the
    // renderer is made over it. The bitmap must outlive the device, which draws into its pixels.
    explicit BitmapDevice(const Bitmap& bitmap)
        : BitmapSurface{SurfaceOver(bitmap)},
          SdlDevice(SdlPtr<SDL_Renderer>(SDL_CreateSoftwareRenderer(surface.get()))) {}
};

TEST(Rasterizer, TranslucentTrianglesMeetWithoutGapOrOverlap) {
    constexpr int kSize = 64;
    // Over black, one layer of this gives 128, two give about 192 and none gives 0, so a pixel
    // drawn twice or missed stands out.
    constexpr Pixel kHalf{255, 255, 255, 128};
    // A fan whose hub and some of whose spokes lie exactly on pixel centres.
    std::vector<PixelVertex> vertices{{{32.5f, 32.5f}, kHalf, {}}};
    // The rim lies outside the picture, so that the fan covers it whole. One point is millions of
    // pixels away, to try the arithmetic on very long edges.
    for (const Vec2 rim : {Vec2(-60, 32.5f), Vec2(-67.5f, -67.5f), Vec2(32.5f, -90), Vec2(171.3f, -8), Vec2(9e6f, 9e6f),
                           Vec2(11.1f, 140)})
        vertices.push_back({rim, kHalf, {}});
    DrawList list;
    list.Reset(kSize, kSize, kBlack);
    // The six triangles close the circle round the hub. Some run clockwise and others do not, so
    // neither direction may be dropped.
    list.Add(vertices, std::array{0, 1, 2, 0, 3, 2, 0, 3, 4, 0, 5, 4, 0, 5, 6, 0, 1, 6}, nullptr, list.Bounds());

    const Bitmap picture = Rasterizer::DrawOnce(list);
    EXPECT_NEAR(picture.Row(0)->r, 128, 1);
    // The range from the first row to the one past the last takes in the whole bitmap, since its
    // rows follow each other without gaps.
    EXPECT_EQ(std::count(picture.Row(0), picture.Row(kSize), *picture.Row(0)), kSize * kSize);
}

TEST_F(DrawingTest, EveryDeviceDrawsTheSamePicture) {
    Spawn(
        R"(<SpriteRenderer sprite="Test/Art/halves" scale="10"><Shape pos="0 1" size="0.2" fill="#00f"/></SpriteRenderer>)");
    const DrawList list = Build();
    Bitmap bySdl(list.Bounds().Width(), list.Bounds().Height());
    BitmapDevice device(bySdl);
    device.Draw(list);
    // SDL may hold drawing commands back until the frame is presented, so the bitmap is not to be
    // read before this.
    SDL_RenderPresent(device.Renderer());
    const Bitmap once = Rasterizer::DrawOnce(list);
    const Bitmap kept = Rasterizer().Draw(list);

    for (const Bitmap* picture : {&std::as_const(bySdl), &once, &kept}) {
        EXPECT_EQ(At(*picture, {300, 960}), kRed);
        EXPECT_EQ(At(*picture, {800, 960}), kGreen);
        EXPECT_EQ(At(*picture, {550, 1740}), kBlue);
        EXPECT_EQ(At(*picture, {540, 100}), kBlack);
    }
    // The point lies on the seam of the red half and the green one, where filtering mixes them
    // about evenly.
    EXPECT_NEAR(At(once, {540, 960}).r, 128, 20) << "the two halves are filtered into one another";
    EXPECT_NEAR(At(once, {545, 960}).r, At(kept, {545, 960}).r, 1);
}

/// A black column in every four, above the white rows that plain shapes are drawn from.
struct Stripes final : Texture {
    // The stripes come first and the white rows are painted over them, so plain shapes find white
    // there and no stripes.
    Stripes() : Texture(64, 64) {
        for (int x = 0; x < Width(); x += 4)
            pixels->Fill({x, 0, x + 1, Height()}, kBlack);
        PaintWhiteRows(*pixels);
    }
    std::shared_ptr<const Bitmap> Pixels() const override { return pixels; }
    bool IsDrawnReduced() const override { return true; }
    std::shared_ptr<Bitmap> pixels = std::make_shared<Bitmap>(64, 64, kWhitePixel);
};

// The corners go round the square from the least one, and the texture's corners go with them, as
// the indices in kSquare expect.
std::vector<PixelVertex> Square(Vec2 corner, float size, Vec2 uvLeast, Vec2 uvMost, Pixel color) {
    return {{corner, color, uvLeast},
            {corner + Vec2(size, 0), color, {uvMost.x, uvLeast.y}},
            {corner + Vec2(size), color, uvMost},
            {corner + Vec2(0, size), color, {uvLeast.x, uvMost.y}}};
}

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array kSquare{0, 1, 2, 0, 2, 3};

TEST(SdlDevice, ArtDrawnSmallerIsDrawnFromACopyOfThatSizeAndPlainShapesStayPlain) {
    const Stripes stripes;
    const auto quad = Square;
    const auto& kQuad = kSquare;
    DrawList list;
    list.Reset(64, 32, kRed);
    // A page 64 wide drawn 16 and 8 wide: a quarter and an eighth of its size. The v of 0.9 stops
    // short of the bottom, where the white rows are.
    for (const auto& [corner, size] : {std::pair(Vec2(0, 0), 16.0f), std::pair(Vec2(32, 0), 8.0f)})
        list.Add(quad(corner, size, Vec2(0), Vec2(1, 0.9f), kWhitePixel), kQuad, &stripes, list.Bounds());
    list.Add(quad({0, 20}, 8, {}, {}, kBlue), kQuad, nullptr, list.Bounds());
    // The plain square shares the art's draw call, taking its white from the same page. It
    // therefore goes through the smaller copies too, and must still come out as pure blue.
    ASSERT_EQ(list.DrawCalls(), 1);

    Bitmap picture(64, 32);
    BitmapDevice device(picture);
    // The first frame uploads the page, and the next makes the smaller copies.
    for (int frame = 0; frame < 3; ++frame) {
        device.Draw(list);
        SDL_RenderPresent(device.Renderer());
    }
    // Three white columns to a black one average 255 * 3 / 4 = 191. Picking single texels from the
    // full page would give stripes instead.
    for (const glm::ivec2 inside : {glm::ivec2(5, 5), glm::ivec2(10, 9), glm::ivec2(35, 3)})
        EXPECT_NEAR(picture.Row(inside.y)[inside.x].r, 191, 8) << "at " << inside.x << " " << inside.y;
    EXPECT_EQ(picture.Row(23)[3], kBlue);
}

TEST(SdlDevice, PagesFirstDrawnSmallerInOneFrameAllGetTheirSmallerCopies) {
    // Only one of them keeps its pixels until it is reduced; the others are read again.
    const std::array<Stripes, 3> pages;
    DrawList list;
    list.Reset(64, 16, kRed);
    // The pages lie side by side, 16 apart, each at a quarter of its size.
    for (std::size_t i = 0; i < pages.size(); ++i)
        list.Add(Square(Vec2(16.0f * i, 0), 16, Vec2(0), Vec2(1, 0.9f), kWhitePixel), kSquare, &pages[i],
                 list.Bounds());
    Bitmap picture(64, 16);
    BitmapDevice device(picture);
    // A frame to upload them, and then one to reduce each.
    for (std::size_t frame = 0; frame < 1 + pages.size(); ++frame)
        device.Draw(list);
    // The sixth column of each page's square.
    for (const int x : {5, 21, 37})
        EXPECT_NEAR(picture.Row(5)[x].r, 191, 8) << "at " << x;
}

TEST_F(DrawingTest, APageReadARowAtATimeIsThePageHalvedOrCut) {
    ASSERT_EQ(PngRows(mFolder / "atlases/page.png").Height(), 40) << "read a row at a time";
    const Texture& page = Sprite::Load("Test/Art/white")->Page();
    const std::shared_ptr<const Bitmap> pixels = page.Pixels();
    // Sizes are compared first, since the comparison of pixels relies on both bitmaps being
    // equally large.
    const auto same = [](const Bitmap& read, const Bitmap& expected) {
        return read.Width() == expected.Width() && read.Height() == expected.Height() &&
               std::equal(read.Row(0), read.Row(read.Height()), expected.Row(0));
    };
    EXPECT_TRUE(same(page.HalvedPixels(), pixels->Halved()));
    struct Rows final : Texture::RowTaker {
        // Each row goes where its y says, and the width of read says how much to copy, so read
        // must have its full size before EachRow is called.
        void Take(int y, const Pixel* row) override { std::copy_n(row, read.Width(), read.Row(y)); }
        Bitmap read;
    } rows;
    rows.read = Bitmap(page.Width(), page.Height());
    page.EachRow(rows);
    EXPECT_TRUE(same(rows.read, *pixels));
    // Within the art, reaching into the rows below it, and the whole page with its white rows.
    for (const PixelRect area : {PixelRect{3, 5, 17, 21}, PixelRect{0, 30, 9, 44}, pixels->Bounds()})
        EXPECT_TRUE(same(page.PixelsWithin(area), pixels->Cut(area))) << area.top << " to " << area.bottom;
}

/// Draws a sprite in a window at one scale after another, on a page that has not been drawn before.
class KeptSizesTest : public DrawingTest {
protected:
    struct Kept {
        int width = 0;
        bool hasNewCopies = false;
        bool operator==(const Kept&) const = default;
    };

    /// Draws the sprite at a scale for a few frames, long enough for smaller copies to be made, or for as many as are
    /// given; then says how wide the page's largest copy is, and whether smaller ones were made.
    Kept DrawnAt(std::string_view scale, int frames = 3) {
        Node& sprite = Spawn(fmt::format(R"(<SpriteRenderer sprite="Test/Art/white" scale="{}"/>)", scale));
        // The device's counter only matters as a difference, since earlier calls in the same test
        // have added to it.
        const int copiesBefore = mDevice.CopiesMade();
        for (int frame = 0; frame < frames; ++frame)
            mDevice.Draw(Build());
        // The step carries out the destruction, so the next call does not draw this sprite as
        // well.
        sprite.Destroy();
        mEngine.Step();
        int width = 0;
        SDL_QueryTexture(mDevice.Upload(mPage), nullptr, nullptr, &width, nullptr);
        return {width, mDevice.CopiesMade() > copiesBefore};
    }

    // Declared before the device, which draws into it, and so destroyed after it. A new device for
    // each test means that the page starts without copies.
    Bitmap mTarget{540, 960};
    BitmapDevice mDevice{mTarget};
    const Texture& mPage = Sprite::Load("Test/Art/white")->Page();
};

// The sprite's 40 pixels of art cover 40 of the list's at a scale of 1.
TEST_F(KeptSizesTest, APageDrawnAtHalfItsSizeOrLessIsKeptAtHalfItsSizeUntilItIsDrawnLarger) {
    // Never needed larger, the page is uploaded at half its size straight away, without a larger
    // upload to reduce, and so no copy is counted.
    EXPECT_EQ(DrawnAt("0.5"), (Kept{mPage.Width() / 2, false}));
    // Drawn whole, a triangle shown larger than half its size takes the copy at its own size, so that copy is made.
    EXPECT_EQ(DrawnAt("0.55"), (Kept{mPage.Width(), true})) << "enlarged by a tenth";
    EXPECT_EQ(DrawnAt("0.25"), (Kept{mPage.Width(), true})) << "and a quarter";
    EXPECT_EQ(DrawnAt("1").width, mPage.Width());
    // Nothing new is made: the copies from the earlier calls serve this scale.
    EXPECT_EQ(DrawnAt("0.5"), (Kept{mPage.Width(), false})) << "once drawn at its size, kept at it for a while";
}

TEST_F(KeptSizesTest, APageLongDrawnAtHalfItsSizeOrLessLetsGoOfItsFullSizeWithoutLookingDifferent) {
    EXPECT_EQ(DrawnAt("1").width, mPage.Width());
    // Ten frames at half size are too few for the full size to be given up.
    EXPECT_EQ(DrawnAt("0.5", 10).width, mPage.Width());
    const Bitmap drawnWithFullSize = mTarget;
    // 700 frames, at sixty a second, are close to twelve seconds.
    EXPECT_EQ(DrawnAt("0.5", 700).width, mPage.Width() / 2) << "ten seconds on";
    // The half-size copy was already the one in use, so giving up the full one must not change a
    // single pixel.
    EXPECT_TRUE(std::equal(mTarget.Row(0), mTarget.Row(mTarget.Height()), drawnWithFullSize.Row(0)));
    EXPECT_EQ(DrawnAt("0.55").width, mPage.Width()) << "drawn a little larger than half again";
    // Drawn at its size now and then, it keeps that size.
    for (int time = 0; time < 3; ++time) {
        // Three rounds make 1200 frames at a small scale, more than were enough above, but the
        // single frame at full size after each round starts the wait again.
        EXPECT_EQ(DrawnAt("0.25", 400).width, mPage.Width());
        DrawnAt("1", 1);
    }
}

TEST_F(KeptSizesTest, APageOnlyEverDrawnAtAQuarterOfItsSizeIsKeptAtAQuarter) {
    // As with the half above, the upload is made at the smaller size directly. The larger scale
    // that follows has the page read again at half.
    EXPECT_EQ(DrawnAt("0.25"), (Kept{mPage.Width() / 4, false}));
    EXPECT_EQ(DrawnAt("0.5").width, mPage.Width() / 2);
}

TEST_F(KeptSizesTest, APageGetsSmallerCopiesOnlyOnceItIsDrawnSmaller) {
    EXPECT_EQ(DrawnAt("1"), (Kept{mPage.Width(), false}));
    // 0.6 is more than half, so the full size is still the one to draw from and no smaller copy is
    // due.
    EXPECT_EQ(DrawnAt("0.6"), (Kept{mPage.Width(), false}));
    EXPECT_EQ(DrawnAt("0.25"), (Kept{mPage.Width(), true}));
}

/// A page whose every texel differs from its neighbours, drawn either smaller here and there or only ever whole.
struct Mottled final : Texture {
    explicit Mottled(bool isDrawnReduced) : Texture(64, 64), isDrawnReduced(isDrawnReduced) {
        // Red tells the column and green the row, in steps of 4 that stay below 256, so a picture
        // that is off by one texel differs.
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                pixels->Row(y)[x] = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                                     static_cast<std::uint8_t>((x * 7 + y * 13) % 256), 255};
        PaintWhiteRows(*pixels);
    }
    std::shared_ptr<const Bitmap> Pixels() const override { return pixels; }
    bool IsDrawnReduced() const override { return isDrawnReduced; }
    bool isDrawnReduced;
    std::shared_ptr<Bitmap> pixels = std::make_shared<Bitmap>(64, 64);
};

TEST(SdlDevice, APageDrawnAtItsSizeInOnePlaceOnlyIsKeptAtHalfWithThatPlaceAtItsSize) {
    // Eight of its texels drawn at their size, beside the whole page at half its size and a plain square.
    const auto draw = [](const Texture& page, Bitmap& picture) {
        page.NoteDrawnScale(0.5f, 1);
        DrawList list;
        list.Reset(64, 48, kBlack);
        list.Add(Square({0, 0}, 24, Vec2(0), Vec2(1, 0.75f), kWhitePixel), kSquare, &page, list.Bounds());
        // One square copied as a rectangle by SDL's software renderer, and one turned, which it fills a pixel at a
        // time.
        list.Add(Square({28, 4}, 8, page.Uv({20, 36}), page.Uv({28, 44}), kWhitePixel), kSquare, &page, list.Bounds());
        // Sides of 5 across and 5 down are 7.07 long and show 7 texels, so the turned square too
        // is drawn at the page's own size.
        const std::vector<PixelVertex> turned{{{44, 3}, kWhitePixel, page.Uv({20, 36})},
                                              {{49, 8}, kWhitePixel, page.Uv({27, 36})},
                                              {{44, 13}, kWhitePixel, page.Uv({27, 43})},
                                              {{39, 8}, kWhitePixel, page.Uv({20, 43})}};
        list.Add(turned, kSquare, &page, list.Bounds());
        list.Add(Square({40, 20}, 8, page.WhiteUv(), page.WhiteUv(), kBlue), kSquare, &page, list.Bounds());
        BitmapDevice device(picture);
        for (int frame = 0; frame < 3; ++frame)
            device.Draw(list);
        SDL_RenderPresent(device.Renderer());
        int width = 0;
        // Upload gives the device's main copy of the page, whose width shows whether it is kept
        // whole or at half.
        SDL_QueryTexture(device.Upload(page), nullptr, nullptr, &width, nullptr);
        return width;
    };
    const Mottled mostlySmaller(true);
    const Mottled whole(false);
    Bitmap inPart(64, 48);
    Bitmap fromWhole(64, 48);
    // The two pages have the same pixels and differ in what IsDrawnReduced says, so the second
    // picture shows what the first should look like.
    EXPECT_EQ(draw(mostlySmaller, inPart), mostlySmaller.Width() / 2);
    EXPECT_EQ(draw(whole, fromWhole), whole.Width());
    // Left, top, right and bottom: just the upright square and the turned one, leaving out the
    // page drawn small.
    const PixelRect drawnAtItsSize{28, 3, 50, 14};
    for (int y = drawnAtItsSize.top; y < drawnAtItsSize.bottom; ++y)
        EXPECT_TRUE(std::equal(inPart.Row(y) + drawnAtItsSize.left, inPart.Row(y) + drawnAtItsSize.right,
                               fromWhole.Row(y) + drawnAtItsSize.left))
            << "row " << y;
    EXPECT_EQ(inPart.Row(23)[43], kBlue);
}

/// A page taller than a band of uploaded rows, which says how often it was asked for its pixels whole, and which hands
/// them over a row at a time if it may.
struct Banded final : Texture {
    explicit Banded(bool handsRows) : Texture(96, 202), handsRows(handsRows) {
        // Colours that wrap round and an alpha from 128 to 255 make misplaced rows show, and
        // errors in the weighing by opacity as well.
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                pixels->Row(y)[x] = {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y),
                                     static_cast<std::uint8_t>((x * 7 + y * 13) % 256),
                                     static_cast<std::uint8_t>(128 + (x + y) % 128)};
        PaintWhiteRows(*pixels);
    }
    std::shared_ptr<const Bitmap> Pixels() const override {
        // Counts calls on a const page, hence the mutable counter. HalvedPixels and EachRow read
        // the bitmap directly and leave the count alone.
        ++wholeReads;
        return pixels;
    }
    Bitmap HalvedPixels() const override { return pixels->Halved(); }
    void EachRow(RowTaker& taker) const override {
        // Without leave to hand over rows, the page falls back on the base class's way of giving
        // them.
        if (!handsRows)
            return Texture::EachRow(taker);
        for (int y = 0; y < Height(); ++y)
            taker.Take(y, pixels->Row(y));
    }
    bool IsDrawnReduced() const override { return true; }
    bool handsRows;
    mutable int wholeReads = 0;
    std::shared_ptr<Bitmap> pixels = std::make_shared<Bitmap>(96, 202);
};

TEST(SdlDevice, APageUploadedARowAtATimeOrGrownLooksAsItWouldFromItsWholePixels) {
    const auto draw = [](SdlDevice& device, const Texture& page, float scale) {
        DrawList list;
        list.Reset(96, 202, kBlack);
        // The list keeps its size, so at a scale of 1 the page fills it, and at less it takes up
        // the upper left part.
        const Vec2 size = Vec2(page.Width(), page.Height()) * scale;
        const std::vector<PixelVertex> corners{{{0, 0}, kWhitePixel, {0, 0}},
                                               {{size.x, 0}, kWhitePixel, {1, 0}},
                                               {size, kWhitePixel, {1, 1}},
                                               {{0, size.y}, kWhitePixel, {0, 1}}};
        list.Add(corners, kSquare, &page, list.Bounds());
        // The first frame uploads the page, and the next makes a smaller copy.
        for (int frame = 0; frame < 3; ++frame) {
            page.NoteDrawnScale(scale, scale);
            device.Draw(list);
        }
    };
    // Drawn first small and then larger, it is read again at its own size beside the copies it has.
    for (const std::vector<float>& scales :
         {std::vector{1.0f, 0.25f, 0.5f}, {0.25f, 1.0f, 0.5f}, {0.5f, 1.0f, 0.25f}}) {
        const Banded banded(true);
        Bitmap picture(96, 202);
        BitmapDevice device(picture);
        // One device goes through the three scales in a row, so the last picture comes from copies
        // that the earlier ones left or caused to be made.
        for (const float scale : scales)
            draw(device, banded, scale);
        const Banded whole(false);
        Bitmap expected(96, 202);
        BitmapDevice fresh(expected);
        // The reference is a new device that sees just the last scale, with a page that does not
        // hand over its rows itself.
        draw(fresh, whole, scales.back());
        EXPECT_TRUE(std::equal(picture.Row(0), picture.Row(picture.Height()), expected.Row(0)))
            << "drawn at " << scales[0] << ", " << scales[1] << " and then " << scales[2];
        // Through every change of size the device never asked for the whole bitmap.
        EXPECT_EQ(banded.wholeReads, 0);
    }
}

TEST(ChangedAreas, DrawingOnlyWhereTheListChangedGivesTheWholeNewPicture) {
    const auto square = [](Vec2 corner, Pixel color) {
        const std::vector<PixelVertex> vertices{{corner, color, {}},
                                                {corner + Vec2(12, 0), color, {}},
                                                {corner + Vec2(12), color, {}},
                                                {corner + Vec2(0, 12), color, {}}};
        return vertices;
    };
    constexpr std::array kQuad{0, 1, 2, 0, 2, 3};
    constexpr Pixel kHalfBlue{0, 0, 255, 128};
    const auto frame = [&](Vec2 moving, Pixel color) {
        DrawList list;
        list.Reset(128, 96, kBlack);
        list.Add(square({10, 10}, kRed), kQuad, nullptr, list.Bounds());
        // The moving square is translucent and begins over the red one, so drawing it twice
        // without clearing would give a darker mix.
        list.Add(square(moving, kHalfBlue), kQuad, nullptr, list.Bounds());
        list.Add(square({100, 70}, color), kQuad, nullptr, list.Bounds());
        return list;
    };
    const DrawList before = frame({14, 14}, kGreen);
    const DrawList after = frame({40, 14}, kRed);

    ChangedAreas changes;
    // With nothing to compare the first list to, the whole picture counts as changed. Each call
    // also remembers its list for the next one, so the calls must come in drawing order.
    EXPECT_EQ(changes.Since(before), std::vector{before.Bounds()});
    EXPECT_TRUE(changes.Since(before).empty()) << "nothing changed";
    const std::vector<PixelRect> changed = changes.Since(after);
    // The move near the top and the new colour in the far corner stay apart, rather than being
    // joined into one large area with much that is unchanged.
    EXPECT_GE(changed.size(), 2U) << "the far corner is a change of its own";

    Bitmap kept(128, 96);
    Bitmap fresh(128, 96);
    BitmapDevice onKept(kept);
    BitmapDevice onFresh(fresh);
    onKept.Draw(before);
    SDL_RenderPresent(onKept.Renderer());
    // A mark far from any change, which only a pass over the whole picture would paint over.
    kept.Row(50)[60] = kWhitePixel;
    // Here just the changed areas are drawn, over what the last frame left in the bitmap.
    onKept.Draw(after, 0, 0, changed);
    onFresh.Draw(after);
    SDL_RenderPresent(onKept.Renderer());
    SDL_RenderPresent(onFresh.Renderer());
    // Shows that the mark survived, and takes it away again so that the pictures can be compared
    // whole.
    EXPECT_EQ(std::exchange(kept.Row(50)[60], kBlack), kWhitePixel);
    EXPECT_TRUE(std::equal(kept.Row(0), kept.Row(kept.Height()), fresh.Row(0)));
}

TEST(KeptPicture, PresentsOnlyWhatIsNewAndShowsItWhole) {
    const auto frame = [](Pixel color) {
        DrawList list;
        list.Reset(64, 48, kBlack);
        const std::vector<PixelVertex> square{
            {{4, 4}, color, {}}, {{12, 4}, color, {}}, {{12, 12}, color, {}}, {{4, 12}, color, {}}};
        list.Add(square, std::array{0, 1, 2, 0, 2, 3}, nullptr, list.Bounds());
        return list;
    };
    Bitmap output(80, 48);
    BitmapDevice device(output);
    KeptPicture kept;
    // The picture, 64 wide, stands in the middle of an output 80 wide, with 8 of surround at
    // either side.
    const PixelRect place{8, 0, 72, 48};
    const auto show = [&](const DrawList& list) {
        // The answer says whether there is something new to present.
        const bool shown = kept.Show(device, list, place, kBlue);
        SDL_RenderPresent(device.Renderer());
        return shown;
    };

    EXPECT_TRUE(show(frame(kRed)));
    EXPECT_FALSE(show(frame(kRed))) << "nothing changed";
    // Stands for a window that lost its contents. The list is the same as before, so without
    // Forget nothing would be drawn.
    output.Fill(output.Bounds(), {});
    kept.Forget();
    EXPECT_TRUE(show(frame(kRed))) << "the window lost what it showed";
    // 8 for the surround and 8 into the picture, inside the square that runs from 4 to 12.
    EXPECT_EQ(output.Row(8)[8 + 8], kRed);
    EXPECT_TRUE(show(frame(kGreen)));
    EXPECT_EQ(output.Row(8)[8 + 8], kGreen);
    EXPECT_EQ(output.Row(30)[8 + 30], kBlack);
    EXPECT_EQ(output.Row(30)[2], kBlue) << "the surround";
}

TEST(SdlDevice, FillsOnlyThePlaceOfAPictureThatDoesNotCoverTheOutput) {
    DrawList list;
    list.Reset(64, 48, kBlack);
    for (const glm::ivec2 size : {glm::ivec2(80, 48), glm::ivec2(64, 48)}) {
        Bitmap output(size.x, size.y);
        output.Fill(output.Bounds(), kBlue);
        BitmapDevice device(output);
        // 16 columns stay free to the left of the picture in the first output, and none in the
        // second.
        const int left = size.x - list.Bounds().Width();
        device.Draw(list, left, 0);
        SDL_RenderPresent(device.Renderer());
        EXPECT_EQ(output.Row(30)[left + 30], kBlack) << size.x;
        EXPECT_EQ(output.Row(30)[size.x - 1], kBlack) << size.x;
        // Blue was there before the drawing, so blue here means that the device left these columns
        // alone.
        if (left > 0)
            EXPECT_EQ(output.Row(30)[left - 1], kBlue) << "what lies beside the picture";
    }
}

// An output that keeps what was drawn on it, as a window's back buffer does when only parts of it are shown.
TEST(KeptPicture, KeptInTheOutputDrawsAndShowsOnlyWhatChanged) {
    const auto frame = [](Vec2 at) {
        DrawList list;
        list.Reset(64, 48, kBlack);
        const std::vector<PixelVertex> square{{{at.x, at.y}, kRed, {}},
                                              {{at.x + 8, at.y}, kRed, {}},
                                              {{at.x + 8, at.y + 8}, kRed, {}},
                                              {{at.x, at.y + 8}, kRed, {}}};
        list.Add(square, std::array{0, 1, 2, 0, 2, 3}, nullptr, list.Bounds());
        return list;
    };
    Bitmap output(80, 48);
    BitmapDevice device(output);
    std::vector<SDL_Rect> shown;
    bool isRefused = false;
    KeptPicture kept;
    // The callback stands in for a window that shows parts of its buffer. It notes the parts, and
    // its answer says whether the window took them.
    kept.KeepInOutput([&](std::span<const SDL_Rect> parts) {
        shown.assign(parts.begin(), parts.end());
        return !isRefused;
    });
    const PixelRect place{8, 0, 72, 48};
    // Whether the whole picture is to be presented, and which parts were shown.
    const auto show = [&](const DrawList& list) {
        shown.clear();
        // True asks the caller to present the whole output; false means that the parts, if there
        // were any, have gone to the callback.
        const bool isWhole = kept.Show(device, list, place, kBlue);
        return std::pair(isWhole, shown.size());
    };
    const auto covered = [&](int x, int y) {
        return std::ranges::any_of(shown, [&](const SDL_Rect& part) {
            return x >= part.x && x < part.x + part.w && y >= part.y && y < part.y + part.h;
        });
    };

    EXPECT_EQ(show(frame({4, 4})), std::pair(true, 0UL));
    EXPECT_EQ(output.Row(30)[2], kBlue) << "the surround";
    EXPECT_EQ(show(frame({4, 4})), std::pair(true, 0UL)) << "the first frame after a swap is drawn whole too";
    // From this frame on the output is known to hold the last picture, so an unchanged list costs
    // nothing.
    EXPECT_EQ(show(frame({4, 4})), std::pair(false, 0UL)) << "nothing changed";

    // A mark far from the change, which drawing the whole picture again would paint over.
    output.Row(40)[60] = kWhitePixel;
    EXPECT_FALSE(show(frame({20, 4})).first);
    // The square moved from 4 to 20 in the picture, so 8 lies in its old place and 24 in its new
    // one, both shifted by the surround of 8.
    EXPECT_TRUE(covered(8 + 8, 8) && covered(8 + 24, 8)) << "where the square was and where it is";
    EXPECT_FALSE(covered(60, 40));
    EXPECT_EQ(std::exchange(output.Row(40)[60], kBlack), kWhitePixel);
    EXPECT_EQ(output.Row(8)[8 + 8], kBlack) << "no trail";
    EXPECT_EQ(output.Row(8)[8 + 24], kRed);

    isRefused = true;
    // The refusal comes after the frame was drawn, so this call still answers false. The next one
    // makes up for it, although its list is the same.
    EXPECT_FALSE(show(frame({4, 4})).first);
    isRefused = false;
    // Wiped, the output can only look right again if the picture and its surround are both drawn
    // anew.
    output.Fill(output.Bounds(), {});
    EXPECT_EQ(show(frame({4, 4})), std::pair(true, 0UL)) << "parts that the window refused are drawn whole again";
    EXPECT_EQ(output.Row(8)[8 + 8], kRed);
    EXPECT_EQ(output.Row(30)[2], kBlue);
}

// Drawn over where it changed, from a kept copy of what lies under the change, a picture is the one drawn whole: as
// a square moves over others, as what lies under it changes, and as a dialog over it opens and closes.
TEST(KeptPicture, KeptInTheOutputIsThePictureDrawnWholeWhateverChangesUnderOrOverAChange) {
    const auto square = [](DrawList& list, Vec2 corner, float size, Pixel color) {
        const std::vector<PixelVertex> vertices{{corner, color, {}},
                                                {corner + Vec2(size, 0), color, {}},
                                                {corner + Vec2(size), color, {}},
                                                {corner + Vec2(0, size), color, {}}};
        list.Add(vertices, std::array{0, 1, 2, 0, 2, 3}, nullptr, list.Bounds());
    };
    struct Scene {
        Vec2 moving;
        Pixel under;
        bool hasDialog;
    };
    const auto frame = [&](const Scene& scene) {
        DrawList list;
        list.Reset(64, 48, kBlack);
        // Most of the squares are translucent, so a place drawn twice, or over remains of the last
        // frame, gets another colour.
        square(list, {0, 0}, 40, {0, 0, 255, 128});
        square(list, {8, 8}, 16, scene.under);
        square(list, scene.moving, 8, {255, 0, 0, 160});
        square(list, {44, 30}, 6, kGreen);
        if (scene.hasDialog)
            square(list, {20, 20}, 24, {0, 255, 0, 100});
        return list;
    };
    Bitmap output(64, 48);
    Bitmap fresh(64, 48);
    BitmapDevice device(output);
    BitmapDevice whole(fresh);
    KeptPicture kept;
    // The window takes whatever it is offered, so after the first frames the picture is kept up by
    // parts alone.
    kept.KeepInOutput([](std::span<const SDL_Rect>) { return true; });

    constexpr Pixel kHalfWhite{255, 255, 255, 128};
    // The first two frames are alike, to get past the whole drawings at the start. What lies under
    // the square changes in frames 5 and 9, counted from 0, the dialog opens in 7 and closes in
    // 10, and the last frame jumps back.
    const std::vector<Scene> scenes{
        {{4, 4}, kHalfWhite, false},  {{4, 4}, kHalfWhite, false},   {{6, 5}, kHalfWhite, false},
        {{9, 7}, kHalfWhite, false},  {{12, 9}, kHalfWhite, false},  {{12, 9}, kRed, false},
        {{15, 12}, kRed, false},      {{18, 15}, kRed, true},        {{21, 18}, kRed, true},
        {{24, 18}, kHalfWhite, true}, {{27, 18}, kHalfWhite, false}, {{30, 18}, kHalfWhite, false},
        {{4, 4}, kHalfWhite, false},
    };
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const DrawList list = frame(scenes[i]);
        // Presented just when Show asks for it; otherwise the output is already up to date.
        if (kept.Show(device, list, list.Bounds(), kBlue))
            SDL_RenderPresent(device.Renderer());
        // Drawn whole in each frame, this is the picture that the kept one must equal.
        whole.Draw(list);
        SDL_RenderPresent(whole.Renderer());
        EXPECT_TRUE(std::equal(output.Row(0), output.Row(output.Height()), fresh.Row(0))) << "frame " << i;
    }
}

TEST(Bitmap, HalvingWeighsEachPixelByHowOpaqueItIs) {
    Bitmap bitmap(2, 2, {});
    bitmap.Fill({0, 0, 1, 1}, {200, 0, 0, 255});
    bitmap.Fill({1, 1, 2, 2}, {0, 0, 100, 85});
    // The alphas add up to 255 + 85 = 340, so red is 200 * 255 / 340 = 150, blue is 100 * 85 / 340
    // = 25, and alpha is 340 / 4 = 85. The clear pixels lower the alpha but do not darken the
    // colour.
    EXPECT_EQ(bitmap.Halved().Row(0)[0], (Pixel{150, 0, 25, 85}));
}

struct Blank final : Texture {
    Blank() : Texture(1, 1) {}
    // The cache goes by the texture itself and by the size that its maker reports, so these pages
    // need no pixels.
    std::shared_ptr<const Bitmap> Pixels() const override { return nullptr; }
    bool IsDrawnReduced() const override { return false; }
};

TEST(TextureCache, LetsGoOfWhatWasDrawnLongestAgoButNeverOfWhatIsOnScreen) {
    const std::array<Blank, 4> pages;
    // Room for two of the one-pixel copies.
    TextureCache<bool> cache(2 * sizeof(Pixel));
    // Draws the given pages as one frame and counts how many had to be made, since Get calls its
    // maker just for a page that has no copy.
    const auto uploadsOfFrame = [&](std::initializer_list<int> drawn) {
        int uploads = 0;
        for (const int page : drawn)
            cache.Get(pages[page], [&](bool& copy) {
                copy = ++uploads;
                return sizeof(Pixel);
            });
        cache.EndFrame();
        return uploads;
    };
    // Three pages exceed the room for two, but all of them are on screen, so all stay, and the
    // next frame makes none.
    EXPECT_EQ(uploadsOfFrame({0, 1, 2}), 3);
    EXPECT_EQ(uploadsOfFrame({0, 1, 2}), 0);
    EXPECT_EQ(uploadsOfFrame({1}), 0);
    EXPECT_EQ(cache.Bytes(), 2 * sizeof(Pixel)) << "a screen that has been left gives its pages back at once";
    EXPECT_EQ(uploadsOfFrame({3, 1}), 1);
    EXPECT_EQ(cache.Bytes(), 2 * sizeof(Pixel));
    // Page 0 was let go of earlier and is made again. To make room, page 3 goes, as it was drawn
    // before page 1 in the last frame.
    EXPECT_EQ(uploadsOfFrame({0}), 1);

    // A frame that says first what it draws lets go of the last screen's pages as it makes the new ones.
    for (const int page : {1, 2, 3})
        cache.Touch(pages[page]);
    // Page 1 still has its copy and was touched, while page 0 was not and goes. That leaves pages
    // 2 and 3 to be made.
    cache.LetGoOfUntouched();
    EXPECT_EQ(uploadsOfFrame({1, 2, 3}), 2);
    EXPECT_EQ(cache.Bytes(), 3 * sizeof(Pixel)) << "all that the frame draws, and nothing else";
}

TEST(TextureCache, LetsGoOfTheCopyOfATextureThatIsGoneAtTheEndOfTheFrame) {
    // With far more room than one copy needs, it is the texture's end and not its size that frees
    // the copy.
    TextureCache<bool> cache(std::size_t{1} << 20U);
    {
        const Blank gone;
        // The assignment gives true, which counts as 1, so the maker reports the size of one
        // pixel.
        cache.Get(gone, [](bool& copy) { return sizeof(Pixel) * (copy = true); });
    }
    // The texture is gone by now, but its copy is still counted until the frame ends.
    EXPECT_EQ(cache.Bytes(), sizeof(Pixel));
    cache.EndFrame();
    EXPECT_EQ(cache.Bytes(), 0u);
}

TEST(SdlDevice, ACopyTakesAllOfWhatChangedInItsTexture) {
    struct Painted final : Texture {
        Painted() : Texture(8, 8) {}
        std::shared_ptr<const Bitmap> Pixels() const override { return pixels; }
        bool IsDrawnReduced() const override { return false; }
        void Paint(Pixel color, const PixelRect& area) {
            // Paints a copy and puts it in the old one's place, so that whoever still holds the
            // old bitmap sees no change in it.
            auto painted = std::make_shared<Bitmap>(*pixels);
            painted->Fill(area, color);
            pixels = std::move(painted);
            // Comes last, when Pixels already gives the new bitmap.
            MarkChanged();
        }
        std::shared_ptr<const Bitmap> pixels = std::make_shared<Bitmap>(8, 8, kRed);
    } page;
    DrawList list;
    list.Reset(8, 8, kBlack);
    const std::vector<PixelVertex> quad{{{0, 0}, kWhitePixel, {0, 0}},
                                        {{8, 0}, kWhitePixel, {1, 0}},
                                        {{8, 8}, kWhitePixel, {1, 1}},
                                        {{0, 8}, kWhitePixel, {0, 1}}};
    list.Add(quad, std::array{0, 1, 2, 0, 2, 3}, &page, list.Bounds());
    Bitmap picture(8, 8);
    BitmapDevice device(picture);
    device.Draw(list);
    // As a page of glyphs gains them: a corner, then a row across the page.
    page.Paint(kGreen, {0, 0, 2, 2});
    device.Draw(list);
    page.Paint(kBlue, {0, 6, 8, 7});
    device.Draw(list);
    SDL_RenderPresent(device.Renderer());
    // The second change must not bring back what the first replaced: the corner stays green, and
    // the middle, never painted, stays red.
    EXPECT_EQ(picture.Row(0)[0], kGreen);
    EXPECT_EQ(picture.Row(6)[5], kBlue);
    EXPECT_EQ(picture.Row(4)[4], kRed);
}

TEST(FitScreen, KeepsTheProportionsInAnyWindow) {
    // The screen is 9 wide to 16 high: 960 high makes 540 wide, with (1920 - 540) / 2 = 690 at
    // either side. Below, 270 wide makes 480 high, with 260 above and beneath.
    EXPECT_EQ(FitScreen(1920, 960), (PixelRect{690, 0, 1230, 960}));
    EXPECT_EQ(FitScreen(270, 1000), (PixelRect{0, 260, 270, 740}));
    // Even a window of no size gets an area that is not empty.
    EXPECT_FALSE(FitScreen(0, 0).IsEmpty());
}

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplayAndForgetsLongStalls) {
    for (const int rate : {24, 60, 144}) {
        FramePacer pacer({});
        int steps = 0;
        for (int frame = 0; frame <= 10 * rate; ++frame)
            steps += pacer.TakeSteps(FramePacer::Time(frame * 1'000'000'000ns / rate));
        EXPECT_NEAR(steps, 600, 1) << rate;
        // After a stall of most of an hour the pacer gives its largest number of steps once. Asked
        // again at the same moment it gives none, so the rest of the lost time is not made up
        // later.
        EXPECT_EQ(pacer.TakeSteps(FramePacer::Time(1h)), FramePacer::kMostSteps);
        EXPECT_EQ(pacer.TakeSteps(FramePacer::Time(1h)), 0);
    }
}

} // namespace
} // namespace paddock
