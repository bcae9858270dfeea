#include "flight/list/FlightScrollView.h"

#include <algorithm>

#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "flight/list/FlightRowNotifications.h"
#include "flight/search/FlightNumbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

std::shared_ptr<pf::Label> cardLabel(double size, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(pf::Font::system(size));
    label->setTextColor(color);
    label->setTextAlignment(pf::TextAlignment::Left);
    return label;
}

}  // namespace

std::shared_ptr<FlightScrollView> FlightScrollView::flightScrollView() {
    auto card = std::make_shared<FlightScrollView>();
    card->moreButton->addTarget(card, &FlightScrollView::moreTicket, pf::ControlEvents::TouchUpInside);
    card->submitButton->addTarget(card, &FlightScrollView::buyBtn, pf::ControlEvents::TouchUpInside);
    card->submitButton->layer().cornerRadius = 3;
    card->submitButton->clipsToBounds = true;
    return card;
}

FlightScrollView::FlightScrollView() : pf::View(pf::Rect{0, 0, 230, 130}) {
    box_ = std::make_shared<pf::View>();
    box_->backgroundColor = pf::Color::white();
    box_->layer().cornerRadius = 4;
    addSubview(box_);
    ticketPrice = cardLabel(20, pf::Color::rgb255(240, 60, 70));
    ticketCount = cardLabel(12, pf::Color::rgb255(120, 120, 120));
    jingjiCang = cardLabel(14, pf::Color::black());
    zheKou = cardLabel(12, pf::Color::rgb255(120, 120, 120));
    moreButton = pf::Button::create();
    moreButton->setTitle(kMoreTitle, pf::ControlState::Normal);
    moreButton->setTitleColor(pf::Color::rgb255(40, 185, 226), pf::ControlState::Normal);
    moreButton->titleLabel()->setFont(pf::Font::system(13));
    submitButton = pf::Button::create();
    submitButton->setTitle(kBookTitle, pf::ControlState::Normal);
    submitButton->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    submitButton->backgroundColor = pf::Color::rgb255(240, 60, 70);
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{ticketPrice, ticketCount, jingjiCang, zheKou,
                                                                 moreButton, submitButton}) {
        box_->addSubview(v);
    }
}

void FlightScrollView::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    box_->setFrame(bounds());
    ticketPrice->setFrame({12, 10, w - 100, 28});
    ticketCount->setFrame({w - 88, 14, 76, 20});
    jingjiCang->setFrame({12, 44, w / 2 - 12, 20});
    zheKou->setFrame({w / 2, 44, w / 2 - 12, 20});
    moreButton->setFrame({12, h - 44, 90, 32});
    submitButton->setFrame({w - 92, h - 44, 80, 32});
}

void FlightScrollView::setShowCabin(std::shared_ptr<NewCabinModel> cabin) {
    showCabin_ = std::move(cabin);
    if (!showCabin_) {
        for (const auto& label : {ticketPrice, ticketCount, jingjiCang, zheKou}) label->setText("");
        return;
    }
    const NewCabinModel& c = *showCabin_;
    const bool wq = secondNewFlight && secondNewFlight->channel_Type == "WQ";
    ticketPrice->setText("￥" + FlightNumbers::asWritten(c.adultTicketPrice));
    if (wq) {
        ticketCount->setText(c.status);
        jingjiCang->setText(c.cabinText == "头等舱" ? "头等舱" : "经济舱");
    } else {
        ticketCount->setText(c.status == ">9" ? std::string("充足") : c.status);
        jingjiCang->setText(c.cabinText);
    }
    zheKou->setText(FlightRowNotifications::discountLabel(c.discount));
}

void FlightScrollView::moreTicket(pf::Button&) {
    if (!showCabin_ || !secondNewFlight) return;
    auto self = sharedSelf(this);
    if (showCount++ == 0) std::reverse(cabinsArray.begin(), cabinsArray.end());
    cangWeiStr = showCabin_->cabinCode;
    FlightRowRecord record;
    record.cangWeiArray = cabinsArray;
    record.hangBan = secondNewFlight;
    record.cangWeiStr = cangWeiStr;
    record.Recource = FlightRowNotifications::resourceOf(*secondNewFlight);
    FlightRowNotifications::post(isRoundTrip && isSecond ? FlightRowNotifications::kRoundMoreTickClick
                                                         : FlightRowNotifications::kMoreTickClick,
                                 std::move(record));
}

void FlightScrollView::buyBtn(pf::Button& button) {
    if (!showCabin_ || !secondNewFlight) return;
    auto self = sharedSelf(this);
    FlightRowRecord record;
    record.cangWei = showCabin_;
    record.hangBan = secondNewFlight;
    record.cangWeiStr = showCabin_->cabinCode;
    if (!GlobalUtils::getMemberId().empty()) {
        FlightRowNotifications::post(isRoundTrip && isSecond ? FlightRowNotifications::kRoundYudingBtnClick
                                                             : FlightRowNotifications::kYudingBtnClick,
                                     std::move(record));
        return;
    }
    if (auto d = delegate.lock()) d->flightScrollViewClickBuyTickBtn(*this, button);
}
