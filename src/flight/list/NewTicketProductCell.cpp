#include "flight/list/NewTicketProductCell.h"

#include <cstdio>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "flight/list/FlightRowNotifications.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

std::shared_ptr<NewTicketProductCell> NewTicketProductCell::newTicketProductCell() {
    auto cell = std::make_shared<NewTicketProductCell>();
    cell->rulesButton->addTarget(cell, &NewTicketProductCell::backBtn, pf::ControlEvents::TouchUpInside);
    return cell;
}

NewTicketProductCell::NewTicketProductCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "") {
    const int step = DisplayHelpers::fontStepForScreen();
    auto label = [&](double size, const pf::Color& color) {
        auto l = std::make_shared<pf::Label>();
        l->setFont(pf::Font::system(size + step));
        l->setTextColor(color);
        contentView()->addSubview(l);
        return l;
    };
    ticketPriceLabel = label(20, pf::Color::rgb255(240, 60, 70));
    ticketPriceLabel->setFont(pf::Font::boldSystem(20 + step));
    cangWeiLabel = label(14, pf::Color::black());
    shengYuLabel = label(12, pf::Color::rgb255(120, 120, 120));
    daZheLabel = label(12, pf::Color::rgb255(120, 120, 120));
    rulesButton = pf::Button::create();
    rulesButton->setTitle(kRulesTitle, pf::ControlState::Normal);
    rulesButton->setTitleColor(pf::Color::rgb255(40, 185, 226), pf::ControlState::Normal);
    rulesButton->titleLabel()->setFont(pf::Font::system(13 + step));
    contentView()->addSubview(rulesButton);
}

void NewTicketProductCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    ticketPriceLabel->setFrame({15, 0, w * 0.3, h});
    cangWeiLabel->setFrame({15 + w * 0.3, h / 2 - 20, w * 0.3, 20});
    daZheLabel->setFrame({15 + w * 0.3, h / 2, w * 0.3, 20});
    shengYuLabel->setFrame({w * 0.65, 0, w * 0.15, h});
    rulesButton->setFrame({w * 0.8, (h - 30) / 2, w * 0.2 - 10, 30});
}

void NewTicketProductCell::setTwoNewCabin(std::shared_ptr<NewCabinModel> cabin) {
    twoNewCabin_ = std::move(cabin);
    if (!twoNewCabin_) return;
    const NewCabinModel& c = *twoNewCabin_;
    const int step = DisplayHelpers::fontStepForScreen();
    char price[64];
    std::snprintf(price, sizeof price, "¥%0.f", double(Amounts::floatValue(c.adultTicketPrice)));
    pf::TextAttributes bold;
    bold.font = pf::Font::boldSystem(20 + step);
    pf::AttributedString priceText(price, bold);
    priceText.addFont(pf::Font::system(15 + step), {0, 1});
    ticketPriceLabel->setAttributedText(priceText);
    cangWeiLabel->setText(recource == "WQ" ? GlobalUtils::getCangWeiStrWithCode(cangWeiStr) : c.cabinText + c.cabinCode);
    shengYuLabel->setText(c.status == ">9" ? std::string("充足") : c.status);
    daZheLabel->setText(FlightRowNotifications::discountLabel(c.discount));
}

void NewTicketProductCell::backBtn() {
    if (!twoNewCabin_ || !hangBangModel) return;
    if (auto d = delegate.lock()) d->newTicketProductCellRulesTapped(*this);
}
