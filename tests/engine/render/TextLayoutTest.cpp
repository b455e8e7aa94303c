/*
 * Checks line breaking, shrinking, tags, glyph growth and drawing against results worked out by
 * hand or by a slower route. Line breaks are observed from outside: Broken asks a layout for caret
 * heights and marks where they change. Glyph growth is compared byte for byte with
 * StampedEverywhere, a direct reference version. The last test runs the whole chain from layout
 * through painter and draw list to pixels, which BoundsOf measures.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/render/DrawingTest.h"
#include "engine/render/Painter.h"
#include "engine/render/device/Rasterizer.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphGrowth.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

constexpr TextFormat kSmall{.size = 10, .horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top};

/// The text with a bar wherever a new line begins.
std::string Broken(std::string_view text, float width) {
    // kSmall sets size 10, so the width of 40 that the cases pass holds four Chinese characters.
    const TextLayout layout(text, kSmall, {width, 0});
    std::string lines;
    float lineHeight = layout.CaretAt(0, {}).y;
    for (const Letter& letter : ReadLetters(text, true)) {
        if (const float height = layout.CaretAt(letter.offset, {}).y; std::exchange(lineHeight, height) != height)
            lines += '|';
        lines += EncodeUtf8({&letter.character, 1});
    }
    return lines;
}

/// The screen points that the pixels of one colour span.
Rect BoundsOf(const Bitmap& picture, Pixel color) {
    std::optional<Rect> bounds;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Row 0 is the top of the picture while screen y grows upward, hence the flip. Scaling
            // both axes by the width makes pictures of different widths comparable.
            const Vec2 point = Vec2(x, picture.Height() - y) * kScreenSize.x / static_cast<float>(picture.Width());
            if (picture.Row(y)[x] == color)
                bounds = bounds.value_or(Rect{point, point}).Including(point);
        }
    }
    // Throws std::bad_optional_access if no pixel has exactly this colour; blended edge pixels do
    // not count.
    return bounds.value();
}

/// A glyph grown by stamping the disc on every pixel that it covers at all, as the definition reads.
GlyphImage StampedEverywhere(const GlyphImage& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphImage grown{glyph.left - reach, glyph.top + reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int covered = glyph.coverage[y * glyph.width + x];
            for (int dy = -reach; covered != 0 && dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // With radius 0.5 and a fully covered pixel, the centre gets 127 + 255,
                    // clamped to 255, and a direct neighbour -127 + 255 = 128. Using the present
                    // target as the lower bound keeps the strongest stamp, whatever their order.
                    const int stamp = static_cast<int>(255 * (radius - std::hypot(dx, dy)));
                    std::uint8_t& target = grown.coverage[(y + reach + dy) * grown.width + x + reach + dx];
                    target = std::clamp<int>(stamp + covered, target, 255);
                }
            }
        }
    }
    return grown;
}

TEST(TextLayout, BreaksLinesAsChineseIsSet) {
    // The rules pinned here: closing punctuation does not begin a line, an opening bracket does
    // not end one, a run of digits moves down whole unless it is wider than a line itself, and a
    // last line is not left with a lone character. Tags take no width, and a carriage return,
    // alone or before a line feed, counts as one line break.
    const std::pair<const char*, const char*> cases[] = {
        {"青原马场欢迎你", "青原马场|欢迎你"},
        {"青原马场，欢迎", "青原马|场，欢迎"},
        {"青原马（欢迎）", "青原马|（欢迎）"},
        {"青原马场！！", "青原|马场！！"},
        {"获得金币!", "获得|金币!"},
        {"青原马场得分", "青原马场|得分"},
        {"获得了1250金", "获得了|1250金"},
        {"a big horse", "a big |horse"},
        {"00000000", "000000|00"},
        {"青<color=#ff0000>原马</color>场欢", "青原马|场欢"},
        {"青原马场欢\n迎你", "青原马|场欢\n|迎你"},
        {"青\r\n原\r马\n场", "青\n|原\n|马\n|场"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Broken(text, 40), expected);
    // Both characters are wider than the box and get a line each; the two line feeds then leave
    // two empty lines.
    EXPECT_EQ(TextLayout("青原\n\n", kSmall, {1, 0}).LineCount(), 4);
}

TEST(TextLayout, FitsItsOwnMeasureAndShrinksOnlyAsFarAsAllowed) {
    const Vec2 measured = TextLayout("Lv.12 追风 ", {.size = 37}).Size();
    EXPECT_EQ(TextLayout("Lv.12 追风 ", {.size = 37, .minSize = 10}, measured).Size(), measured);

    const TextFormat format{.size = 40, .minSize = 20};
    // Four characters at size 40 need 160, so a single line fits the width of 120 at size 30. At
    // height 100 two lines fit without shrinking, and a box of 10 stops at minSize.
    EXPECT_EQ(TextLayout("青原马场", format, {120, 50}).FontSize(), 30);
    EXPECT_EQ(TextLayout("青原马场", format, {120, 100}).FontSize(), 40);
    EXPECT_EQ(TextLayout("青原马场", format, {10, 10}).FontSize(), 20);
}

TEST(TextLayout, ReadsOnlyWellFormedTags) {
    // A closing tag returns to the enclosing colour, so c is red again and d has none. The surplus
    // one at the end yields no letter.
    const std::vector<Letter> letters = ReadLetters("<color=red>a<color=#00ff00>b</color>c</color>d</color>", true);
    ASSERT_EQ(letters.size(), 4U);
    EXPECT_EQ(letters[1].color, Color::Hex(0x00ff00));
    EXPECT_EQ(letters[2].color, Color::Parse("red"));
    EXPECT_FALSE(letters[3].color);
    for (const char* plain : {"1<2", "<color=#12>", "<color=red", "<b>"})
        EXPECT_EQ(WithoutTags(plain), plain);
    EXPECT_EQ(ReadLetters("<color=red>", false).size(), 11U);
    EXPECT_EQ(ReadLetters("\xe9\x9d", true).front().character, U'\ufffd');
}

TEST(Font, KnowsWhatItCanShow) {
    EXPECT_TRUE(Font::Instance().HasGlyph(U'骥'));
    EXPECT_FALSE(Font::Instance().HasGlyph(U'\U0001f40e'));
}

TEST(Font, GrowsAGlyphExactlyAsStampingEveryPixelWould) {
    // Dense strokes, a round figure and a thin one, grown by less than a pixel, by whole pixels and by many.
    for (const char32_t character : {U'薯', U'8', U'1'}) {
        for (const float size : {18.0f, 81.375f, 193.375f}) {
            const GlyphImage glyph = Font::Instance().Render(character, size, 0);
            for (const float radius : {0.5f, 1.0f, 2.375f, 13.5f}) {
                const GlyphImage grown = Grown(glyph, radius);
                const GlyphImage expected = StampedEverywhere(glyph, radius);
                EXPECT_EQ(std::tie(grown.left, grown.top, grown.width, grown.height),
                          std::tie(expected.left, expected.top, expected.width, expected.height));
                EXPECT_TRUE(grown.coverage == expected.coverage)
                    << "character " << static_cast<int>(character) << " at " << size << " grown by " << radius;
            }
        }
    }
}

TEST(TextLayout, DrawsColouredAndOutlinedInItsPlaceAtAnyScale) {
    for (const int width : {270, 540}) {
        DrawList list;
        list.Reset(width, width * 16 / 9, kBlack);
        Painter painter(list);
        const TextLayout layout("国<color=#00ff00>国</color>", {.size = 200, .horizontal = HorizontalAlign::Right});
        // Two glyphs of 200, set right in a box that ends at x = 800, cover 400 to 600 and 600 to
        // 800. Their centres are thus at 500 and 700, with y halfway between 400 and 800, at
        // either picture width.
        layout.Draw(painter, {{0, 400}, {800, 800}}, {Color::Hex(0xff0000), 20, Color::Hex(0x0000ff)});
        EXPECT_LE(list.DrawCalls(), 2);

        const Bitmap picture = Rasterizer::DrawOnce(list);
        const Rect plain = BoundsOf(picture, kRed);
        EXPECT_LT(glm::distance(plain.Centre(), Vec2(500, 600)), 10);
        EXPECT_LT(glm::distance(BoundsOf(picture, kGreen).Centre(), Vec2(700, 600)), 10);
        EXPECT_NEAR(plain.min.x - BoundsOf(picture, kBlue).min.x, 20, 4);
    }
}

} // namespace
} // namespace paddock
