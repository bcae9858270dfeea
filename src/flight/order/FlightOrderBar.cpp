#include "flight/order/FlightOrderBar.h"

#include "flight/order/FlightOrderPricing.h"
#include "flight/order/FlightOrderStyle.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "widgets/CSOneButton.h"
#include "widgets/NewFlightPriceDetail.h"

using namespace FlightOrderStyle;

namespace {

// "¥N" as the bar shows a total: red, 26 + step, the sign at 15 + step.
pf::AttributedString totalText(const std::string& text) {
    const int s = step();
    pf::AttributedString out(text);
    out.addForegroundColor(kRed, {0, out.length()});
    out.addFont(pf::Font::system(26 + s), {0, out.length()});
    out.addFont(pf::Font::system(15 + s), {0, 1});
    return out;
}

}  // namespace

FlightOrderBar::FlightOrderBar(const FlightOrderPricing& pricing, std::weak_ptr<FlightOrderBarDelegate> delegate)
    : pricing_(pricing), delegate_(std::move(delegate)) {}

double FlightOrderBar::height() { return w(45); }

void FlightOrderBar::install(const std::shared_ptr<pf::View>& view) {
    view_ = view;
    const int s = step();
    const double sw = screenWidth();
    const double h = height();
    const pf::Rect b = view->bounds();
    auto self = shared_from_this();
    auto bar = std::make_shared<pf::ImageView>(pf::Rect{0, b.height() - h - 64, b.width(), h});
    bar->userInteractionEnabled = true;
    bar->backgroundColor = pf::Color::rgb255(239, 239, 239);
    auto total = std::make_shared<pf::Label>(pf::Rect{0, 5, sw / 2 - 50, h - 10});
    total->tag = kTotalLabelTag;
    total->accessibilityIdentifier = kTotalId;
    total->setTextAlignment(pf::TextAlignment::Center);
    total->setAttributedText(totalText("￥---"));
    total->userInteractionEnabled = true;
    std::weak_ptr<FlightOrderBar> weak = self;
    total->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto me = weak.lock()) me->togglePriceDetail();
    }));
    auto detail = CSOneButton::create({total->frame().maxX(), 5, 50, h - 10});
    detail->setTitle("明细", pf::ControlState::Normal);
    detail->setTitleColor(kRed, pf::ControlState::Normal);
    detail->titleLabel()->setFont(pf::Font::system(15 + s));
    detail->setImage(pf::Image::named("arrowup"), pf::ControlState::Normal);
    detail->setImage(pf::Image::named("arrowdown"), pf::ControlState::Selected);
    detail->backgroundColor = pf::Color::clear();
    detail->addTarget(self, &FlightOrderBar::togglePriceDetail, pf::ControlEvents::TouchUpInside);
    detailButton_ = detail;
    auto order = pf::Button::create();
    order->tag = kOrderButtonTag;
    order->setFrame({sw - sw / 3 - 20, 7, sw / 3, h - 14});
    order->setTitle("预订", pf::ControlState::Normal);
    order->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    order->titleLabel()->setFont(pf::Font::boldSystem(15.5 + s));
    order->backgroundColor = kRed;
    order->layer().cornerRadius = 3;
    order->addTarget(self, &FlightOrderBar::book, pf::ControlEvents::TouchUpInside);
    bar->addSubview(total);
    bar->addSubview(detail);
    bar->addSubview(order);
    view->addSubview(bar);
}

void FlightOrderBar::showTotal(const std::string& total) {
    auto view = view_.lock();
    auto label = view ? std::dynamic_pointer_cast<pf::Label>(view->viewWithTag(kTotalLabelTag)) : nullptr;
    if (label) label->setAttributedText(totalText("¥" + total));
}

void FlightOrderBar::book() {
    if (auto d = delegate_.lock()) d->orderBarBookTapped();
}

void FlightOrderBar::createDim() {
    auto view = view_.lock();
    dim_ = pf::Button::create();
    dim_->setFrame({0, 0, screenWidth(), (view ? view->bounds().height() : 0) - height()});
    dim_->backgroundColor = pf::Color::rgb255(100, 100, 100, 0.5);
    dim_->accessibilityIdentifier = "priceDetailDim";
    dim_->addTarget(shared_from_this(), &FlightOrderBar::hideDetail, pf::ControlEvents::TouchUpInside);
}

void FlightOrderBar::togglePriceDetail() {
    auto view = view_.lock();
    if (!view) return;
    const double h = height();
    const double viewHeight = view->bounds().height();
    const double sw = screenWidth();
    if (!dim_) {
        createDim();
        std::vector<std::string> titles, amounts;
        for (const auto& line : pricing_.priceLines()) {
            titles.push_back(line.title);
            amounts.push_back(line.amount);
        }
        auto list = NewFlightPriceDetail::create({0, viewHeight - h, sw, 0});
        list->accessibilityIdentifier = kPriceDetailId;
        const double n = double(amounts.size());
        const double dimHeight = dim_->frame().height();
        list->setTitleArray(titles);
        list->setContentArray(amounts);
        list->reloadData();
        lines_ = list;
        dim_->addSubview(list);
        view->addSubview(dim_);
        pf::animate(0.5, [list, sw, dimHeight, n] { list->setFrame({0, dimHeight - n * 44, sw, n * 44}); });
        detailButton_->setImage(pf::Image::named("home_arrow_bottom"), pf::ControlState::Normal);
        return;
    }
    std::weak_ptr<FlightOrderBar> weak = shared_from_this();
    if (auto list = lines_.lock()) {
        pf::animate(
            0.5, [list, viewHeight, h, sw] { list->setFrame({0, viewHeight - h, sw, 0}); },
            [weak](bool) {
                if (auto self = weak.lock()) self->hideDetail();
            });
    } else {
        hideDetail();
    }
    detailButton_->setImage(pf::Image::named("home_arrow_top"), pf::ControlState::Normal);
}

void FlightOrderBar::hideDetail() {
    if (dim_) dim_->removeFromSuperview();
    dim_ = nullptr;
    if (detailButton_) detailButton_->setImage(pf::Image::named("home_arrow_top"), pf::ControlState::Normal);
}
