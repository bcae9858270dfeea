#include "hotel/payment/CreditPayTableHeaderView.h"

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"

namespace {

pf::Font creditHeaderFont() { return pf::Font::system(14 + DisplayHelpers::fontStepForScreen()); }

}  // namespace

std::shared_ptr<CreditPayTableHeaderView> CreditPayTableHeaderView::creditPayTableHeaderView() {
    return std::make_shared<CreditPayTableHeaderView>();
}

CreditPayTableHeaderView::CreditPayTableHeaderView()
    : pf::View(pf::Rect(0, 0, pf::Screen::main().bounds().size.width, kHeight)) {
    auto icon = std::make_shared<pf::ImageView>();
    addSubview(icon);
    icon_ = icon;
    auto name = std::make_shared<pf::Label>();
    name->setFont(creditHeaderFont());
    addSubview(name);
    name_ = name;
    auto number = std::make_shared<pf::Label>();
    number->setFont(pf::Font::boldSystem(14 + DisplayHelpers::fontStepForScreen()));
    number->setTextColor(pf::Color::black());
    number->setTextAlignment(pf::TextAlignment::Center);
    addSubview(number);
    number_ = number;
}

pf::Size CreditPayTableHeaderView::returnSizeWithString(const std::string& text) {
    return pf::TextMetrics::current().measure(text, creditHeaderFont());
}

void CreditPayTableHeaderView::setIconUrl(const std::string& url) {
    if (auto view = icon(); view && !url.empty()) pf::ImageLoader::shared().setImage(view, url);
}

void CreditPayTableHeaderView::setNameStr(const std::string& text) {
    if (auto label = name()) label->setText(text);
    setNeedsLayout();
}

void CreditPayTableHeaderView::setNumberStr(const std::string& text) {
    if (auto label = number()) label->setText(text);
    setNeedsLayout();
}

void CreditPayTableHeaderView::layoutSubviews() {
    const double w = pf::Screen::main().bounds().size.width;
    auto label = name();
    auto logo = icon();
    auto digits = number();
    if (!label || !logo || !digits) return;
    const pf::Size size = returnSizeWithString(label->text());
    label->setFrame(pf::Rect((w - (size.width + 23)) / 2 + 23, 20, size.width, size.height));
    logo->setFrame(pf::Rect(label->frame().x() - 5 - 18, 20 + (size.height - 18) / 2, 18, 18));
    digits->setFrame(pf::Rect(0, label->frame().maxY() + 10, w, size.height));
}
