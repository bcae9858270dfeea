#include "orders/ReimbursementView.h"

#include "orders/OrderViewKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

std::shared_ptr<ReimbursementView> ReimbursementView::reimbursementView() {
    auto view = std::make_shared<ReimbursementView>();
    view->btnNeed->addTarget(view, &ReimbursementView::btnNeedClick, pf::ControlEvents::TouchUpInside);
    return view;
}

ReimbursementView::ReimbursementView() {
    backgroundColor = OrderViewKit::rgb(230, 230, 230);
    baoxiaopinzheng = OrderViewKit::label(this, 14, pf::Color::black());
    baoxiaopinzheng->setText("报销凭证");
    needOr = OrderViewKit::label(this, 12, OrderViewKit::rgb(102, 102, 102));
    needOr->numberOfLines = 2;
    needOr->setText("行程单可在航班起飞后向航空公司索取，如需邮寄请联系客服");
    btnNeed = pf::Button::create();
    btnNeed->setTitle("需要", pf::ControlState::Normal);
    btnNeed->setTitleColor(OrderViewKit::rgb(253, 55, 96), pf::ControlState::Normal);
    addSubview(btnNeed);
}

void ReimbursementView::btnNeedClick() {
    if (reimbursementBlock_) reimbursementBlock_();
}

double ReimbursementView::cellHeightForSelf() {
    return OrderViewKit::lineHeight(14) + 2 * OrderViewKit::lineHeight(12) + 40;
}

void ReimbursementView::layoutSubviews() {
    pf::View::layoutSubviews();
    const double width = bounds().width();
    if (!needOr->hidden) {
        baoxiaopinzheng->setFrame({10, 10, width - 90, OrderViewKit::lineHeight(14)});
        needOr->setFrame({10, baoxiaopinzheng->frame().maxY() + 10, width - 90, 2 * OrderViewKit::lineHeight(12)});
        btnNeed->setFrame({width - 70, 10, 60, 30});
    } else {
        // The note form: the heading carries the whole note, 10 points from the sides.
        const pf::Size size = pf::TextMetrics::current().measure(baoxiaopinzheng->attributedText(),
                                                                 baoxiaopinzheng->font(), width - 20);
        baoxiaopinzheng->setFrame({10, 10, width - 20, size.height});
        btnNeed->hidden = true;
    }
}
