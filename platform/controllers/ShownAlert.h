#pragma once
// ShownAlert: what every alert and action sheet on screen offers the test driver and the
// shell: its texts, its buttons and a way to press one. The registry lists those shown now.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace pf {

enum class AlertKind { AlertView, ActionSheet, AlertController };

class ShownAlert {
public:
    virtual ~ShownAlert() = default;

    virtual AlertKind alertKind() const = 0;
    virtual std::string alertTitle() const = 0;
    virtual std::string alertMessage() const = 0;
    // Button titles in index order (action order for alert controllers).
    virtual std::vector<std::string> buttonTitles() const = 0;
    // Presses the button with this title as a tap would; false when there is none (or it is
    // disabled).
    virtual bool pressButton(const std::string& title) = 0;
    // The root of the views that show it (texts are Labels, buttons are Buttons).
    virtual std::shared_ptr<View> contentView() const = 0;

    // Alerts and sheets on screen now, oldest first; the last is the one in front.
    static std::vector<std::shared_ptr<ShownAlert>> visible();
    static std::shared_ptr<ShownAlert> front();

protected:
    static void registerShown(const std::shared_ptr<ShownAlert>& alert);
    static void unregisterShown(const ShownAlert* alert);
};

}  // namespace pf
