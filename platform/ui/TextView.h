#pragma once
// TextView: several lines of text, editable or read-only. Editing and typing work as in
// TextField: becoming first responder shows the keyboard, typeText() offers one character at a
// time to the delegate (shouldChangeTextInRange, over the selection) and reports each accepted
// change with didChange and kTextDidChangeNotification. The return key types "\n".
//
// The selection is a caret at the end of the text unless set: setting the text puts it back
// there, a change leaves the caret after what was typed, deleteBackward removes a selection or
// else the character before the caret. Text taller than the view scrolls: contentOffsetY is how
// far it is scrolled, scrollRectToVisible brings a rectangle of the content into view.
#include <memory>
#include <string>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/View.h"

namespace pf {

class TextView;

// Every method is optional; the defaults allow everything.
class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;
    virtual bool shouldBeginEditing(TextView& view) { return true; }
    virtual void didBeginEditing(TextView& view) {}
    virtual bool shouldEndEditing(TextView& view) { return true; }
    virtual void didEndEditing(TextView& view) {}
    // `range` is in UTF-16 units; `replacement` is "" for a deletion and "\n" for the return key.
    virtual bool shouldChangeTextInRange(TextView& view, Range range, const std::string& replacement) { return true; }
    virtual void didChange(TextView& view) {}
};

class TextView : public View {
public:
    static constexpr const char* kTextDidBeginEditingNotification = "UITextViewTextDidBeginEditingNotification";
    static constexpr const char* kTextDidChangeNotification = "UITextViewTextDidChangeNotification";
    static constexpr const char* kTextDidEndEditingNotification = "UITextViewTextDidEndEditingNotification";

    TextView();
    explicit TextView(const Rect& frame);
    ~TextView() override;

    void setDelegate(std::weak_ptr<TextViewDelegate> d) { delegate_ = std::move(d); }
    std::shared_ptr<TextViewDelegate> delegate() const { return delegate_.lock(); }

    // Content; setting it from code asks no delegate.
    const std::string& text() const { return text_.string(); }
    void setText(const std::string& text);
    const AttributedString& attributedText() const { return text_; }
    void setAttributedText(const AttributedString& text);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& c);
    TextAlignment textAlignment = TextAlignment::Natural;
    EdgeInsets textContainerInset{8, 0, 8, 0};
    double lineFragmentPadding = 5;
    bool editable = true;
    bool selectable = true;
    bool scrollEnabled = true;
    // The selection in UTF-16 units (a caret when its length is 0), kept within the text.
    Range selectedRange() const;
    void setSelectedRange(Range range);

    KeyboardType keyboardType = KeyboardType::Default;
    ReturnKeyType returnKeyType = ReturnKeyType::Default;
    KeyboardAppearance keyboardAppearance = KeyboardAppearance::Default;
    AutocapitalizationType autocapitalizationType = AutocapitalizationType::Sentences;
    AutocorrectionType autocorrectionType = AutocorrectionType::Default;
    std::shared_ptr<View> inputAccessoryView;

    bool isEditing() const { return editing_; }
    bool canBecomeFirstResponder() const override { return editable; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // Simulation of the keyboard (starts editing first when needed). typeText returns the
    // number of characters accepted.
    size_t typeText(const std::string& text);
    bool pasteText(const std::string& text);
    bool deleteBackward();
    bool pressReturn() { return typeText("\n") == 1; }

    // The text laid out inside the insets, and the height it needs for a width.
    TextLayout textLayout() const;
    Size sizeThatFits(Size size) const override;
    // The size of the whole text with its insets at the view's width.
    Size contentSize() const { return sizeThatFits({bounds().width(), 0}); }
    // How far the text is scrolled up (0 at the top, at most contentSize height − view height).
    double contentOffsetY() const { return offsetY_; }
    void setContentOffsetY(double y);
    // Scrolls the least that shows `rect` (content coordinates); the animation ends at once.
    void scrollRectToVisible(const Rect& rect, bool animated);

    void touchesEnded(const std::vector<std::shared_ptr<Touch>>& touches) override;
    void touchesBegan(const std::vector<std::shared_ptr<Touch>>& touches) override {}
    void touchesMoved(const std::vector<std::shared_ptr<Touch>>& touches) override {}
    void touchesCancelled(const std::vector<std::shared_ptr<Touch>>& touches) override {}

    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "TextView"; }
    std::string displayText() const override { return text(); }

protected:
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

private:
    bool change(Range range, const std::string& replacement);
    void post(const char* name);

    std::weak_ptr<TextViewDelegate> delegate_;
    AttributedString text_;
    Range selected_{Range::NotFound, 0};  // NotFound: a caret at the end
    double offsetY_ = 0;
    Font font_ = Font::system(12);
    Color textColor_ = Color::black();
    bool editing_ = false;
    bool dying_ = false;
};

}  // namespace pf
