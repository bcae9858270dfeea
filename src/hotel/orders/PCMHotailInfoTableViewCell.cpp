#include "hotel/orders/PCMHotailInfoTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

std::shared_ptr<pf::Button> hotelRowButton(pf::View& parent, const char* title, long tag) {
    auto button = pf::Button::create();
    button->tag = tag;
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(pf::Color::rgb255(66, 193, 234), pf::ControlState::Normal);
    button->setTitleColor(pf::Color::rgb255(189, 189, 189), pf::ControlState::Disabled);
    button->titleLabel()->setFont(pf::Font::system(13 + DisplayHelpers::fontStepForScreen()));
    parent.addSubview(button);
    return button;
}

}  // namespace

std::shared_ptr<PCMHotailInfoTableViewCell> PCMHotailInfoTableViewCell::createHotailInfoTableViewCell() {
    auto cell = std::make_shared<PCMHotailInfoTableViewCell>();
    cell->wire();
    return cell;
}

PCMHotailInfoTableViewCell::PCMHotailInfoTableViewCell() {
    const int step = DisplayHelpers::fontStepForScreen();
    auto& content = *contentView();
    hotailNameLabel = std::make_shared<pf::Label>();
    hotailNameLabel->setFont(pf::Font::system(14 + step));
    content.addSubview(hotailNameLabel);
    hotailDesLabel = std::make_shared<pf::Label>();
    hotailDesLabel->setFont(pf::Font::system(13 + step));
    hotailDesLabel->setTextColor(pf::Color::rgb255(102, 102, 102));
    hotailDesLabel->numberOfLines = 0;
    content.addSubview(hotailDesLabel);
    line_view = std::make_shared<pf::View>();
    line_view->backgroundColor = pf::Color::rgb255(217, 217, 217);
    content.addSubview(line_view);
    routeNavBtn = hotelRowButton(content, kRouteTitle, 0);
    hotelTelBtn = hotelRowButton(content, kPhoneTitle, 1);
}

void PCMHotailInfoTableViewCell::wire() {
    auto self = sharedSelf(this);
    routeNavBtn->addTarget(self, &PCMHotailInfoTableViewCell::routeNavClick, pf::ControlEvents::TouchUpInside);
    hotelTelBtn->addTarget(self, &PCMHotailInfoTableViewCell::routeNavClick, pf::ControlEvents::TouchUpInside);
}

void PCMHotailInfoTableViewCell::routeNavClick(pf::Button& button) {
    auto d = delegate_.lock();
    if (!d) return;
    if (button.tag == 1) d->callPhoneClick();
    if (button.tag == 0) d->sourceLineClick();
}

void PCMHotailInfoTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    const double bar = w * 35 / 320;
    left_view_width = w / 2;
    const double nameHeight = hotailNameLabel->font().size * 1.2;
    hotailNameLabel->setFrame(pf::Rect(10, 15, w - 20, nameHeight));
    const double address =
        pf::TextMetrics::current().measure(hotailDesLabel->text(), hotailDesLabel->font(), w - 20).height;
    hotailDesLabel->setFrame(pf::Rect(10, hotailNameLabel->frame().maxY() + 10, w - 20, address));
    line_view->setFrame(pf::Rect(0, h - bar - 1, w, 1));
    routeNavBtn->setFrame(pf::Rect(0, h - bar, left_view_width, bar));
    hotelTelBtn->setFrame(pf::Rect(left_view_width, h - bar, w - left_view_width, bar));
}
