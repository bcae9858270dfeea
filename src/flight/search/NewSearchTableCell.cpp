#include "flight/search/NewSearchTableCell.h"

#include <cmath>

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Label.h"

namespace {

const pf::Color kRouteCaptionGrey = pf::Color::rgb255(153, 153, 153);
const pf::Color kRouteDashGrey = pf::Color::rgb255(219, 219, 219);
constexpr double kRouteExchangeSide = 34;

double routeLineHeight(double size) { return 1.2 * size; }

}  // namespace

void DashedLineView::draw(pf::DrawContext& ctx) const {
    const double w = bounds().width(), h = bounds().height();
    const double length = std::hypot(w, h);
    if (length <= 0) return;
    const double dx = w / length, dy = h / length;
    for (double at = 0; at < length; at += 3) {
        const double end = std::min(at + 2, length);
        ctx.drawLine({at * dx, at * dy}, {end * dx, end * dy}, kRouteDashGrey, 1);
    }
}

std::shared_ptr<NewSearchTableCell> NewSearchTableCell::newSearchTableCellWithTableView(pf::TableView& tableView) {
    if (auto reused = std::dynamic_pointer_cast<NewSearchTableCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return reused;
    }
    return create();
}

std::shared_ptr<NewSearchTableCell> NewSearchTableCell::create() {
    auto cell = std::make_shared<NewSearchTableCell>();
    cell->wire();
    return cell;
}

double NewSearchTableCell::rowHeight() {
    const int step = DisplayHelpers::fontStepForScreen();
    return routeLineHeight(15 + step) + routeLineHeight(21 + step) + 26;
}

NewSearchTableCell::NewSearchTableCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const int step = DisplayHelpers::fontStepForScreen();
    auto content = contentView();
    auto label = [&](double size, const pf::Color& color, pf::TextAlignment alignment) {
        auto l = std::make_shared<pf::Label>();
        l->setFont(pf::Font::system(size + step));
        l->setTextColor(color);
        l->setTextAlignment(alignment);
        content->addSubview(l);
        return l;
    };
    chufa_label = label(15, kRouteCaptionGrey, pf::TextAlignment::Left);
    chufa_label->setText(kDepartCaption);
    daoda_label = label(15, kRouteCaptionGrey, pf::TextAlignment::Right);
    daoda_label->setText(kArriveCaption);
    orginCity = label(21, pf::Color::black(), pf::TextAlignment::Left);
    arriveCity = label(21, pf::Color::black(), pf::TextAlignment::Right);
    leftimage = std::make_shared<DashedLineView>();
    rightimage = std::make_shared<DashedLineView>();
    content->addSubview(leftimage);
    content->addSubview(rightimage);
    orginButton_ = pf::Button::create();
    orginButton_->accessibilityLabel = kDepartCaption;
    arriveButton_ = pf::Button::create();
    arriveButton_->accessibilityLabel = kArriveCaption;
    exchangeButton_ = pf::Button::create();
    exchangeButton_->setImage(pf::Image::named(kExchangeImage), pf::ControlState::Normal);
    exchangeButton_->accessibilityIdentifier = kExchangeId;
    content->addSubview(orginButton_);
    content->addSubview(arriveButton_);
    content->addSubview(exchangeButton_);
}

void NewSearchTableCell::wire() {
    auto self = sharedSelf(this);
    orginButton_->addTarget(self, &NewSearchTableCell::orginCityBtn, pf::ControlEvents::TouchUpInside);
    arriveButton_->addTarget(self, &NewSearchTableCell::arriveCityBtn, pf::ControlEvents::TouchUpInside);
    exchangeButton_->addTarget(self, &NewSearchTableCell::change, pf::ControlEvents::TouchUpInside);
}

void NewSearchTableCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    const int step = DisplayHelpers::fontStepForScreen();
    left_image_width = (DisplayHelpers::screenWidth() - 25) / 2 - 20;
    const double captionH = routeLineHeight(15 + step), cityH = routeLineHeight(21 + step);
    const double half = (w - kRouteExchangeSide) / 2 - 10;
    chufa_label->setFrame({10, 8, half, captionH});
    daoda_label->setFrame({w - 10 - half, 8, half, captionH});
    orginCity->setFrame({10, 8 + captionH + 4, half, cityH});
    arriveCity->setFrame({w - 10 - half, 8 + captionH + 4, half, cityH});
    leftimage->setFrame({10, h - 6, left_image_width, 1});
    rightimage->setFrame({w - 10 - left_image_width, h - 6, left_image_width, 1});
    orginButton_->setFrame({0, 0, (w - kRouteExchangeSide) / 2, h});
    arriveButton_->setFrame({(w + kRouteExchangeSide) / 2, 0, (w - kRouteExchangeSide) / 2, h});
    exchangeButton_->setFrame({(w - kRouteExchangeSide) / 2, (h - kRouteExchangeSide) / 2, kRouteExchangeSide,
                               kRouteExchangeSide});
}

void NewSearchTableCell::orginCityBtn(pf::Button& button) {
    auto self = sharedSelf(this);
    if (auto d = delegate.lock()) d->newSearchTableCellOrginBtnOrginCity(*this, button, "");
}

void NewSearchTableCell::arriveCityBtn(pf::Button& button) {
    auto self = sharedSelf(this);
    if (auto d = delegate.lock()) d->newSearchTableCellArriveBtnArriveCityStr(*this, button, "");
}

void NewSearchTableCell::change() {
    auto self = sharedSelf(this);
    const pf::Rect from = orginCity->frame();
    const pf::Rect to = arriveCity->frame();
    pf::animate(
        kSwapDuration,
        [self, from, to] {
            self->arriveCity->setFrame({from.x(), to.y(), to.width(), to.height()});
            self->orginCity->setFrame({to.maxX() - from.width(), from.y(), from.width(), from.height()});
        },
        [self](bool) {
            if (auto d = self->delegate.lock()) d->newSearchTableCellExchangeClick(*self);
            self->setNeedsLayout();
        });
}
