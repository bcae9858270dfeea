#pragma once
// ScreenDriver: uses the application as a person would. It starts a fresh sandbox (temporary
// home and keychain, virtual clock, a chosen device), finds views by what they show, taps,
// types, swipes, answers alerts, steps time and reads the screen back.
// The program's interactive shell drives the application through the same class.
//
// A tap is a touch at a point: it lands on whatever a touch there reaches (the hit test of the
// front-most window), as on the phone. Tapping a view found by its text therefore only works
// when a touch at the centre of its visible part would reach it; when something else lies on
// top (a guide picture, an advert, an alert, a sheet's dimmed background), the tap is not made
// and lastError() names what covers the view.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controllers/Device.h"
#include "platform/ui/Geometry.h"

namespace pf {

class View;
class Window;
class ViewController;
class TextField;

enum class SwipeDirection { Left, Right, Up, Down };

class ScreenDriver {
public:
    struct Options {
        pf::DeviceProfile device = pf::DeviceProfile::Screen375x667;
        bool virtualClock = true;
        // Where the virtual clock starts (seconds since 1970); 0: the default test date.
        double virtualStart = 0;
        bool temporarySandbox = true;  // fresh temporary home and keychain
        std::string timeZone = "Asia/Shanghai";
        bool makeWindow = true;  // false when the application brings its own window
    };

    // Accessibility labels that mark a screen's own way back (a back arrow, a close control).
    static constexpr const char* kBackLabel = "返回";
    static constexpr const char* kCloseLabel = "关闭";

    ScreenDriver();
    explicit ScreenDriver(const Options& options);
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    // The key window made at start (screen-sized), or the key window when none was made.
    std::shared_ptr<pf::Window> window() const;
    // Shows `vc` as the window's root, inside a navigation controller when asked.
    void showScreen(const std::shared_ptr<pf::ViewController>& vc, bool inNavigation = true);

    // Finding. A view matches when its visible text, its placeholder, its accessibility id or
    // accessibility label equals `text`. Only views visible on screen count. A finder that could
    // mean more than one view refuses: of the matches, those in the front-most window holding any
    // count, a match inside another match counts once (the inner one), and when several remain,
    // those not under a cover (what a touch at their centre would reach) count. When more than
    // one still remains, find(), tap() and typeInto() find nothing: lastError() names every match
    // in reading order (top to bottom, then left to right) with its frame, and the ambiguity
    // reporter hears the same (the tests install one that fails the test). A caller says which
    // with findNth()/tapNth() (0: the first in reading order) or finds inside a container
    // (within()). findAll() and sees() take every match as it is.
    std::shared_ptr<pf::View> find(const std::string& text) const;
    std::shared_ptr<pf::View> findNth(const std::string& text, size_t nth) const;
    // Every visible match, front-most first.
    std::vector<std::shared_ptr<pf::View>> findAll(const std::string& text) const;
    // The front-most visible view whose text contains `part`.
    std::shared_ptr<pf::View> findContaining(const std::string& part) const;
    template <class T>
    std::shared_ptr<T> findAs(const std::string& text) const {
        for (auto& v : findAll(text)) {
            if (auto t = std::dynamic_pointer_cast<T>(v)) return t;
        }
        return nullptr;
    }
    // Whoever hears an ambiguous finder (process-wide, kept across resets; none: only lastError()).
    static void setAmbiguityReporter(std::function<void(const std::string& message)> reporter);

    // The same finders inside one view (a row, a card, a sheet): only views it holds match.
    class Within {
    public:
        std::shared_ptr<pf::View> find(const std::string& text) const;
        std::shared_ptr<pf::View> findNth(const std::string& text, size_t nth) const;
        bool sees(const std::string& text) const;
        bool tap(const std::string& text);
        bool typeInto(const std::string& field, const std::string& text);
        // The container, or nullptr when it was not found.
        std::shared_ptr<pf::View> container() const { return container_; }

    private:
        friend class ScreenDriver;
        Within(ScreenDriver& driver, std::shared_ptr<pf::View> container)
            : driver_(driver), container_(std::move(container)) {}
        ScreenDriver& driver_;
        std::shared_ptr<pf::View> container_;
    };
    Within within(const std::shared_ptr<pf::View>& container);
    // Inside the one view that `containerText` finds (an id, say).
    Within within(const std::string& containerText);
    bool sees(const std::string& text) const { return !findAll(text).empty(); }
    bool seesContaining(const std::string& part) const { return findContaining(part) != nullptr; }
    // Every visible text, front to back.
    std::vector<std::string> visibleTexts() const;
    // Every view visible on screen, front-most first.
    std::vector<std::shared_ptr<pf::View>> visibleViews() const;

    // Touches. The view a touch at a window point lands on (nullptr: none takes it).
    std::shared_ptr<pf::View> viewAt(pf::Point windowPoint) const;
    // What covers `view` at the centre of its visible part: nullptr when a touch there reaches
    // it (the view itself, a view inside it or, for a view that takes no touches itself, a
    // view that holds it).
    std::shared_ptr<pf::View> coverOf(const std::shared_ptr<pf::View>& view) const;
    // Whether the view responds to touches: an enabled control, a text input, a list cell or a
    // view with an enabled gesture recogniser.
    static bool takesTouches(const pf::View& view);
    // The controls on screen a person taps (enabled controls, text inputs, list cells, views with a
    // tap recogniser) that a touch reaches and that nothing finds by what a person sees or a script
    // names: no text, placeholder, symbol of its picture (the catalogue's "shows"), accessibility
    // id or label, on it or on what it shows inside it. One line each, in reading order: its name()
    // and the catalogue names of the pictures it shows.
    std::vector<std::string> unfindableControls() const;
    // "Button "登录" [10,200 300x40]": the kind of view, what it shows and where, for messages.
    static std::string name(const pf::View& view);

    // Acting. Each returns false (and sets lastError()) when it cannot be done.
    bool tap(const std::string& text);
    bool tapNth(const std::string& text, size_t nth);
    bool tapView(const std::shared_ptr<pf::View>& view);
    bool tapAt(pf::Point windowPoint);
    // The view the last tap landed on (nullptr when it is gone or nothing took the touch), and
    // its name() as it was when the touch began.
    std::shared_ptr<pf::View> lastTapped() const { return lastTapped_.lock(); }
    const std::string& lastTappedName() const { return lastTappedName_; }
    // Taps the field found by its placeholder, text or id as a person does, then types into it.
    // While another field has the keyboard, a cover that lies over the field takes the first tap
    // (a screen's keyboard-dismissing cover) and a second tap reaches the field; a tap that opens a
    // screen whose own field of that name takes the keyboard types there.
    bool typeInto(const std::string& field, const std::string& text);
    // Taps the field as typeInto() does and deletes its text, a character at a time.
    bool clear(const std::string& field);
    // Types into the field that has the keyboard focus.
    bool type(const std::string& text);
    // The return key of the focused field (a text view's delegate may take it instead of a line break).
    bool pressReturn();
    bool deleteBackward(int count = 1);
    // Presses a button of the front-most alert or action sheet.
    bool pressAlertButton(const std::string& title);
    // A swipe across the middle of the screen (or of `view`). A list under the finger that scrolls
    // the swipe's way is dragged (unless it does not bounce and stands at the edge the swipe pushes
    // against); otherwise the swipe is delivered as touches.
    bool swipe(SwipeDirection direction, const std::shared_ptr<pf::View>& view = nullptr);
    // Turns a wheel of the front-most picker on screen to its row `text`, as a finger does: the one
    // wheel that has such a row and does not show it already (fails when none has it or when
    // several do, naming them, and when an alert or a sheet covers the picker, as tapView does).
    bool pick(const std::string& text);
    // Drags the front-most visible scroll view containing `text` (or the front-most one) by dx, dy.
    bool dragList(double dx, double dy, const std::string& text = "");
    // Goes back as a person would: taps the front-most way back that a touch reaches — the
    // navigation bar's back button or left item, or a control labelled kBackLabel or
    // kCloseLabel (a sheet's dimmed background is tapped outside its card).
    bool back();

    // Time. With the real clock pump() also lays out, runs what is ready and waits (up to the
    // run loop's settle limit and budget) for replies in flight first; that wait is part of the
    // `seconds` that pass.
    void pump(double seconds = 0);
    bool runUntil(const std::function<bool()>& cond, double seconds = 10);
    bool waitFor(const std::string& text, double seconds = 10);

    // The visible screen as indented text: type, frame in window coordinates, text; views that
    // take touches are marked "tappable", views a touch at their centre would not reach
    // "covered by …". Pending layout is done first.
    std::string describe() const;
    const std::string& lastError() const { return lastError_; }

private:
    bool fail(const std::string& message) const;
    // A touch at the point, through `passedOver` (a window the touch goes through) when given.
    bool touchAt(pf::Point windowPoint, const pf::Window* passedOver);
    // The one view `text` names under `container` (the whole screen when nullptr) among text
    // inputs only when asked; nullptr and lastError() (and the reporter) when none or several.
    std::shared_ptr<pf::View> findOne(const std::string& text, const pf::View* container, bool inputsOnly) const;
    std::shared_ptr<pf::View> findNthIn(const std::string& text, size_t nth, const pf::View* container) const;
    bool tapIn(const std::string& text, const pf::View* container);
    bool typeIntoIn(const std::string& field, const std::string& text, const pf::View* container);
    // Gives the field found by `field` the keyboard, as typeInto() describes.
    bool focusField(const std::string& field, const pf::View* container = nullptr);
    // A point of `view`'s visible part where a touch goes to the view itself, not to a control
    // inside it (its centre first).
    std::optional<pf::Point> reachablePoint(const std::shared_ptr<pf::View>& view) const;

    Options options_;
    std::shared_ptr<pf::Window> window_;
    std::weak_ptr<pf::View> lastTapped_;
    std::string lastTappedName_;
    mutable std::string lastError_;
};

}  // namespace pf
