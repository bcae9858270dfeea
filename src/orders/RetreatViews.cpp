#include "orders/RetreatViews.h"

#include "orders/OrderViewKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

using OrderViewKit::rgb;

std::shared_ptr<RetreatOneTableCell> RetreatOneTableCell::retreatOneTableCell() {
    return std::make_shared<RetreatOneTableCell>();
}

RetreatOneTableCell::RetreatOneTableCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto* content = contentView().get();
    flightTitle = OrderViewKit::label(content, 13, rgb(102, 102, 102));
    flightTitle->setText("起飞前24小时外 / 起飞前24小时内");
    flightBfLabel = OrderViewKit::label(content, 14, rgb(253, 55, 96));
    flightAfLabel = OrderViewKit::label(content, 14, rgb(253, 55, 96));
    returnTitle = OrderViewKit::label(content, 13, rgb(102, 102, 102));
    returnTitle->setText("返程");
    returnBfLabel = OrderViewKit::label(content, 14, rgb(253, 55, 96));
    returnAfLabel = OrderViewKit::label(content, 14, rgb(253, 55, 96));
    setIsRoundTrip(false);
}

void RetreatOneTableCell::setIsRoundTrip(bool roundTrip) {
    isRoundTrip_ = roundTrip;
    for (const auto& label : {returnTitle, returnBfLabel, returnAfLabel}) label->hidden = !roundTrip;
}

void RetreatOneTableCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double width = bounds().width();
    flightTitle->setFrame({15, 10, width - 30, 20});
    flightBfLabel->setFrame({15, 40, width / 2 - 15, 24});
    flightAfLabel->setFrame({width / 2, 40, width / 2 - 15, 24});
    returnTitle->setFrame({15, 64, 60, 16});
    returnBfLabel->setFrame({75, 64, width / 2 - 75, 16});
    returnAfLabel->setFrame({width / 2, 64, width / 2 - 15, 16});
}

std::shared_ptr<RetreatBottomView> RetreatBottomView::retreatBottomView(const pf::Rect& frame) {
    auto bar = std::make_shared<RetreatBottomView>(frame);
    bar->sureBtn->addTarget(bar, &RetreatBottomView::returnMoneyBtn, pf::ControlEvents::TouchUpInside);
    return bar;
}

RetreatBottomView::RetreatBottomView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();
    const double buttonWidth = OrderViewKit::screenWidth() / 3;
    returnPriceLabel = OrderViewKit::label(this, 18, rgb(253, 55, 96), true);
    returnPriceLabel->setFrame({15, 0, frame.width() - buttonWidth - 25, frame.height()});
    sureBtn = pf::Button::create();
    sureBtn->setFrame({frame.width() - buttonWidth, 0, buttonWidth, frame.height()});
    sureBtn->setTitle(kSubmitTitle, pf::ControlState::Normal);
    sureBtn->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    sureBtn->titleLabel()->setFont(OrderViewKit::font(16, true));
    sureBtn->backgroundColor = rgb(253, 55, 96);
    sureBtn->layer().cornerRadius = 5;
    sureBtn->clipsToBounds = true;
    addSubview(sureBtn);
}

void RetreatBottomView::returnMoneyBtn() {
    if (auto delegate = delegate_.lock()) delegate->returnMoneyBtnClick();
}
