#pragma once
// AlertWindow: the window that alerts and action sheets show in: above every other window
// (alert level), key while shown; closing it hands the key back to the front-most window
// still visible. Also builds the card the alert kinds share (title, message, buttons).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace pf {

class Button;
class Label;
class TextField;

inline constexpr double kWindowLevelNormal = 0;
inline constexpr double kWindowLevelStatusBar = 1000;
inline constexpr double kWindowLevelAlert = 2000;

class AlertWindow {
public:
    // A new key window over the whole screen holding `content` over a dimming view.
    void show(const std::shared_ptr<View>& content);
    void close();
    bool isShown() const { return window_ != nullptr; }
    const std::shared_ptr<Window>& window() const { return window_; }

    // The pieces of an alert card.
    static std::shared_ptr<Label> makeTitleLabel(const std::string& text);
    static std::shared_ptr<Label> makeMessageLabel(const std::string& text);
    static std::shared_ptr<Button> makeButton(const std::string& title, bool bold, bool destructive,
                                              std::function<void()> onTap);
    // A text field of an alert card (line border, small font).
    static std::shared_ptr<TextField> makeTextField();
    // Adds the buttons to `rows`: a pair side by side in one row when `pairSideBySide`,
    // otherwise each in its own row.
    static void addButtonRows(std::vector<std::shared_ptr<View>>& rows,
                              const std::vector<std::shared_ptr<Button>>& buttons, double width, bool pairSideBySide);
    // Stacks `rows` in `card` from the top, each full width less `inset`, and sizes the card.
    static void stack(View& card, const std::vector<std::shared_ptr<View>>& rows, double width, double inset);

private:
    std::shared_ptr<Window> window_;
};

}  // namespace pf
