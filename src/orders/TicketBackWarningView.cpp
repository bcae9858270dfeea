#include "orders/TicketBackWarningView.h"

#include "orders/OrderViewKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

std::shared_ptr<TicketBackWarningView> TicketBackWarningView::create(const pf::Rect& frame) {
    auto panel = std::make_shared<TicketBackWarningView>(frame);
    const double width = panel->bounds().width();
    auto button = pf::Button::create();
    button->setFrame({0, panel->tempRect_.maxY() + 30, width, 44});
    button->setTitle("确定", pf::ControlState::Normal);
    button->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    button->backgroundColor = pf::Color::red();
    std::weak_ptr<TicketBackWarningView> weak = panel;
    button->addAction(
        [weak](pf::Control&) {
            if (auto self = weak.lock()) self->btnclick();
        },
        pf::ControlEvents::TouchUpInside);
    panel->addSubview(button);
    pf::Rect frameNow = panel->frame();
    frameNow.size.height = button->frame().maxY();
    panel->setFrame(frameNow);
    return panel;
}

TicketBackWarningView::TicketBackWarningView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();
    layer().cornerRadius = 5;
    clipsToBounds = true;
    const double width = frame.width() - 20;
    auto title = OrderViewKit::label(nullptr, 16, pf::Color::black());
    const pf::Size size = pf::TextMetrics::current().measure(kTitle, title->font(), width);
    title->setFrame({10, 25, size.width, size.height});
    title->setText(kTitle);
    addSubview(title);
    tempRect_ = title->frame();
    addLabelWithText(kRuleMixed);
    addLabelWithText(kRuleAllPoints);
}

pf::Rect TicketBackWarningView::addLabelWithText(const std::string& text) {
    const double width = bounds().width() - 20;
    auto paragraph = OrderViewKit::label(nullptr, 14, pf::Color::black());
    paragraph->numberOfLines = 0;
    const pf::Size size = pf::TextMetrics::current().measure(text, paragraph->font(), width);
    paragraph->setFrame({10, tempRect_.maxY() + 10, size.width, size.height});
    paragraph->setText(text);
    addSubview(paragraph);
    tempRect_ = paragraph->frame();
    return tempRect_;
}

void TicketBackWarningView::btnclick() {
    if (btnClickBlock_) btnClickBlock_();
}
