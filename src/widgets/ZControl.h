#pragma once
// ZControl: one-call factories for the plain views screens build in code.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"

namespace pf {
class ImageView;
class Label;
class View;
}  // namespace pf

class ZControl {
public:
    static std::shared_ptr<pf::View> createViewWithFrame(const pf::Rect& frame, const pf::Color& backgroundColor);
    // alignment: 0 left, 1 centre, 2 right; any other value left.
    static std::shared_ptr<pf::Label> createLabelWithFrame(const pf::Rect& frame, const pf::Font& font,
                                                           const std::string& text, const pf::Color& textColor,
                                                           const pf::Color& backgroundColor, int alignment);
    // The named image of the resources ("" or an unknown name: no image).
    static std::shared_ptr<pf::ImageView> createImageViewWithFrame(const pf::Rect& frame, const std::string& imageName);
    // A custom button with the named background image (none for ""), title, title colour and
    // font, without an action.
    static std::shared_ptr<pf::Button> createButtonWithFrame(const pf::Rect& frame, const std::string& imageName,
                                                             const std::string& title, const pf::Color& titleColor,
                                                             const pf::Font& font);
    // The same, sending `action` to the target (held weakly) on a tap.
    template <class Obj, class Method>
    static std::shared_ptr<pf::Button> createButtonWithFrame(const pf::Rect& frame, const std::string& imageName,
                                                             const std::shared_ptr<Obj>& target, Method action,
                                                             const std::string& title, const pf::Color& titleColor,
                                                             const pf::Font& font) {
        auto button = createButtonWithFrame(frame, imageName, title, titleColor, font);
        if (target && action) button->addTarget(target, action, pf::ControlEvents::TouchUpInside);
        return button;
    }
};
