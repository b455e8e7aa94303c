#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Graphic.h"

namespace paddock {

/// A label. Its node fits the text in the directions in which it was given no size; in a column that has a width, a
/// text without one spans the column.
class Text final : public Graphic, public Arranger {
public:
    const std::string& GetText() const { return mText; }
    void SetText(std::string_view text);
    void SetNumber(std::integral auto number) { SetText(std::to_string(number)); }

    /// What the player reads: the text without its colour tags.
    std::string PlainText() const;

    float FontSize() const { return mFontSize; }
    void SetFontSize(float size);

    /// Lets a text that is too large for its node shrink, as far as this size.
    void SetMinSize(float size);
    void SetAlignment(Alignment align);
    void SetOutlineColor(const Color& color) { mOutlineColor = color; }

    /// Shows tags as they are written, as text that the player has typed must be.
    void SetRich(bool rich);

    /// The size of the text as it is drawn now.
    Vec2 PreferredSize() const { return Laid().Size(); }

    /// The bounds of the lines, in the node's own coordinates.
    Rect TextRect() const;

    /// Draws a caret before the character at that byte.
    void SetCaret(std::optional<size_t> offset) { mCaret = offset; }
    Vec2 CaretAt(size_t offset) const;

    Text();
    ~Text() override;

    void Draw(Painter& painter) override;

private:
    /// What it drew last, for a text that reads and lies as it did.
    struct Kept;

    void OnEnable() override;
    void OnNodeChanged(NodeChange change) override;
    void Arrange() override;
    void SpanColumn();
    void Invalidate();
    void RequestFit();
    Axes Fit() const;
    const TextLayout& Laid() const;

    std::string mText;
    float mFontSize = 36;
    float mMinSize = 0;
    float mLineSpacing = 1;
    Alignment mAlign;
    bool mWrap = true;
    bool mRich = true;
    float mOutline = 0;
    Color mOutlineColor = Color::Hex(0x4a2c1a);
    std::optional<Axes> mFit;

    /// Where a text that fits its width wraps; 0 for never.
    float mMaxWidth = 0;

    std::optional<size_t> mCaret;
    mutable std::optional<TextLayout> mLaid;
    mutable Vec2 mLaidBox{};
    /// How many times it has been laid out, which tells one layout from the next.
    mutable std::uint64_t mLayouts = 0;
    std::unique_ptr<Kept> mKept;

    DESCRIBE(Text, Graphic, mText, mFontSize, mMinSize, mLineSpacing, mAlign, mWrap, mRich, mOutline, mOutlineColor,
             mFit, mMaxWidth)
};

} // namespace paddock
