#include "orders/PCMOrderDetailViewCon.h"

#include <algorithm>
#include <utility>

#include "base/RootRoutes.h"
#include "base/Router.h"
#include "base/screens/FlightScreens.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/OrdersScreens.h"
#include "core/Amounts.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/HotelModel.h"
#include "core/SharedSelf.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "core/orders/PCMNWE+Orders.h"
#include "orders/BuyTicketView.h"
#include "orders/InsurancePage.h"
#include "orders/InsuranceViewCell.h"
#include "core/IntegerTexts.h"
#include "orders/NewDetailPassagerCell.h"
#include "orders/OrderShowMessageView.h"
#include "orders/OrderViewKit.h"
#include "orders/PCMNWE+OrderCentre.h"
#include "orders/PayAgainFlow.h"
#include "orders/ReimbursementView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/vendor/Analytics.h"
#include "widgets/CSOneButton.h"
#include "widgets/HotelResultTableViewCell.h"
#include "widgets/NewFlightPriceDetail.h"
#include "widgets/ViewLoading.h"

namespace {

enum DetailSection : long { kHeader, kPeople, kReimbursement, kBookAgain, kHotels, kSectionCount };

const pf::Color kBandGrey = OrderViewKit::rgb(230, 230, 230);
const pf::Color kAmountRed = OrderViewKit::rgb(253, 55, 96);

// "￥<amount>": the sign at 15 + s, the figure at 26 + s (ranges in UTF-16 units).
pf::AttributedString amountText(const std::string& amount) {
    pf::AttributedString out("￥" + amount);
    const size_t sign = pf::utf16Length("￥");
    out.addFont(OrderViewKit::font(15), pf::Range{0, sign});
    out.addFont(OrderViewKit::font(26), pf::Range{sign, out.length() - sign});
    out.addForegroundColor(kAmountRed, pf::Range{0, out.length()});
    return out;
}

std::shared_ptr<pf::View> band(double height) {
    auto view = std::make_shared<pf::View>(pf::Rect{0, 0, OrderViewKit::screenWidth(), height});
    view->backgroundColor = kBandGrey;
    return view;
}

// The height of the screen's view below the navigation bar.
double viewHeight() { return OrderViewKit::screenHeight() - 64; }

}  // namespace

PCMOrderDetailViewCon::PCMOrderDetailViewCon() = default;
PCMOrderDetailViewCon::~PCMOrderDetailViewCon() = default;

// ---- The price breakdown ----

FeeLines PCMOrderDetailViewCon::priceDetailLines(
    const PCMFlightOrderModel& order, const std::vector<std::shared_ptr<PCMFlightPassengerModel>>& entries) {
    std::string adultFare, childFare;
    for (const auto& entry : entries) {
        if (!entry) continue;
        const std::string fare = entry->flightCabin ? entry->flightCabin->tktPrice : std::string();
        (entry->passagerType == "CHILD" ? childFare : adultFare) = fare;
    }
    // Counts by their integer value, shown whole however long; fares by their float value.
    const std::string adults = Amounts::integerText(order.adultNum), children = Amounts::integerText(order.childrenNum);
    const std::string persons = Amounts::integerText(order.totalPerson);
    const bool withChildren = IntegerTexts::positive(children);
    const bool roundTrip = order.flightSegments.size() >= 2;
    FeeLines lines;
    auto add = [&lines](const std::string& title, const std::string& content) { lines.add(title, content); };
    auto fare = [](const std::string& price, const std::string& count) {
        return pf::format("￥%.0f * ", double(Amounts::floatValue(price))) + count;
    };
    add("成人票", fare(adultFare, adults));
    if (withChildren) add("儿童票", fare(childFare, children));
    if (roundTrip) {
        const auto& last = order.flightSegments.back();
        const std::string back = last ? last->backPrice : std::string();
        if (withChildren) add("儿童票(返程)", fare(back, children));
        add("成人票(返程)", fare(back, adults));
    }
    add("民航发展基金", "￥50 * " + (roundTrip ? IntegerTexts::product(adults, 2) : adults));
    const auto& first = order.flightPassengers.empty() ? nullptr : order.flightPassengers.front();
    const bool insured = first && first->isInsure == "1";
    if (!roundTrip && insured && !order.is51Book()) add("航空意外险", "￥30 * " + persons);
    if (roundTrip && insured) add("航空意外险", "￥30 * " + IntegerTexts::product(persons, 2));
    if (Amounts::integerValue(order.couponAmount) >= 1) add("代金券", "-￥" + order.couponAmount);
    if (Amounts::integerValue(order.pointsDeduction) >= 1) add("积分抵现", pf::format("-￥%ld", Amounts::integerValue(order.pointsDeduction)));
    // What the lines leave out of the amount due as the bar shows it is named below them: the
    // order's staff cut, then what they cannot itemise.
    const auto due = Amounts::integerPart(order.waitPayAmount);
    if (!due) return lines;
    return heldToWhatIsPaid(std::move(lines),
                            {.paid = *due, .orderTotal = "", .staffCut = order.staffCut(), .chargesStay = true});
}

std::string PCMOrderDetailViewCon::bookAgainDay(const std::string& arrivalDate, double now) {
    auto arrival = pf::DateFormatter::parse(arrivalDate, "yyyy-MM-dd HH:mm:ss");
    const double weekLater = arrival ? *arrival + 604800 : now;
    return pf::DateFormatter::format(weekLater > now ? weekLater : now, "yyyyMMdd");
}

// ---- Building and reading ----

void PCMOrderDetailViewCon::viewDidLoad() {
    BaseViewController::viewDidLoad();
    const double width = OrderViewKit::screenWidth();
    tableView_ = std::make_shared<pf::TableView>(pf::Rect{0, 0, width, viewHeight()}, pf::TableViewStyle::Plain);
    auto self = sharedSelf(this);
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    tableView_->backgroundColor = kBandGrey;
    tableView_->showsVerticalScrollIndicator = false;
    tableView_->showsHorizontalScrollIndicator = false;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->accessibilityIdentifier = "orderDetailTable";
    view()->addSubview(tableView_);
    initOrderButton();
    requestData();
    orderButton_->hidden = true;
    setTitle(kTitle);
    if (isShowHome_) {
        auto home = pf::Button::create();
        home->setImage(pf::Image::named("home"), pf::ControlState::Normal);
        home->sizeToFit();
        home->accessibilityIdentifier = "home";
        home->addTarget(self, &PCMOrderDetailViewCon::backToHomeCon, pf::ControlEvents::TouchUpInside);
        navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(home));
    }
    tableView_->scrollEnabled = true;
}

void PCMOrderDetailViewCon::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    requestData();
}

void PCMOrderDetailViewCon::requestData() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<PCMOrderDetailViewCon> weak = sharedSelf(this);
    requests().add(PCMNWE::flightOrderInfoWithOorderNum(orderNum_, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        ViewLoading::endLoading(self->view());
        if (reply.failed()) return self->showError(true);
        // A reply the service client emptied (a forced logout) carries no code: nothing changes.
        if (reply.code.empty()) return;
        if (!reply.accepted()) return self->showError(true);
        self->sessionNum_ = kSectionCount;
        self->backCucceeData(reply);
    }));
}

void PCMOrderDetailViewCon::showError(bool hasError) {
    std::weak_ptr<PCMOrderDetailViewCon> weak = sharedSelf(this);
    ViewLoading::configBlankPage(view(), 0, false, hasError, [weak] {
        if (auto self = weak.lock()) self->requestData();
    });
}

void PCMOrderDetailViewCon::backCucceeData(const ServiceReply& reply) {
    bigModel_ = reply.record<PCMFlightOrderModel>();
    if (!bigModel_) bigModel_ = std::make_shared<PCMFlightOrderModel>();
    ViewLoading::configBlankPage(view(), 0, true, false, nullptr);
    flightPersonMessage_.connectPeople = bigModel_->flightContact;

    flightPeopleGoAndBack_.clear();
    flightPeopleArray_.clear();
    for (const auto& entry : bigModel_->flightPassengers) {
        if (!entry) continue;
        entry->isOpen = true;
        flightPeopleGoAndBack_.push_back(entry);
        const bool listed = std::any_of(flightPeopleArray_.begin(), flightPeopleArray_.end(),
                                        [&entry](const auto& p) { return p->certNo == entry->certNo; });
        if (!listed) flightPeopleArray_.push_back(entry);
    }
    flightPersonMessage_.flightPeople = flightPeopleArray_;
    flightPersonMessage_.insurance = "航空意外险";
    flightPersonMessage_.isOpen = false;

    fromCity_.clear();
    toCity_.clear();
    if (!bigModel_->flightSegments.empty() && bigModel_->flightSegments.front()) {
        const auto& first = *bigModel_->flightSegments.front();
        fromCity_ = GlobalUtils::getCityNameWithCityCode(first.disparture).value_or("");
        toCity_ = GlobalUtils::getCityNameWithCityCode(first.arrival).value_or("");
    }
    flightTicketMessage_ = FlightTicketMessage::of(*bigModel_);
    // The amount due as 去支付 pays it, by its integer value; one that is no plain decimal, which
    // nothing pays, as it came.
    price_->setAttributedText(amountText(Amounts::shownAsPaid(bigModel_->waitPayAmount, bigModel_->waitPayAmount)));

    const bool awaitsPayment = Amounts::leadingInteger(bigModel_->orderStatus) < 2;
    orderButton_->hidden = !awaitsPayment;
    layoutBar();
    setToCityCode(toCity_);
    tableView_->reloadData();
}

// ---- The bar and the breakdown ----

double PCMOrderDetailViewCon::barHeight() const { return OrderViewKit::scaled(45); }

void PCMOrderDetailViewCon::initOrderButton() {
    const double width = OrderViewKit::screenWidth(), b = barHeight();
    orderButton_ = std::make_shared<pf::View>(pf::Rect{0, viewHeight() - b, width, b});
    orderButton_->backgroundColor = OrderViewKit::rgb(239, 239, 239);
    orderButton_->accessibilityIdentifier = "orderPayBar";
    view()->addSubview(orderButton_);
    auto self = sharedSelf(this);
    std::weak_ptr<PCMOrderDetailViewCon> weak = self;

    price_ = std::make_shared<pf::Label>(pf::Rect{0, 5, width * 0.5 - 80, b - 10});
    price_->backgroundColor = pf::Color::clear();
    price_->setTextAlignment(pf::TextAlignment::Center);
    price_->numberOfLines = 1;
    price_->tag = 300;
    price_->setFont(OrderViewKit::font(22));
    price_->setTextColor(kAmountRed);
    price_->setAttributedText(amountText("---"));
    price_->userInteractionEnabled = true;
    price_->accessibilityIdentifier = "orderAmount";
    price_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->showPriceDetail();
    }));
    orderButton_->addSubview(price_);

    displayPriceDetailBtn_ = CSOneButton::create(pf::Rect{price_->frame().maxX(), 5, 60, b - 10});
    displayPriceDetailBtn_->setImage(pf::Image::named("arrowup"), pf::ControlState::Normal);
    displayPriceDetailBtn_->setImage(pf::Image::named("arrowdown"), pf::ControlState::Selected);
    displayPriceDetailBtn_->setTitle(kDetailTitle, pf::ControlState::Normal);
    displayPriceDetailBtn_->titleLabel()->setFont(OrderViewKit::font(15));
    displayPriceDetailBtn_->setTitleColor(kAmountRed, pf::ControlState::Normal);
    displayPriceDetailBtn_->backgroundColor = pf::Color::clear();
    displayPriceDetailBtn_->addTarget(self, &PCMOrderDetailViewCon::showPriceDetail, pf::ControlEvents::TouchUpInside);
    orderButton_->addSubview(displayPriceDetailBtn_);

    auto pay = pf::Button::create();
    pay->setFrame(pf::Rect{width - width / 3 - 20, 7, width / 3, b - 14});
    pay->backgroundColor = kAmountRed;
    pay->layer().cornerRadius = 3;
    pay->clipsToBounds = true;
    pay->setTitle(kPayTitle, pf::ControlState::Normal);
    pay->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    pay->titleLabel()->setFont(OrderViewKit::font(15.5, true));
    pay->tag = 400;
    pay->addTarget(self, &PCMOrderDetailViewCon::orderButton, pf::ControlEvents::TouchUpInside);
    orderButton_->addSubview(pay);
}

void PCMOrderDetailViewCon::layoutBar() {
    const double width = OrderViewKit::screenWidth();
    const double tableHeight = orderButton_->hidden ? viewHeight() : viewHeight() - barHeight();
    tableView_->setFrame(pf::Rect{0, 0, width, tableHeight});
    view()->bringSubviewToFront(orderButton_);
}

void PCMOrderDetailViewCon::orderButton() {
    if (!bigModel_) return;
    PayAgainFlow::payFlight(*this, PayAgainFlow::Starter::OrderDetail, bigModel_->orderNum, bigModel_->waitPayAmount,
                            bigModel_);
}

void PCMOrderDetailViewCon::showPriceDetail() {
    if (!bigModel_) return;
    const double width = OrderViewKit::screenWidth();
    const double backdropHeight = viewHeight() - barHeight();
    if (dimBtn_) {
        auto list = myflightcell_;
        std::weak_ptr<PCMOrderDetailViewCon> weak = sharedSelf(this);
        pf::animate(
            0.5, [list, width, backdropHeight] { list->setFrame(pf::Rect{0, backdropHeight, width, 0}); },
            [weak](bool) {
                if (auto s = weak.lock()) s->removeDimBtn();
            });
        displayPriceDetailBtn_->setImage(pf::Image::named("home_arrow_top"), pf::ControlState::Normal);
        return;
    }
    dimBtn_ = pf::Button::create();
    dimBtn_->setFrame(pf::Rect{0, 0, width, backdropHeight});
    dimBtn_->backgroundColor = pf::Color::rgba(100 / 255.0, 100 / 255.0, 100 / 255.0, 0.5);
    dimBtn_->accessibilityLabel = "关闭";
    dimBtn_->addTarget(sharedSelf(this), &PCMOrderDetailViewCon::removeDimBtn, pf::ControlEvents::TouchUpInside);
    const auto lines = priceDetailLines(*bigModel_, flightPeopleGoAndBack_);
    const double listHeight = double(lines.titles.size()) * NewFlightPriceDetail::kRowHeight;
    myflightcell_ = NewFlightPriceDetail::create(pf::Rect{0, backdropHeight, width, 0});
    myflightcell_->setTitleArray(lines.titles);
    myflightcell_->setContentArray(lines.contents);
    myflightcell_->accessibilityIdentifier = "priceDetail";
    myflightcell_->reloadData();
    dimBtn_->addSubview(myflightcell_);
    view()->addSubview(dimBtn_);
    auto list = myflightcell_;
    pf::animate(0.5, [list, width, backdropHeight, listHeight] {
        list->setFrame(pf::Rect{0, backdropHeight - listHeight, width, listHeight});
    });
    displayPriceDetailBtn_->setImage(pf::Image::named("home_arrow_bottom"), pf::ControlState::Normal);
}

void PCMOrderDetailViewCon::removeDimBtn() {
    if (dimBtn_) dimBtn_->removeFromSuperview();
    dimBtn_.reset();
    displayPriceDetailBtn_->setImage(pf::Image::named("home_arrow_top"), pf::ControlState::Normal);
}

// ---- Destination hotels ----

void PCMOrderDetailViewCon::setToCityCode(const std::string& cityName) {
    // A new read asks again; the answer to an earlier question no longer counts.
    hotelRequests_.cancelAll();
    std::weak_ptr<PCMOrderDetailViewCon> weak = sharedSelf(this);
    hotelRequests_.add(PCMNWE::hotelRecommonWithCityName(cityName, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        std::vector<std::shared_ptr<HotelModel>> hotels;
        for (const auto& element : reply.data.arr()) {
            if (auto hotel = HotelModel::fromDictionary(element)) hotels.push_back(hotel);
        }
        self->myHotelViewModelArray_ = std::move(hotels);
        self->tableView_->reloadData();
    }));
}

std::shared_ptr<pf::View> PCMOrderDetailViewCon::addHeadViewWithTuijian() {
    const double width = OrderViewKit::screenWidth();
    auto outer = std::make_shared<pf::View>(pf::Rect{0, 0, width, 51});
    outer->backgroundColor = kBandGrey;
    auto white = std::make_shared<pf::View>(pf::Rect{0, 10, width, 40});
    white->backgroundColor = pf::Color::white();
    outer->addSubview(white);
    auto title = OrderViewKit::label(white.get(), 16, OrderViewKit::rgb(26, 26, 24));
    title->setText(kHotelsTitle);
    title->sizeToFit();
    title->setFrame(pf::Rect{10, 12, title->frame().width(), title->frame().height()});
    auto more = pf::Button::create();
    more->setTitle("更多" + toCity_ + "酒店", pf::ControlState::Normal);
    more->setTitleColor(OrderViewKit::rgb(240, 60, 70), pf::ControlState::Normal);
    more->titleLabel()->setFont(OrderViewKit::font(15));
    more->titleLabel()->setTextAlignment(pf::TextAlignment::Right);
    more->sizeToFit();
    const double w = more->frame().width(), h = more->frame().height();
    more->setFrame(pf::Rect{white->frame().width() - 10 - w, title->frame().midY() - h / 2, w, h});
    more->addTarget(sharedSelf(this), &PCMOrderDetailViewCon::loadMoreHotelWithCity, pf::ControlEvents::TouchUpInside);
    white->addSubview(more);
    return outer;
}

void PCMOrderDetailViewCon::loadMoreHotelWithCity() {
    const double now = pf::Clock::now();
    Router::push(*this, Routes::kHotelResult,
                 {.cityName = toCity_, .cityCode = "", .otherString = "", .enterTime = now, .quitTime = now + 86400});
}

// ---- Booking again, home ----

void PCMOrderDetailViewCon::bookAgain(bool returnTrip) {
    if (flightTicketMessage_.flightSegment.empty() || !flightTicketMessage_.flightSegment.front()) return;
    const auto& s = *flightTicketMessage_.flightSegment.front();
    const std::string day = bookAgainDay(s.arrivalDate, pf::Clock::now());
    pf::Analytics::shared().event("handpicked_hotsale");
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    Routes::FlightList search{.deparCityCode = returnTrip ? s.arrival : s.disparture,
                              .arriveCityCode = returnTrip ? s.disparture : s.arrival,
                              .departCity = returnTrip ? toCity_ : fromCity_,
                              .arriveCity = returnTrip ? fromCity_ : toCity_,
                              .departAirPortName = returnTrip ? s.arrTerm : s.depTerm,
                              .returnAirPortName = returnTrip ? s.depTerm : s.arrTerm,
                              .departDate = pf::DateFormatter::parse(day, "yyyyMMdd")};
    Router::push(*this, Routes::kFlightList, search);
}

void PCMOrderDetailViewCon::backToHomeCon() {
    Router::perform(Routes::kReturnToContainer, {.state = RootMenu::kHome}, sharedSelf(this));
}

// ---- The table ----

bool PCMOrderDetailViewCon::insuranceRowShown() const {
    const auto& entries = bigModel_->flightPassengers;
    return entries.empty() || !entries.front() || entries.front()->isInsure != "0";
}

long PCMOrderDetailViewCon::numberOfRowsInSection(pf::TableView&, long section) {
    switch (section) {
    case kPeople: return long(flightPeopleArray_.size()) + 1 + (insuranceRowShown() ? 1 : 0);
    case kHotels: return std::max<long>(1, long(myHotelViewModelArray_.size()));
    default: return 0;
    }
}

double PCMOrderDetailViewCon::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.section == kHotels) return myHotelViewModelArray_.empty() ? 0 : HotelResultTableViewCell::kHeight;
    if (indexPath.section != kPeople) return 0;
    if (indexPath.row < long(flightPeopleArray_.size())) {
        return NewDetailPassagerCell::rowHeight(*bigModel_, *flightPeopleArray_[size_t(indexPath.row)]);
    }
    return 44;
}

std::shared_ptr<pf::TableViewCell> PCMOrderDetailViewCon::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                const pf::IndexPath& indexPath) {
    if (indexPath.section == kHotels) {
        if (myHotelViewModelArray_.empty()) {
            auto empty = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
            empty->selectionStyle = pf::TableViewCellSelectionStyle::None;
            return empty;
        }
        auto row = std::dynamic_pointer_cast<HotelResultTableViewCell>(
            tableView.dequeueReusableCell(HotelResultTableViewCell::kReuseIdentifier));
        if (!row) row = HotelResultTableViewCell::hotelResultTableViewCell();
        row->selectionStyle = pf::TableViewCellSelectionStyle::None;
        row->setCellData(myHotelViewModelArray_[size_t(indexPath.row)]);
        return row;
    }
    const long travellers = long(flightPeopleArray_.size());
    if (indexPath.row < travellers) {
        auto row = NewDetailPassagerCell::newDetailPassagerCell();
        row->setFlightPeopleGoAndBack(flightPeopleGoAndBack_);
        row->setBigModel(bigModel_);
        row->setIndexpath(indexPath.row);
        row->setDataSource(flightPeopleArray_[size_t(indexPath.row)]);
        row->selectionStyle = pf::TableViewCellSelectionStyle::None;
        return row;
    }
    if (indexPath.row == travellers) {
        auto contact = std::make_shared<ConnectPeopleViewCell>();
        contact->setDataSource(flightPersonMessage_.connectPeople);
        return contact;
    }
    auto insurance = InsuranceViewCell::create();
    insurance->setDataSource(bigModel_);
    std::weak_ptr<PCMOrderDetailViewCon> weak = sharedSelf(this);
    insurance->setXianShiBaoXian([weak](const std::shared_ptr<InsuranceMessage>&) {
        if (auto self = weak.lock()) InsurancePage::push(*self);
    });
    return insurance;
}

double PCMOrderDetailViewCon::heightForHeaderInSection(pf::TableView&, long section) {
    switch (section) {
    case kHeader: return bigModel_ ? OrderShowMessageView::returnCellHeight(*bigModel_) : 0;
    case kPeople: return 10;
    case kReimbursement: return ReimbursementView::cellHeightForSelf();
    case kBookAgain: return flightTicketMessage_.flightSegment.size() < 2 ? 101 : 56;
    case kHotels: return myHotelViewModelArray_.empty() ? 10 : 50;
    default: return 0;
    }
}

std::shared_ptr<pf::View> PCMOrderDetailViewCon::viewForHeaderInSection(pf::TableView& tableView, long section) {
    const double width = OrderViewKit::screenWidth();
    std::weak_ptr<PCMOrderDetailViewCon> weak = sharedSelf(this);
    switch (section) {
    case kHeader: {
        auto header = std::make_shared<OrderShowMessageView>(
            pf::Rect{0, 0, width, heightForHeaderInSection(tableView, section)});
        header->setFlightPeopleGoAndBack(flightPeopleGoAndBack_);
        header->setPayDateTime(payDateTime_);
        header->setBigModel(bigModel_);
        header->setDataSource(flightTicketMessage_);
        header->setReturnOrderShowMessageBlock([weak](const std::shared_ptr<PCMFlightOrderModel>&) {
            auto self = weak.lock();
            if (!self || !self->bigModel_) return;
            Router::push(*self, Routes::kFlightRefundApply,
                         {.orderNum = self->orderNum_,
                          .channelType = self->bigModel_->channelType,
                          .bigOrderModel = self->bigModel_});
        });
        return header;
    }
    case kPeople: return band(10);
    case kReimbursement: {
        auto notice = ReimbursementView::reimbursementView();
        notice->setFrame(pf::Rect{0, 0, width, ReimbursementView::cellHeightForSelf()});
        return notice;
    }
    case kBookAgain: {
        auto block = BuyTicketView::buyTicketView();
        block->setFrame(pf::Rect{0, 0, width, heightForHeaderInSection(tableView, section)});
        block->setDataSource(flightTicketMessage_);
        if (flightTicketMessage_.flightSegment.empty()) {
            // Without a segment there is no trip to book again.
            block->buyNextButton->hidden = true;
            block->buyAnotherBtn->hidden = true;
            return block;
        }
        block->setBuyBackTicketBlock([weak] {
            if (auto self = weak.lock()) self->bookAgain(true);
        });
        block->setBuyAnotherTicketBlock([weak] {
            if (auto self = weak.lock()) self->bookAgain(false);
        });
        return block;
    }
    case kHotels: return myHotelViewModelArray_.empty() ? band(10) : addHeadViewWithTuijian();
    default: return nullptr;
    }
}
