#include "flight/list/MyFlightTableViewCell.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "flight/list/FlightRowNotifications.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/ScrollView.h"
#include "platform/vendor/Analytics.h"

namespace {

const pf::Color kCardRowGrey = pf::Color::rgb255(242, 242, 242);

}  // namespace

std::shared_ptr<MyFlightTableViewCell> MyFlightTableViewCell::initMyFlightTableCellWithTabelView(pf::TableView& tableView) {
    if (auto reused = std::dynamic_pointer_cast<MyFlightTableViewCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return reused;
    }
    return std::make_shared<MyFlightTableViewCell>();
}

MyFlightTableViewCell::MyFlightTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void MyFlightTableViewCell::setMyNewFlight(std::shared_ptr<NewFlightModel> flight) {
    using namespace FlightRowNotifications;
    myNewFlight_ = std::move(flight);
    if (!myNewFlight_) return;
    auto self = std::static_pointer_cast<MyFlightTableViewCell>(sharedSelf(this));
    const double width = DisplayHelpers::screenWidth();
    bgView_ = std::make_shared<pf::ScrollView>(pf::Rect{0, 0, width, kRowHeight});
    contentView()->addSubview(bgView_);

    std::vector<std::shared_ptr<NewCabinModel>> first, economy;
    for (const auto& cabin : myNewFlight_->cabins) {
        if (!cabin) continue;
        (cabin->isFirstOrBusiness() ? first : economy).push_back(cabin);
    }
    // Cabins compare by the integer value of their adult price ("880.5" 880, "880元" 880; "-10" 0);
    // one past the ceiling is dearer than every price within it, never the cheapest.
    auto price = [](const std::shared_ptr<NewCabinModel>& c) { return Amounts::requiredValue(c->adultTicketPrice); };
    std::shared_ptr<NewCabinModel> showFirst, showEconomy;
    if (!first.empty()) {
        std::stable_sort(first.begin(), first.end(), [&](const auto& a, const auto& b) { return price(a) < price(b); });
        showFirst = first.front();
    }
    if (!economy.empty()) {
        std::stable_sort(economy.begin(), economy.end(),
                         [&](const auto& a, const auto& b) { return price(a) > price(b); });
        showEconomy = economy.back();
    }
    const pf::Value selected = pf::UserDefaults::standard().objectForKey("selectedCabin");
    const std::string cabinClass = selected.isString() ? selected.asString() : std::string();
    if (cabinClass == "经济舱") first.clear();
    if (cabinClass == "头等舱/商务舱") economy.clear();

    const int count = !first.empty() && !economy.empty() ? 2 : 1;
    // The cards laid out for the screen: on the 320-point screen 230 wide, 250 apart, the second
    // peeking in by 50 points; a wider screen widens them by what it has more, so the second card
    // peeks in by the same 50 points (its booking button out of sight) at every size.
    const double cardWidth = 230 + std::max(0.0, width - 320);
    const double stride = cardWidth + 20;
    bgView_->setContentSize({count * stride + 20, kRowHeight});
    bgView_->backgroundColor = kCardRowGrey;
    auto addCard = [&](int i, const std::vector<std::shared_ptr<NewCabinModel>>& cabins,
                       const std::shared_ptr<NewCabinModel>& shown) {
        auto card = FlightScrollView::flightScrollView();
        card->setFrame({i * stride + 20, 15, cardWidth, 130});
        card->backgroundColor = pf::Color::clear();
        card->secondNewFlight = myNewFlight_;
        card->cabinsArray = cabins;
        card->setShowCabin(shown);
        card->discount = shown ? shown->discount : std::string();
        card->isSecond = isSecond;
        card->isRoundTrip = isRoundTrip;
        card->delegate = self;
        bgView_->addSubview(card);
    };
    if (count == 1) {
        if (!first.empty()) addCard(0, first, showFirst);
        else addCard(0, economy, showEconomy);
    } else {
        addCard(0, economy, showEconomy);
        addCard(1, first, showFirst);
    }
}

void MyFlightTableViewCell::flightScrollViewClickBuyTickBtn(FlightScrollView&, pf::Button&) {
    pf::Analytics::shared().event(FlightRowNotifications::kReserveEvent);
    pf::NotificationCenter::defaultCenter().post(FlightRowNotifications::kNoLogin);
}
