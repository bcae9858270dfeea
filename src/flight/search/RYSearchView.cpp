#include "flight/search/RYSearchView.h"

#include "core/SharedSelf.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"

std::shared_ptr<RYSearchView> RYSearchView::searchViewWithNib() {
    auto bar = std::make_shared<RYSearchView>();
    bar->wire();
    return bar;
}

RYSearchView::RYSearchView() {
    backgroundColor = pf::Color::clear();
    layer().cornerRadius = 5;
    clipsToBounds = true;
    layer().masksToBounds = true;

    auto field = std::make_shared<pf::TextField>();
    field->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    field->setPlaceholder(kPlaceholder);
    field->setFont(pf::Font::system(14));
    field->background = resizableImageWithName(kFieldBackground);
    auto icon = std::make_shared<pf::ImageView>(pf::Rect{0, 0, 35, 35});
    icon->setImage(pf::Image::named(kSearchIcon));
    icon->contentMode = pf::ContentMode::Center;
    field->setLeftView(icon);
    field->leftViewMode = pf::TextFieldViewMode::Always;
    addSubview(field);
    searchField_ = field;

    auto cancel = pf::Button::create();
    cancel->setTitle(kCancelTitle, pf::ControlState::Normal);
    cancel->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    cancel->titleLabel()->setFont(pf::Font::system(cancelFontSize()));
    addSubview(cancel);
    cancle_ = cancel;
}

void RYSearchView::wire() {
    auto self = sharedSelf(this);
    if (auto field = searchField()) {
        field->addTarget(self, &RYSearchView::textChanged, pf::ControlEvents::EditingChanged);
    }
    if (auto cancel = cancle()) cancel->addTarget(self, &RYSearchView::cancelTapped, pf::ControlEvents::TouchUpInside);
}

std::shared_ptr<pf::Image> RYSearchView::resizableImageWithName(const std::string& name) {
    auto image = pf::Image::named(name);
    if (!image) return nullptr;
    const pf::Size size = image->size();
    return image->resizable({size.height / 2, size.width / 2, size.height / 2, size.width / 2});
}

double RYSearchView::cancelFontSize() {
    const double h = pf::Screen::main().bounds().height();
    const bool nineOrLater = pf::Device::current().majorSystemVersion() >= 9;
    double size = 15;
    if (h >= 600 && h < 700) size = 17;
    else if (h >= 700 && h < 800) size = 18;
    return nineOrLater ? size - 1 : size;
}

void RYSearchView::layoutSubviews() {
    const pf::Rect b = bounds();
    if (auto field = searchField()) field->setFrame({0, 0, b.width() - kCancelWidth, b.height()});
    if (auto cancel = cancle()) cancel->setFrame({b.width() - kCancelWidth, 0, kCancelWidth, b.height()});
}

void RYSearchView::didMoveToWindow() {
    if (!window()) return;
    if (auto field = searchField()) field->becomeFirstResponder();
}

void RYSearchView::textChanged(pf::TextField& field) {
    auto keep = sharedSelf(this);
    if (auto d = delegate.lock()) d->searchSuperViewReloadWithTextF(field);
}

void RYSearchView::cancelTapped() {
    auto keep = sharedSelf(this);
    if (auto d = delegate.lock()) d->searchViewBackToPreviousCon();
}
