#pragma once
// TextField: one line of editable text. Editing starts when the field becomes first responder
// (a tap on it, or becomeFirstResponder()); the keyboard shows while it edits. The caret is
// always at the end of the text.
//
// Tests and the shell type through the simulation API: typeText() offers one character at a
// time to the delegate's shouldChangeCharactersInRange (at the end of the text); each accepted
// character sends EditingChanged and posts kTextDidChangeNotification.
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"

namespace pf {

class TextField;

// Every method is optional; the defaults allow everything.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool shouldBeginEditing(TextField& field) { return true; }
    virtual void didBeginEditing(TextField& field) {}
    virtual bool shouldEndEditing(TextField& field) { return true; }
    virtual void didEndEditing(TextField& field) {}
    // `range` is in UTF-16 units of the current text; `replacement` is "" for a deletion.
    virtual bool shouldChangeCharactersInRange(TextField& field, Range range, const std::string& replacement) {
        return true;
    }
    virtual bool shouldClear(TextField& field) { return true; }
    virtual bool shouldReturn(TextField& field) { return true; }
};

enum class TextBorderStyle { None, Line, Bezel, RoundedRect };
enum class TextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };

class TextField : public Control {
public:
    static constexpr const char* kTextDidBeginEditingNotification = "UITextFieldTextDidBeginEditingNotification";
    static constexpr const char* kTextDidChangeNotification = "UITextFieldTextDidChangeNotification";
    static constexpr const char* kTextDidEndEditingNotification = "UITextFieldTextDidEndEditingNotification";

    TextField();
    explicit TextField(const Rect& frame);
    ~TextField() override;

    void setDelegate(std::weak_ptr<TextFieldDelegate> d) { delegate_ = std::move(d); }
    std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }

    // Content. Setting text from code asks no delegate and sends no event.
    const std::string& text() const { return text_.string(); }
    void setText(const std::string& text);
    const AttributedString& attributedText() const { return text_; }
    void setAttributedText(const AttributedString& text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& p);
    const std::optional<AttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
    void setAttributedPlaceholder(const std::optional<AttributedString>& p);

    // Style.
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& c);
    TextAlignment textAlignment = TextAlignment::Natural;
    TextBorderStyle borderStyle = TextBorderStyle::None;
    std::shared_ptr<Image> background;
    std::shared_ptr<Image> disabledBackground;
    bool adjustsFontSizeToFitWidth = false;
    double minimumFontSize = 0;
    bool clearsOnBeginEditing = false;

    // Accessory views and the clear button.
    TextFieldViewMode clearButtonMode = TextFieldViewMode::Never;
    const std::shared_ptr<View>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> v);
    TextFieldViewMode leftViewMode = TextFieldViewMode::Never;
    const std::shared_ptr<View>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<View> v);
    TextFieldViewMode rightViewMode = TextFieldViewMode::Never;
    // Whether each is shown now (mode, editing state and, for the clear button, text).
    bool isClearButtonShown() const;
    bool isLeftViewShown() const;
    bool isRightViewShown() const;
    std::shared_ptr<View> inputAccessoryView;
    std::shared_ptr<View> inputView;

    // Keyboard settings.
    KeyboardType keyboardType = KeyboardType::Default;
    ReturnKeyType returnKeyType = ReturnKeyType::Default;
    KeyboardAppearance keyboardAppearance = KeyboardAppearance::Default;
    AutocapitalizationType autocapitalizationType = AutocapitalizationType::Sentences;
    AutocorrectionType autocorrectionType = AutocorrectionType::Default;
    bool enablesReturnKeyAutomatically = false;
    // Secure entry shows bullets. Switching it keeps the text and the focus.
    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure) { secure_ = secure; }

    // Editing.
    bool isEditing() const { return editing_; }
    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void setEnabled(bool enabled) override;

    // Simulation of the keyboard (starts editing first when the field is not editing yet;
    // nothing happens when it cannot). Returns the number of characters accepted.
    size_t typeText(const std::string& text);
    // Pastes `text` at the end as one change.
    bool pasteText(const std::string& text);
    // Deletes the last character (a whole surrogate pair); false when refused or empty.
    bool deleteBackward();
    // The return key: asks shouldReturn; when it agrees, sends EditingDidEndOnExit and, if
    // anything listens to that event, ends editing. Returns the delegate's answer.
    bool pressReturn();
    // The clear button: asks shouldClear, then empties the text (EditingChanged).
    bool tapClearButton();

    // Rectangles inside the bounds.
    Rect textRectForBounds(const Rect& bounds) const;
    Rect leftViewRectForBounds(const Rect& bounds) const;
    Rect rightViewRectForBounds(const Rect& bounds) const;
    void layoutSubviews() override;
    Size sizeThatFits(Size size) const override;

    void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) override;

    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "TextField"; }
    // The text, or one bullet per character for secure entry.
    std::string displayText() const override;
    std::string placeholderText() const override;

protected:
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

private:
    // Replaces `range` after asking the delegate; events and notification when accepted.
    bool change(Range range, const std::string& replacement);
    void textDidChange();
    void postNotification(const char* name);

    std::weak_ptr<TextFieldDelegate> delegate_;
    AttributedString text_;
    std::string placeholder_;
    std::optional<AttributedString> attributedPlaceholder_;
    Font font_ = Font::system(17);
    Color textColor_ = Color::black();
    std::shared_ptr<View> leftView_;
    std::shared_ptr<View> rightView_;
    bool secure_ = false;
    bool editing_ = false;
    bool dying_ = false;
};

}  // namespace pf
