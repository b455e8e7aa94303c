#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace paddock {

/// How much of each pixel a glyph covers, top row first, and where it lies from the pen (y up).
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// The game's one typeface, Noto Sans CJK SC Bold, read from the system. Measures are in ems.
class Font {
public:
    /// From one baseline to the next.
    static constexpr float kLineHeight = 1.3f;
    /// How far the baseline lies below the middle of a line, which centres Chinese characters and figures alike.
    static constexpr float kBaselineDrop = 0.38f;

    /// Throws when the typeface is not installed.
    static Font& Instance();
    ~Font();

    bool HasGlyph(char32_t character) const;
    /// Whether every character of the text has a glyph, so that none would be drawn as a box.
    bool CanDraw(std::string_view text) const;
    float Advance(char32_t character);
    /// The glyph at `size` pixels to the em, grown by `outline` pixels all round.
    GlyphImage Render(char32_t character, float size, float outline);

private:
    struct Face;

    Font();

    std::unique_ptr<Face> mFace;
};

} // namespace paddock
