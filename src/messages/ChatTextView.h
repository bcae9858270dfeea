#pragma once
// ChatTextView: the input bar at the foot of the private chat. A one-line text view that grows
// with its text up to four lines, a button that swaps the keyboard for the face board and a more
// button that opens a panel with a picture and a camera button (the owner wires those two). The
// bar moves itself above the keyboard, the board or the panel and reports through the height
// block how much of its container (its superview) it and what lies under it occupy. Text leaves
// the bar only through the send block; the bar knows nothing of the service.
//
// Building (W × H the creation frame, which becomes originRect): background RGB(240,241,244);
// the strip (0, 0, W, H) with a hairline "0xc8c7cc" on top; the more button "chat_keyboard_more"
// at (W − 40, (H − 30) / 2, 30, 30), the switch button "chat_keyboard_expression" (selected
// "chat_keyboard_keyboard") 40 points left of it; the text view (15, 7.5, switch x − 30, 35),
// corner radius 4, a grey hairline border, the send return key, the system font 14 + the screen's
// step; under the strip, hidden, the face board (0, H, W, 180) and the more panel of the same
// frame with "chat_keyboard_picture" (15, 20, 41, 36) and "chat_keyboard_photograph" (86, 20).
//
// Growth: when the text's fitting height f is not below the empty one-line height, and the text
// is at most four lines (content height ÷ the height of the text on one line, truncated), the
// text view takes f and the strip, originRect and the bar grow upwards by the difference; the
// buttons keep to the strip's foot (y = strip height − 37.5); the height block gets container
// height − bar top. A fifth line does not grow the bar: the text scrolls to its end.
//
// Keyboard: will show hides the board, reports keyboard height + originRect height and raises
// the bar over the keyboard (the switch deselects when that animation ends); will hide, unless a
// panel is open, reports originRect height and puts the bar back. The switch button opens the
// board (or goes back to the keyboard), the more button the panel, both raising the bar by the
// board's height over 0.35 s; dismiss closes keyboard and panels.
//
// Sending: Return (never inserted) and the board's "发送" hand the whole text, empty or not, to
// the send block; the text then becomes "" and the bar one line again. A face chosen on the board
// replaces the selection (the caret then stands at the end); the delete key "删除" removes a
// selection, else at the end of the text a whole face name of the face list, else one character.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/TextView.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
struct Notification;
}  // namespace pf
class FaceScrollView;

class ChatTextView : public pf::View, public pf::TextViewDelegate {
public:
    using SendBlock = std::function<void(const std::string& text)>;
    using HeightBlock = std::function<void(double height)>;

    static constexpr const char* kMoreImage = "chat_keyboard_more";
    static constexpr const char* kFaceImage = "chat_keyboard_expression";
    static constexpr const char* kKeyboardImage = "chat_keyboard_keyboard";
    static constexpr const char* kPictureImage = "chat_keyboard_picture";
    static constexpr const char* kCameraImage = "chat_keyboard_photograph";
    // The text field's id (for the automation).
    static constexpr const char* kTextId = "chatInput";
    // The face-name pattern (case-insensitive).
    static constexpr const char* kFaceNamePattern = "(?i)\\[[a-zA-Z0-9\\x{4E00}-\\x{9FA5}]+\\]";
    static constexpr int kMaximumLines = 4;
    static constexpr double kPanelAnimation = 0.35;

    // initWithFrame: — builds the bar and observes the keyboard until it is released.
    static std::shared_ptr<ChatTextView> create(const pf::Rect& frame);
    ~ChatTextView() override;

    void setSendMsgBlock(SendBlock block) { sendMsgBlock_ = std::move(block); }
    void setHeightDidChangeBlock(HeightBlock block) { heightDidChangeBlock_ = std::move(block); }
    // Offers the more button or not (a change moves the switch button and narrows or widens the
    // text view).
    void setHasMore(bool hasMore);
    // The text view becomes first responder.
    void show();
    // Closes keyboard and panels.
    void dismiss();

    const std::shared_ptr<pf::TextView>& textView() const { return textView_; }
    const std::shared_ptr<pf::Button>& pictureButton() const { return pictureButton_; }
    const std::shared_ptr<pf::Button>& photographButton() const { return photographButton_; }

    // The actions.
    void switchKeyboardButtonAction();
    void moreButtonAction();
    void deleteEmojiStringAction();
    // Growth after the bar changed its text itself.
    void textViewEmjoyDidChange();

    // pf::TextViewDelegate
    bool shouldBeginEditing(pf::TextView& textView) override { return true; }
    bool shouldChangeTextInRange(pf::TextView& textView, pf::Range range, const std::string& replacement) override;
    void didChange(pf::TextView& textView) override;

    std::string typeName() const override { return "ChatTextView"; }

    explicit ChatTextView(const pf::Rect& frame);

private:
    void setUp();
    void keyboardWillShow(const pf::Notification& note);
    void keyboardWillHide(const pf::Notification& note);
    void faceChosen(const std::string& name);
    void send();
    // Growth; `placeBoard` also puts the board under the strip.
    void grow(bool placeBoard);
    double containerHeight() const;
    void reportHeight(double height);

    pf::Rect originRect_;
    std::shared_ptr<pf::View> inputView_;
    std::shared_ptr<pf::TextView> textView_;
    std::shared_ptr<pf::Button> switchKeyboardButton_;
    std::shared_ptr<pf::Button> moreButton_;
    std::shared_ptr<FaceScrollView> faceScrollView_;
    std::shared_ptr<pf::View> moreView_;
    std::shared_ptr<pf::Button> pictureButton_;
    std::shared_ptr<pf::Button> photographButton_;
    bool isShowFaceView_ = false;
    bool hasMore_ = true;
    double textViewHeight_ = 0;
    double keyboardHeight_ = 0;
    SendBlock sendMsgBlock_;
    HeightBlock heightDidChangeBlock_;
};
