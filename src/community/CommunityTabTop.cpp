#include "community/CommunityTabTop.h"

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace CommunityTabTop {

std::shared_ptr<pf::View> searchBar(const std::string& placeholderText, std::function<void()> search,
                                    std::function<void()> back, bool hidden) {
    const double w = pf::Screen::main().bounds().width();
    auto bar = std::make_shared<pf::View>(pf::Rect(0, 0, w, kHeight));
    bar->backgroundColor = pf::Color::white();
    bar->hidden = hidden;
    auto line = std::make_shared<pf::View>(pf::Rect(0, kHeight - 1, w, 1));
    line->backgroundColor = pf::Color::rgb255(217, 217, 217);
    bar->addSubview(line);

    auto box = std::make_shared<pf::Button>(pf::Rect(20, 22, w - 80, 35));
    box->backgroundColor = pf::Color::white(220 / 255.0);
    box->layer().cornerRadius = 3;
    box->clipsToBounds = true;
    box->addAction([search = std::move(search)](pf::Control&) { search(); }, pf::ControlEvents::TouchUpInside);
    auto placeholder = std::make_shared<pf::Label>();
    placeholder->setText(placeholderText);
    placeholder->setFont(pf::Font::system(12 + DisplayHelpers::fontStepForScreen()));
    placeholder->setTextColor(pf::Color::white(180 / 255.0));
    const double textWidth = pf::TextMetrics::current().measure(placeholderText, placeholder->font(), w - 80).width;
    placeholder->setFrame({(box->frame().width() - textWidth) / 2, 0, textWidth, 35});
    box->addSubview(placeholder);
    auto icon = std::make_shared<pf::ImageView>(pf::Image::named(kSearchIcon));
    const pf::Size iconSize = icon->image() ? icon->image()->size() : pf::Size{};
    icon->setFrame({placeholder->frame().minX() - 5 - iconSize.width, (35 - iconSize.height) / 2, iconSize.width,
                    iconSize.height});
    box->addSubview(icon);
    bar->addSubview(box);

    auto home = std::make_shared<pf::Button>(pf::Rect(w - 50, 19, 40, 40));
    home->setImage(pf::Image::named(kBackImage), pf::ControlState::Normal);
    home->showsTouchWhenHighlighted = true;
    home->addAction([back = std::move(back)](pf::Control&) { back(); }, pf::ControlEvents::TouchUpInside);
    bar->addSubview(home);
    return bar;
}

std::shared_ptr<pf::Button> publishButton(std::function<void()> publish) {
    const pf::Size screen = pf::Screen::main().bounds().size;
    const double side = screen.width * 36 / 320;
    auto button = std::make_shared<pf::Button>(
        pf::Rect(screen.width - side - 20, screen.height - side - screen.width * 44 / 320 - 20, side, side));
    button->layer().cornerRadius = side / 2;
    button->clipsToBounds = true;
    button->setImage(pf::Image::named(kPublishImage), pf::ControlState::Normal);
    button->addAction([publish = std::move(publish)](pf::Control&) { publish(); }, pf::ControlEvents::TouchUpInside);
    return button;
}

}  // namespace CommunityTabTop
