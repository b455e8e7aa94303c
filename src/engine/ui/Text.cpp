/*
 * Lays text out lazily and reuses both the layout and the last drawing while nothing they depend
 * on has changed. Setters that affect the layout drop it and, where the node fits its text,
 * request an arrangement, in which Arrange takes the node's size from the text. Measuring, caret
 * placement and drawing all go through Laid, which lays out again when needed.
 */
#include "engine/ui/Text.h"

#include "engine/render/KeptLook.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace paddock {

REGISTER_CLASS(Text)

namespace {

/// All that a text's drawing follows from besides where its node lies.
struct TextLook {
    // Holds the layout's running number, which spares comparing the string and its format.
    std::uint64_t layout = 0;
    Rect rect;
    Color color;
    float outline = 0;
    Color outlineColor;
    std::optional<size_t> caret;

    bool operator==(const TextLook&) const = default;
};

} // namespace

struct Text::Kept : KeptLook<TextLook> {};

// Defined here because destroying the unique_ptr needs Kept to be a complete type, and the header
// only declares it.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string_view text) {
    if (mText == text)
        return;
    mText = std::string(text);
    Invalidate();
}

std::string Text::PlainText() const {
    return mRich ? WithoutTags(mText) : mText;
}

void Text::SetFontSize(float size) {
    mFontSize = size;
    Invalidate();
}

void Text::SetMinSize(float size) {
    mMinSize = size;
    Invalidate();
}

void Text::SetAlignment(Alignment align) {
    mAlign = align;
    Invalidate();
}

void Text::SetRich(bool rich) {
    mRich = rich;
    Invalidate();
}

Rect Text::TextRect() const {
    const Rect rect = GetNode().LocalRect();
    // Shares the spare room out by alignment: 100 wide text in a 300 wide node starts 100 in from
    // the left at a share of 0.5.
    const Vec2 corner = rect.min + (rect.Size() - PreferredSize()) * mAlign.share;
    return {corner, corner + PreferredSize()};
}

Vec2 Text::CaretAt(size_t offset) const {
    return Laid().CaretAt(offset, GetNode().LocalRect());
}

void Text::Draw(Painter& painter) {
    if (Alpha() <= 0)
        return;
    // Must come before the look is compared: a stale layout is renewed here, and that raises
    // mLayouts, without which the old drawing would pass as current.
    const TextLayout& laid = Laid();
    if (!mKept)
        mKept = std::make_unique<Kept>();
    if (mKept->DrawAgain(painter, {mLayouts, GetNode().LocalRect(), GetColor(), mOutline, mOutlineColor, mCaret}))
        return;
    laid.Draw(painter, GetNode().LocalRect(), {GetColor(), mOutline, mOutlineColor});
    if (mCaret) {
        constexpr Vec2 kCaretEms{0.09f, 1.1f};
        painter.Fill(Rect::Around(CaretAt(*mCaret), kCaretEms * laid.FontSize()), GetColor());
    }
    painter.EndKeeping();
}

void Text::OnEnable() {
    // Decided once and then kept, because Arrange gives the node a size and the axes could no
    // longer be told from it.
    if (!mFit) {
        SpanColumn();
        mFit = Fit();
    }
    RequestFit();
}

void Text::SpanColumn() {
    Node& node = GetNode();
    const Column* column = node.Parent() ? node.Parent()->TryGet<Column>() : nullptr;
    // Spans only where the column's width does not follow its children, and the text has neither a
    // width, a wrapping limit nor a Loose component of its own.
    if (!column || column->Fit().x || !Fit().x || mMaxWidth > 0 || node.TryGet<Loose>())
        return;
    const Placement& placement = node.GetPlacement();
    node.SetAnchors({0, placement.anchorMin.y}, {1, placement.anchorMax.y});
}

void Text::OnNodeChanged(NodeChange change) {
    if (change == NodeChange::Size)
        RequestFit();
}

void Text::Arrange() {
    Node& node = GetNode();
    node.SetSize({Fit().x ? PreferredSize().x : node.Size().x, Fit().y ? PreferredSize().y : node.Size().y});
}

void Text::Invalidate() {
    mLaid.reset();
    RequestFit();
}

void Text::RequestFit() {
    if (Fit().x || Fit().y)
        RequestArrange();
}

Axes Text::Fit() const {
    return mFit ? *mFit : UnsizedAxes(GetNode());
}

const TextLayout& Text::Laid() const {
    const Axes fit = Fit();
    // A fitted axis is not bound by the node's present size, which itself comes from this layout;
    // the width then answers only to mMaxWidth.
    const Vec2 box(fit.x ? mMaxWidth : GetNode().Size().x, fit.y ? 0 : GetNode().Size().y);
    if (!mLaid || box != mLaidBox) {
        // Turns a share into one of three choices: 0, 0.5 and 1 become 0, 1 and 2. The vertical
        // share is flipped first, as it grows upwards while the choices run from the top.
        const auto third = [](float share) { return RoundToInt(Clamp01(share) * 2); };
        const TextFormat format{.size = mFontSize,
                                .minSize = mMinSize,
                                .lineSpacing = mLineSpacing,
                                .horizontal = static_cast<HorizontalAlign>(third(mAlign.share.x)),
                                .vertical = static_cast<VerticalAlign>(third(1 - mAlign.share.y)),
                                .wrap = mWrap,
                                .rich = mRich};
        mLaid.emplace(mText, format, box);
        mLaidBox = box;
        ++mLayouts;
    }
    return *mLaid;
}

} // namespace paddock
