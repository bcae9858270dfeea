#include "widgets/TipOneView.h"

#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "core/orders/ModifyRefundStipModel.h"
#include "widgets/ShowTextView.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Animation.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"

namespace {

std::shared_ptr<pf::View> tipSeparator(const pf::Rect& frame) {
    auto line = std::make_shared<pf::View>(frame);
    line->backgroundColor = pf::Color::white();
    return line;
}

std::shared_ptr<pf::Label> ruleLabel(const pf::Rect& frame, double size, pf::TextAlignment alignment,
                                    const std::string& text) {
    auto label = std::make_shared<pf::Label>(frame);
    label->backgroundColor = pf::Color::black();
    label->setTextColor(pf::Color::white());
    label->setFont(pf::Font::system(size));
    label->setTextAlignment(alignment);
    label->setText(text);
    return label;
}

}  // namespace

std::shared_ptr<TipOneView> TipOneView::create() {
    auto view = std::make_shared<TipOneView>();
    std::weak_ptr<TipOneView> weak = view;
    view->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tapGesture();
    }));
    return view;
}

TipOneView::TipOneView() : pf::View(pf::Screen::main().bounds()) {
    backgroundColor = pf::Color::black();
    accessibilityLabel = "关闭";  // a tap anywhere closes the rules
}

void TipOneView::setTuiGaiQianDict(const RefundRules& read) {
    const int step = DisplayHelpers::fontStepForScreen();
    const double W = bounds().width();
    const bool noRules = read.none;
    const auto& rules = read.rules;

    // Notice.
    auto notice = std::make_shared<ShowTextView>();
    notice->setFrame({0, 20, W, bounds().height()});
    notice->setDictDataSource({{kNoticeTitle, {"  产品供应商：" + rules->airLineName}}});
    addSubview(notice);
    showView_ = notice;

    // Fee box.
    auto fee = std::make_shared<pf::View>(pf::Rect{10, notice->frame().maxY(), W - 20, 100});
    const double w = fee->bounds().width(), h = fee->bounds().height();
    const double column = w * 0.25;
    fee->addSubview(tipSeparator({0, 0, w, 1}));
    fee->addSubview(tipSeparator({column, 0, 1, h}));
    fee->addSubview(ruleLabel({0, 1, column, h - 2}, 14 + step, pf::TextAlignment::Center, kFeeTitle));
    auto cabin = ruleLabel({column + 10, 10, w - column - 10, 20}, 11 + step, pf::TextAlignment::Left,
                          GlobalUtils::getCangWeiStrWithCode(rules->cabinCode));
    fee->addSubview(cabin);
    if (noRules) {
        const double top = cabin->frame().maxY() + 10;
        fee->addSubview(ruleLabel({column + 10, top, w - column - 20, h - cabin->frame().maxY() - 10}, 11 + step,
                                 pf::TextAlignment::Center, kNone));
    } else {
        double previousBottom = cabin->frame().maxY();
        for (const std::string& text : {"起飞前24小时外 ¥" + rules->h1 + "/每人", "起飞前24小时内 ¥" + rules->h2 + "/每人"}) {
            auto image = pf::Image::named(kTimeImage);
            const pf::Size size = image ? image->size() : pf::Size{};
            auto icon = std::make_shared<pf::ImageView>(pf::Rect{column + 20, previousBottom + 13, size.width, size.height});
            icon->setImage(image);
            fee->addSubview(icon);
            auto line = ruleLabel({icon->frame().maxX() + 3, previousBottom + 10, w - column - 20, 20}, 11 + step,
                                 pf::TextAlignment::Left, text);
            fee->addSubview(line);
            previousBottom = line->frame().maxY();
        }
    }
    addSubview(fee);

    // Remark box.
    auto remark = std::make_shared<pf::View>(pf::Rect{10, fee->frame().maxY(), W - 20, 100});
    remark->addSubview(tipSeparator({0, 0, w, 1}));
    remark->addSubview(tipSeparator({0, h - 1, w, 1}));
    remark->addSubview(tipSeparator({column, 0, 1, h}));
    remark->addSubview(ruleLabel({0, 1, column, h - 2}, 14 + step, pf::TextAlignment::Center, kRemarkTitle));
    const std::string remarkText = noRules ? std::string(kNoRemark)
                                           : "起飞前24小时外（含）,退票费为" + rules->rateBefore +
                                                 "%。起飞前24小时内（含起飞后），退票费为" + rules->rateAfter + "%。";
    auto text = ruleLabel({column + 10, 1, w - column - 20, h - 2}, 11 + step,
                         noRules ? pf::TextAlignment::Center : pf::TextAlignment::Left, remarkText);
    text->numberOfLines = 0;
    remark->addSubview(text);
    addSubview(remark);
    tableView_ = remark;

    // Service line.
    auto service = ruleLabel({10, remark->frame().maxY(), W - 20, 30}, 12 + step, pf::TextAlignment::Left,
                            kServiceLine + AppSettings::shared().serviceTelephone());
    service->numberOfLines = 0;
    addSubview(service);
}

void TipOneView::tapGesture() {
    auto self = sharedSelf(this);
    pf::animate(
        kFadeDuration, [self] { self->alpha = 0.1; }, [self](bool) { self->removeFromSuperview(); });
}

std::shared_ptr<TipOneView> TipOneView::presentInKeyWindow(const RefundRules& rules) {
    auto window = pf::Window::keyWindow();
    if (!window) return nullptr;
    auto popup = create();
    popup->setTuiGaiQianDict(rules);
    popup->setFrame(pf::Screen::main().bounds());
    popup->alpha = 0.1;
    window->addSubview(popup);
    pf::animate(kFadeDuration, [popup] { popup->alpha = 1.0; });
    return popup;
}
