/*
 * Edits UTF-8 text at a caret and shows it in a label. A click makes the field the typist, after
 * which text, compositions and keys come from `Input`. Edits go through `Replace`, which filters
 * and limits the new text, updates the label and then raises the signals. The caret is a byte
 * offset into `mText` and has to stay on a character's boundary. An unfinished composition is kept
 * apart from the text and only shown in the label, at the caret.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace paddock {
namespace {

// The caret is lit for this many frames and then dark for as many.
constexpr int kBlinkFrames = Clock::kFrameRate / 2;

/// How far a long text shrinks before it is cut off at the field's edge.
constexpr float kSmallestShare = 0.5f;

/// The start of `text` that fits in so many UTF-16 units, less its control characters, and whether any was left out
/// for want of room.
std::pair<std::string, bool> Admitted(std::string_view text, int room, bool keepLineFeeds) {
    std::u32string kept;
    for (const char32_t character : DecodeUtf8(text)) {
        if ((character < U' ' || character == U'\x7f') && !(keepLineFeeds && character == U'\n'))
            continue;
        // Characters beyond U+FFFF take two units. With room for 3, an `a` and U+1F600 fit
        // exactly, and the next character is cut.
        room -= character > U'\uffff' ? 2 : 1;
        if (room < 0)
            return {EncodeUtf8(kept), true};
        kept += character;
    }
    return {EncodeUtf8(kept), false};
}

} // namespace

REGISTER_CLASS(InputField)

void InputField::SetText(std::string_view text) {
    Replace(0, mText.size(), text);
}

std::optional<Rect> InputField::ScopeClip() const {
    return GetNode().LocalRect();
}

void InputField::OnClick(const PointerEvent& event) {
    if (!IsInteractable())
        return;
    Input::BeginTyping(*this);
    mIsEditing = true;
    const std::optional<Vec2> point = ScreenToLocal(mLabel->GetNode(), event.position);
    // Offsets in the label match those in `mText` only while no composition is inserted there.
    if (point && mComposition.empty())
        mCaret = OffsetNearest(*point);
    Show();
}

void InputField::OnType(std::string_view text) {
    mComposition.clear();
    Replace(mCaret, mCaret, text);
}

void InputField::OnCompose(std::string_view text) {
    mComposition = text;
    Show();
}

void InputField::OnKey(Key key) {
    // While it is composing, the keys are the input method's.
    if (!mComposition.empty())
        return;
    const Vec2 lineStep(0, mLabel->FontSize() * Font::kLineHeight);
    switch (key) {
    case Key::Enter:
        return mMultiLine ? OnType("\n") : Input::EndTyping();
    case Key::Back:
        return Input::EndTyping();
    case Key::Backspace:
        return Replace(Neighbour(mCaret, -1), mCaret, "");
    case Key::Delete:
        return Replace(mCaret, Neighbour(mCaret, 1), "");
    case Key::Left:
    case Key::Right:
        mCaret = Neighbour(mCaret, key == Key::Left ? -1 : 1);
        break;
    case Key::Up:
    case Key::Down:
        // Looks for the place one line up or down at the same x. Past the first or last line, the
        // nearest line is the one that the caret is on already.
        mCaret = OffsetNearest(mLabel->CaretAt(mCaret) + (key == Key::Up ? lineStep : -lineStep));
        break;
    case Key::Home:
    case Key::End:
        mCaret = key == Key::Home ? 0 : mText.size();
        break;
    default:
        break;
    }
    Show();
}

void InputField::OnTypingEnded() {
    mIsEditing = false;
    mComposition.clear();
    Show();
    Raise(mSubmit, mText, 0);
    // A copy, so that a listener that sets the text does not alter what the others are given.
    Submitted.Emit(std::string(mText));
}

void InputField::Wake() {
    if (!mLabel) {
        const std::vector<Ref<Text>> texts = GetNode().GetAllBelow<Text>();
        if (texts.empty())
            throw std::logic_error("an input field needs a text below it");
        mLabel = texts.back();
    }
    mLabel->SetRich(false);
    mLabel->SetMinSize(mLabel->FontSize() * kSmallestShare);
    mCaret = mText.size();
    Show();
}

void InputField::Update() {
    if (mIsEditing && ++mBlinkFrames % kBlinkFrames == 0)
        ShowCaret();
}

void InputField::Replace(size_t from, size_t to, std::string_view text) {
    const std::string before = mText.substr(0, from);
    const std::string after = mText.substr(to);
    const int room = mLimit > 0 ? mLimit - Utf16Length(before + after) : std::numeric_limits<int>::max();
    const auto [admitted, isCut] = Admitted(text, room, mMultiLine);
    const std::string upToCaret = before + admitted;
    const bool changed = std::exchange(mText, upToCaret + after) != upToCaret + after;
    mCaret = upToCaret.size();
    // Text, caret and label are all up to date before anything is raised, as a listener may set
    // the text again.
    Show();
    if (changed) {
        Raise(mChange, mText, 0);
        Changed.Emit(std::string(mText));
    }
    if (isCut)
        Cut.Emit();
}

size_t InputField::Neighbour(size_t offset, int direction) const {
    // Each byte of a UTF-8 character after its first has the form 10xxxxxx. In `aé`, a step right
    // from 1 therefore passes 2 and stops at 3, where the string yields its closing null.
    const auto isInsideCharacter = [&] { return (static_cast<unsigned char>(mText[offset]) & 0xc0) == 0x80; };
    const size_t end = direction < 0 ? 0 : mText.size();
    while (offset != end) {
        offset = direction < 0 ? offset - 1 : offset + 1;
        if (!isInsideCharacter())
            break;
    }
    return offset;
}

// The nearest line first, and then the nearest place in it.
size_t InputField::OffsetNearest(Vec2 labelPoint) const {
    const auto distance = [&](size_t offset) {
        const Vec2 apart = glm::abs(mLabel->CaretAt(offset) - labelPoint);
        return std::pair(apart.y, apart.x);
    };
    // Starts from the end, which the loop does not reach. An empty text gives 0.
    size_t nearest = mText.size();
    for (size_t offset = 0; offset < mText.size(); offset = Neighbour(offset, 1)) {
        if (distance(offset) < distance(nearest))
            nearest = offset;
    }
    return nearest;
}

void InputField::Show() {
    // The caret stands where the placeholder's words would, so they give way to it while the field is typed in.
    if (mPlaceholder)
        mPlaceholder->SetActive(mText.empty() && mComposition.empty() && !mIsEditing);
    if (!mLabel)
        return;
    // With `abcd`, the caret at 2 and `xy` being composed, the label reads `abxycd` and its caret
    // stands at 4.
    mLabel->SetText(std::string(mText).insert(mCaret, mComposition));
    // Starts the blink again, so that the caret is lit straight after an edit or a movement.
    mBlinkFrames = 0;
    ShowCaret();
}

void InputField::ShowCaret() const {
    const bool lit = mIsEditing && mBlinkFrames / kBlinkFrames % 2 == 0;
    mLabel->SetCaret(lit ? std::optional(mCaret + mComposition.size()) : std::nullopt);
}

} // namespace paddock
