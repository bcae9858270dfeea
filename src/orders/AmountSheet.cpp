#include "orders/AmountSheet.h"

#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Window.h"

AmountSheet::AmountSheet(LineRule rule) : pf::View(pf::Screen::main().bounds()), rule_(std::move(rule)) {
    backgroundColor = pf::Color::black();
    accessibilityLabel = "关闭";  // a tap anywhere closes the sheet
}

void AmountSheet::wireTap(const std::shared_ptr<AmountSheet>& sheet) {
    std::weak_ptr<AmountSheet> weak = sheet;
    sheet->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tapGesture();
    }));
}

pf::Rect AmountSheet::addLableWithTitle(const std::string& title, const std::string& money, const pf::Rect& previous) {
    const auto& metrics = pf::TextMetrics::current();
    const double width = bounds().width();
    const pf::Font titleFont = pf::Font::system(title == rule_.bigTitle ? 16 : 15);
    const pf::Font moneyFont = pf::Font::system(15);
    auto measured = [&](const std::string& text, const pf::Font& font) {
        return rule_.measuredWithBlanks ? metrics.measure(text + "    ", pf::Font::system(14), width)
                                        : metrics.measure(text, font, width);
    };

    pf::Size titleSize = measured(title, titleFont);
    if (rule_.measuredWithBlanks) titleSize.width += 10;
    auto titleLabel = std::make_shared<pf::Label>(pf::Rect{20, previous.maxY() + 10, titleSize.width, titleSize.height});
    titleLabel->setFont(titleFont);
    titleLabel->setTextColor(pf::Color::white());
    titleLabel->setText(title);
    addSubview(titleLabel);

    const pf::Size moneySize = measured(money, moneyFont);
    auto moneyLabel = std::make_shared<pf::Label>(
        pf::Rect{width - moneySize.width - 20, previous.maxY() + 15, moneySize.width, moneySize.height});
    moneyLabel->setFont(moneyFont);
    moneyLabel->setTextColor(pf::Color::red());
    moneyLabel->setTextAlignment(pf::TextAlignment::Right);
    moneyLabel->setText(money);
    addSubview(moneyLabel);

    if (title == rule_.totalTitle) {
        titleLabel->setFrame({moneyLabel->frame().minX() - titleSize.width - rule_.totalGap, moneyLabel->frame().minY(),
                              titleSize.width, titleSize.height});
    }
    return titleLabel->frame();
}

void AmountSheet::addRuleUnder(const pf::Rect& heading) {
    auto line = std::make_shared<pf::View>(pf::Rect{20, heading.maxY() + 5, bounds().width() - 40, 1});
    line->backgroundColor = pf::Color::white();
    addSubview(line);
}

void AmountSheet::tapGesture() {
    auto self = sharedSelf(this);
    pf::animate(
        kFadeDuration, [self] { self->alpha = 0.1; }, [self](bool) { self->removeFromSuperview(); });
}

void AmountSheet::showInKeyWindow() {
    if (auto window = pf::Window::keyWindow()) window->addSubview(sharedSelf(this));
}
