#pragma once
// CommentInputBar: the white bar under a list of comments: the text field (a placeholder text
// view with a light grey border, the Done return key) and the red "发送" button, 50 points high.
// While it follows the keyboard (observeKeyboard), the keyboard lifts it by its height and lays a
// dimming layer (black at alpha 0.2, the whole screen) under it in its superview; a tap on the
// layer, or the keyboard going, closes the keyboard, takes the layer away and puts the bar back.
#include <memory>

#include "platform/ui/View.h"

namespace pf {
class Button;
struct Notification;
}  // namespace pf
class PlaceholderTextView;

class CommentInputBar : public pf::View {
public:
    static constexpr double kHeight = 50;
    // The bar at y across the screen's width; its text view is `textAccessibilityId`.
    static std::shared_ptr<CommentInputBar> create(double y, const char* textAccessibilityId = "commentInput");
    explicit CommentInputBar(const pf::Rect& frame);

    const std::shared_ptr<pf::Button>& sendButton() const { return sendButton_; }
    const std::shared_ptr<PlaceholderTextView>& textView() const { return textView_; }
    // The text view's fitting height when the bar was made.
    double textViewHeight() const { return textViewHeight_; }

    // Starts (once) and stops following the keyboard.
    void observeKeyboard();
    void stopObservingKeyboard();
    // Closes the keyboard and takes the dimming layer away.
    void removeMask();

    std::string typeName() const override { return "CommentInputBar"; }

private:
    void keyboardWillShow(const pf::Notification& note);
    void keyboardWillHide(const pf::Notification& note);

    std::shared_ptr<pf::Button> sendButton_;
    std::shared_ptr<PlaceholderTextView> textView_;
    std::shared_ptr<pf::Button> mask_;
    double textViewHeight_ = 0;
    bool observing_ = false;
};
