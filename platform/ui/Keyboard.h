#pragma once
// Keyboard: the simulated on-screen keyboard. It is shown while a text input (text field or
// text view) is first responder and hidden when none is, and announces both with the phone's
// keyboard notifications:
//   show: WillChangeFrame, WillShow, then 0.25 s of clock time later DidChangeFrame, DidShow;
//   hide: WillChangeFrame, WillHide, then 0.25 s later DidChangeFrame, DidHide.
// User info: kFrameBeginKey / kFrameEndKey ({x, y, width, height} in screen points),
// kAnimationDurationKey (0.25) and kAnimationCurveKey (7).
// The keyboard is 216 points high (253 on screens 414 points wide) at the bottom of the
// screen, whose size is the key window's bounds (375 × 667 when there is no key window).
// The input's accessory view (`inputAccessoryView`: a bar with a "完成" button) stands on the
// keyboard's top while it is up, as wide as the screen, in a window of its own above the
// application's that passes on every touch the bar does not take; its height is part of the
// keyboard's frame, on show and on hide alike, as the phone reports it.
// Focus moving from one text input to another keeps the keyboard up: no hide is posted, the
// show notifications are posted again for the new input. A change that starts before the
// previous one's "did" notifications were posted drops them.
#include <memory>
#include <string>
#include <utility>

#include "platform/foundation/Value.h"
#include "platform/ui/Geometry.h"

namespace pf {

class Responder;
class View;
class Window;

enum class KeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    DecimalPad,
    Twitter,
    WebSearch,
};
enum class ReturnKeyType { Default, Go, Google, Join, Next, Route, Search, Send, Yahoo, Done, EmergencyCall, Continue };
enum class KeyboardAppearance { Default, Dark, Light };
enum class AutocapitalizationType { None, Words, Sentences, AllCharacters };
enum class AutocorrectionType { Default, No, Yes };

class Keyboard {
public:
    static constexpr const char* kWillShowNotification = "UIKeyboardWillShowNotification";
    static constexpr const char* kDidShowNotification = "UIKeyboardDidShowNotification";
    static constexpr const char* kWillHideNotification = "UIKeyboardWillHideNotification";
    static constexpr const char* kDidHideNotification = "UIKeyboardDidHideNotification";
    static constexpr const char* kWillChangeFrameNotification = "UIKeyboardWillChangeFrameNotification";
    static constexpr const char* kDidChangeFrameNotification = "UIKeyboardDidChangeFrameNotification";
    static constexpr const char* kFrameBeginKey = "UIKeyboardFrameBeginUserInfoKey";
    static constexpr const char* kFrameEndKey = "UIKeyboardFrameEndUserInfoKey";
    static constexpr const char* kAnimationDurationKey = "UIKeyboardAnimationDurationUserInfoKey";
    static constexpr const char* kAnimationCurveKey = "UIKeyboardAnimationCurveUserInfoKey";
    static constexpr double kAnimationDuration = 0.25;
    static constexpr int kAnimationCurve = 7;
    // The level of the accessory's window: over the application's windows, under status-bar
    // notices and alerts.
    static constexpr double kAccessoryWindowLevel = 1;

    static Keyboard& shared();

    bool isVisible() const { return visible_; }
    // On screen while visible (the accessory on its top included); just below the screen otherwise.
    Rect frame() const;
    // The accessory shown on the keyboard's top, and its window (both null while none shows).
    const std::shared_ptr<View>& accessoryView() const { return accessory_; }
    const std::shared_ptr<Window>& accessoryWindow() const { return accessoryWindow_; }
    static double heightForScreenWidth(double width) { return width >= 414 ? 253 : 216; }
    static Size screenSize();
    // The input typed into, and its keyboard settings.
    Responder* input() const { return input_; }
    KeyboardType keyboardType() const { return type_; }
    ReturnKeyType returnKeyType() const { return returnKey_; }
    // The current input mode's primary language: "zh-Hans" (the default), "en-US", or "emoji"
    // while the emoji keyboard is chosen. Tests choose it; a reset goes back to the default.
    static constexpr const char* kDefaultLanguage = "zh-Hans";
    static constexpr const char* kEmojiLanguage = "emoji";
    const std::string& primaryLanguage() const { return language_; }
    void setPrimaryLanguage(std::string language) { language_ = std::move(language); }

    // Frames in notification user info: {x, y, width, height}.
    static Value valueFromRect(const Rect& r);
    static Rect rectFromValue(const Value& v);

    // Called by text inputs when they become or stop being first responder.
    void inputDidBegin(Responder* input, KeyboardType type, ReturnKeyType returnKey,
                       const std::shared_ptr<View>& accessory = nullptr);
    void inputDidEnd(Responder* input);
    // Brackets a first-responder change from one text input to another, so that the keyboard
    // is not hidden in between.
    void beginHandOver() { ++handOver_; }
    void endHandOver();

    void reset();

private:
    Keyboard() = default;
    void post(bool showing, const Rect& begin, const Rect& end);
    // Hides the keyboard with the accessory on it.
    void hide();
    // Puts `accessory` on the keyboard's top (none: takes the bar and its window away).
    void showAccessory(const std::shared_ptr<View>& accessory);

    bool visible_ = false;
    Responder* input_ = nullptr;
    KeyboardType type_ = KeyboardType::Default;
    ReturnKeyType returnKey_ = ReturnKeyType::Default;
    int handOver_ = 0;
    unsigned generation_ = 0;
    std::string language_ = kDefaultLanguage;
    std::shared_ptr<View> accessory_;
    std::shared_ptr<Window> accessoryWindow_;
};

}  // namespace pf
