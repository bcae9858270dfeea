#pragma once
// ScreenDriver: uses the application as a person would. It starts a fresh sandbox (temporary
// home and keychain, virtual clock, a chosen device), finds views by what they show, taps,
// types, swipes, answers alerts, steps time and reads the screen back.
// The program's interactive shell drives the application through the same class.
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
        bool temporarySandbox = true;  // fresh temporary home and keychain
        std::string timeZone = "Asia/Shanghai";
        bool makeWindow = true;  // false when the application brings its own window
    };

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
    // accessibility label equals `text`. Only views visible on screen count; the front-most
    // match wins (top window first, later subviews before earlier ones).
    std::shared_ptr<pf::View> find(const std::string& text) const;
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
    bool sees(const std::string& text) const { return find(text) != nullptr; }
    bool seesContaining(const std::string& part) const { return findContaining(part) != nullptr; }
    // Every visible text, front to back.
    std::vector<std::string> visibleTexts() const;

    // Acting. Each returns false (and sets lastError()) when it cannot be done.
    bool tap(const std::string& text);
    bool tapView(const std::shared_ptr<pf::View>& view);
    bool tapAt(pf::Point windowPoint);
    // Taps the field found by its placeholder, text or id, then types into it.
    bool typeInto(const std::string& field, const std::string& text);
    // Types into the field that has the keyboard focus.
    bool type(const std::string& text);
    bool pressReturn();
    bool deleteBackward(int count = 1);
    // Presses a button of the front-most alert or action sheet.
    bool pressAlertButton(const std::string& title);
    // A swipe across the middle of the screen (or of `view`).
    bool swipe(SwipeDirection direction, const std::shared_ptr<pf::View>& view = nullptr);
    // Drags the front-most visible scroll view containing `text` (or the front-most one) by dx, dy.
    bool dragList(double dx, double dy, const std::string& text = "");
    // Goes back: the back button of the navigation bar.
    bool back();

    // Time.
    void pump(double seconds = 0);
    bool runUntil(const std::function<bool()>& cond, double seconds = 10);
    bool waitFor(const std::string& text, double seconds = 10);

    // The visible screen as indented text: type, frame in window coordinates, text.
    std::string describe() const;
    const std::string& lastError() const { return lastError_; }

private:
    bool fail(const std::string& message);

    Options options_;
    std::shared_ptr<pf::Window> window_;
    std::string lastError_;
};

}  // namespace pf
