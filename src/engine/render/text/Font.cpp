/*
 * Opens one face of a system font collection through FreeType and answers from it which characters
 * have glyphs, how far they advance and which pixels they cover. The constructor finds the face or
 * throws, so the other methods use it unchecked. Advances are kept once read, whereas images are
 * rendered anew at each call. Rendering changes the size and the glyph slot of the one shared
 * face, so calls must not overlap between threads.
 */
#include "engine/render/text/Font.h"

#include "engine/core/Strings.h"
#include "engine/platform/Folders.h"
#include "engine/render/text/GlyphGrowth.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace paddock {

namespace {

constexpr std::string_view kFontFile = "NotoSansCJK-Bold.ttc";
constexpr std::string_view kFamily = "Noto Sans CJK SC";
/// FreeType counts in 64ths of a point, and a point is a pixel at this resolution.
constexpr float kUnitsPerPoint = 64;
constexpr int kPointsPerInch = 72;

} // namespace

struct Font::Face {
    // Releasing the library also closes the face opened from it.
    ~Face() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Font& Font::Instance() {
    static Font font;
    return font;
}

Font::Font() : mFace(std::make_unique<Face>()) {
    const std::filesystem::path file = FindSystemFont(kFontFile);
    if (FT_Init_FreeType(&mFace->library) == 0) {
        // The file holds one face for each country's character forms.
        for (FT_Long index = 0; FT_New_Face(mFace->library, file.c_str(), index, &mFace->face) == 0; ++index) {
            if (mFace->face->family_name && mFace->face->family_name == kFamily) {
                return;
            }
            // Only the matching face stays open; past the last index opening fails, which ends the
            // loop.
            FT_Done_Face(mFace->face);
        }
    }
    throw std::runtime_error(fmt::format("The font {} ({}) is not installed", kFamily, kFontFile));
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const {
    // FreeType gives index 0 to a character that the face lacks.
    return FT_Get_Char_Index(mFace->face, character) != 0;
}

bool Font::CanDraw(std::string_view text) const {
    const std::u32string characters = DecodeUtf8(text);
    return std::ranges::all_of(characters, [this](char32_t character) { return HasGlyph(character); });
}

float Font::Advance(char32_t character) {
    const auto [known, isNew] = mFace->advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        FT_Get_Advance(mFace->face, FT_Get_Char_Index(mFace->face, character), FT_LOAD_NO_SCALE, &advance);
        // The unscaled advance is in font units, so 500 of 1000 to the em give 0.5, whatever size
        // `Render` last set.
        known->second = static_cast<float>(advance) / static_cast<float>(mFace->face->units_per_EM);
    }
    return known->second;
}

GlyphImage Font::Render(char32_t character, float size, float outline) {
    FT_Face face = mFace->face;
    // A size of 12.5 is passed as 800 64ths.
    if (FT_Set_Char_Size(face, 0, std::lround(size * kUnitsPerPoint), kPointsPerInch, kPointsPerInch) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphImage glyph{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                     static_cast<int>(bitmap.rows)};
    for (int y = 0; y < glyph.height; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than the width, so each is copied by
        // itself.
        const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.width);
    }
    return outline > 0 && !glyph.coverage.empty() ? Grown(glyph, outline) : glyph;
}

} // namespace paddock
