#pragma once

#include "engine/core/Describe.h"
#include "engine/render/text/Markup.h"

#include <span>
#include <string_view>
#include <vector>

namespace paddock {

class Painter;

enum class HorizontalAlign { Left, Center, Right };
DESCRIBE_ENUM(HorizontalAlign, Left, Center, Right)

enum class VerticalAlign { Top, Middle, Bottom };
DESCRIBE_ENUM(VerticalAlign, Top, Middle, Bottom)

/// Whatever decides where the characters of a text go.
struct TextFormat {
    float size = 36;
    /// Above zero, a text too large for its box shrinks until it fits, but no further than this.
    float minSize = 0;
    float lineSpacing = 1;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    /// Whether colour tags are read.
    bool rich = true;

    bool operator==(const TextFormat&) const = default;
};

/// How a text that has been laid out is coloured.
struct TextPaint {
    Color color;
    /// How far the outline reaches outside the characters, at the format's full size.
    float outline = 0;
    Color outlineColor;
};

/// A text broken into lines and measured, ready to be drawn any number of times. A text that does not fit its box
/// runs over it.
class TextLayout {
public:
    TextLayout() = default;
    /// A box whose width or height is zero is unbounded that way.
    TextLayout(std::string_view text, const TextFormat& format, Vec2 box = {0, 0});

    /// The widest line by all the lines' height.
    Vec2 Size() const;
    /// The size after shrinking.
    float FontSize() const { return mFontSize; }
    int LineCount() const { return static_cast<int>(mLines.size()); }
    /// The middle of a caret standing before the character at `offset` (in bytes), with the text drawn in `rect`.
    Vec2 CaretAt(std::size_t offset, const Rect& rect) const;

    void Draw(Painter& painter, const Rect& rect, const TextPaint& paint) const;

private:
    /// A run of letters; its width, in ems, leaves out the spaces that it was broken at.
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
    };

    void BreakLines(float boxWidth);
    Line NextLine(std::size_t first, float room) const;
    /// Whether what is left of the paragraph from there is one character, with its punctuation.
    bool IsLoneTail(std::size_t first) const;
    float WidthOf(std::size_t first, std::size_t end) const;
    bool Fits(Vec2 box) const;
    /// The left end of a line, half-way up.
    Vec2 LineStart(std::size_t index, const Rect& rect) const;
    template <class Visit>
    void ForEachLetter(const Rect& rect, Visit visit) const;

    TextFormat mFormat;
    float mFontSize = 0;
    std::vector<Letter> mLetters;
    std::vector<float> mAdvances;
    std::vector<Line> mLines;
};

} // namespace paddock
