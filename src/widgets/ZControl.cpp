#include "widgets/ZControl.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

std::shared_ptr<pf::View> ZControl::createViewWithFrame(const pf::Rect& frame, const pf::Color& backgroundColor) {
    auto view = std::make_shared<pf::View>(frame);
    view->backgroundColor = backgroundColor;
    return view;
}

std::shared_ptr<pf::Label> ZControl::createLabelWithFrame(const pf::Rect& frame, const pf::Font& font,
                                                          const std::string& text, const pf::Color& textColor,
                                                          const pf::Color& backgroundColor, int alignment) {
    auto label = std::make_shared<pf::Label>(frame);
    label->setFont(font);
    label->setText(text);
    label->setTextColor(textColor);
    label->backgroundColor = backgroundColor;
    label->setTextAlignment(alignment == 1   ? pf::TextAlignment::Center
                            : alignment == 2 ? pf::TextAlignment::Right
                                             : pf::TextAlignment::Left);
    return label;
}

std::shared_ptr<pf::ImageView> ZControl::createImageViewWithFrame(const pf::Rect& frame, const std::string& imageName) {
    auto view = std::make_shared<pf::ImageView>(frame);
    view->setImage(pf::Image::named(imageName));
    return view;
}

std::shared_ptr<pf::Button> ZControl::createButtonWithFrame(const pf::Rect& frame, const std::string& imageName,
                                                            const std::string& title, const pf::Color& titleColor,
                                                            const pf::Font& font) {
    auto button = std::make_shared<pf::Button>(frame, pf::ButtonType::Custom);
    if (auto image = pf::Image::named(imageName)) button->setBackgroundImage(image, pf::ControlState::Normal);
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(titleColor, pf::ControlState::Normal);
    button->titleLabel()->setFont(font);
    return button;
}
