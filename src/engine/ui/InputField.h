#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Input.h"

namespace paddock {

class Text;

/// Text that the player types after a tap on it, directly or through an input method. The template's `change` and
/// `submit` handlers are given the text.
class InputField final : public Control, public ClickHandler, public TypingHandler {
public:
    InputField() : Control(false) {}

    Signal<const std::string&> Changed;

    /// Raised when typing ends, however it does.
    Signal<const std::string&> Submitted;

    /// Raised, after any `Changed`, when what was typed or set did not all fit within the limit.
    Signal<> Cut;

    const std::string& GetText() const { return mText; }

    /// Keeps what the limit allows, and raises `Changed` if that is a change.
    void SetText(std::string_view text);

    bool IsEditing() const { return mIsEditing; }

    std::optional<Rect> ScopeClip() const override;
    void OnClick(const PointerEvent& event) override;
    void OnType(std::string_view text) override;
    void OnCompose(std::string_view text) override;
    void OnKey(Key key) override;
    void OnTypingEnded() override;

private:
    void Wake() override;
    void Update() override;

    /// Puts as much of `text` as is allowed in the place of some bytes, and the caret after it.
    void Replace(size_t from, size_t to, std::string_view text);
    size_t Neighbour(size_t offset, int direction) const;
    size_t OffsetNearest(Vec2 labelPoint) const;
    void Show();
    void ShowCaret() const;

    std::string mText;

    /// In UTF-16 units; 0 for none.
    int mLimit = 0;
    bool mMultiLine = false;
    Ref<Text> mLabel;
    Ref<Node> mPlaceholder;
    Handler mChange;
    Handler mSubmit;

    bool mIsEditing = false;
    size_t mCaret = 0;
    std::string mComposition;
    int mBlinkFrames = 0;

    DESCRIBE(InputField, Control, mText, mLimit, mMultiLine, mLabel, mPlaceholder, mChange, mSubmit)
};

} // namespace paddock
