#include "flight/list/FlightListBaseController.h"

#include <algorithm>
#include <utility>

#include "base/Router.h"
#include "base/Routes.h"
#include "core/Amounts.h"
#include "core/DateStrings.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "flight/list/CustomBtn.h"
#include "core/orders/ModifyRefundStipModel.h"
#include "flight/list/MyFlightTableViewCell.h"
#include "flight/list/PCMNWE+FlightList.h"
#include "flight/list/TicketProductTableview.h"
#include "widgets/TipOneView.h"
#include "flight/search/FlightLowestPriceModel.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr double kDaySeconds = 86400;
const pf::Color kListStripRed = pf::Color::rgb255(253, 55, 96);
const pf::Color kListFareBlue = pf::Color::rgb255(62, 184, 230);
const pf::Color kListBarGrey = pf::Color::rgb255(81, 91, 101);
const pf::Color kListDimGrey = pf::Color::rgb255(100, 100, 100);

std::string selectedCabinClass() {
    const pf::Value value = pf::UserDefaults::standard().objectForKey(FlightListBaseController::kSelectedCabinKey);
    return value.isString() ? value.asString() : std::string();
}

// The part of a text from its first "￥" to the end; "" without one.
std::string fromFirstYuan(const std::string& text) {
    const size_t at = text.find("￥");
    return at == std::string::npos ? std::string() : text.substr(at);
}

// A day's fare as the strip shows it: its integer value written out.
std::string yuanText(const FlightLowestPriceModel& day) { return "￥" + day.priceText(); }

}  // namespace

FlightListBaseController::FlightListBaseController(bool returnLeg) : returnLeg_(returnLeg) {}

// ---- Set-up

void FlightListBaseController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    const double w = DisplayHelpers::screenWidth();
    const double screenH = pf::Screen::main().bounds().height();
    auto state = TRFlightSingleton::shareInstance();
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);

    auto strip = std::make_shared<pf::View>(pf::Rect{0, 0, w, 20});
    strip->backgroundColor = kListStripRed;
    view()->addSubview(strip);

    myNavView_ = MyNavView::myNavTopView();
    myNavView_->setIsRound(returnLeg_);
    myNavView_->setFrame({0, 20, w, myNavView_->getHeight()});
    myNavView_->delegate = std::static_pointer_cast<MyNavViewDelegate>(self);
    view()->addSubview(myNavView_);

    myDate_ = legDate().value_or(pf::Clock::now());
    if (returnLeg_) showDateLabel(state->returnMonth() + "-" + state->returnDay() + " " + state->returnWeek(), "", 14);
    else showDateLabel(state->departMonth() + "-" + state->departDay() + " " + state->departWeek(), "", 14);

    const double headerH = myNavView_->getHeight();
    const double tableH = returnLeg_ ? screenH - headerH - 30 : screenH - headerH - 20;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect{0, headerH + 20, w, tableH}, pf::TableViewStyle::Grouped);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->accessibilityIdentifier = kTableId;
    if (!returnLeg_) tableView_->setContentInset({0, 0, 40, 0});
    else tableView_->canCancelContentTouches = false;
    tableView_->setTableFooterView(std::make_shared<pf::View>());
    tableView_->backgroundColor = pf::Color::white();
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
    sectionArray_.clear();
    expandedSections_.clear();

    const std::string& from = returnLeg_ ? state->arriveCity : state->departCity;
    const std::string& to = returnLeg_ ? state->departCity : state->arriveCity;
    myNavView_->startCity->setText(from);
    myNavView_->arriveCity->setText(to);
    setTitle(from + "-" + to);

    if (returnLeg_) addRowObservers();
    sendSearchFlightListRequest();
    requestThreeDays();

    buildBottomView();
    isShowToolBar_ = true;
    isScroll_ = false;
    orginContentY_ = 0;
    orginToolY_ = toolBar_->frame().y();
    toolY_ = toolBar_->frame().y() + toolBar_->frame().height();
    view()->bringSubviewToFront(myNavView_);
    myNavView_->bringSubviewToFront(myNavView_->topViewContent);
}

void FlightListBaseController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, animated);
}

void FlightListBaseController::buildBottomView() {
    auto self = sharedSelf(this);
    const double w = DisplayHelpers::screenWidth();
    const double h = view()->bounds().height();
    toolBar_ = std::make_shared<pf::View>(pf::Rect{0, h - kBarHeight, w, kBarHeight});
    toolBar_->backgroundColor = kListBarGrey;
    toolBar_->tintColor = pf::Color::white();
    view()->addSubview(toolBar_);
    auto button = [&](int i, const char* title, const char* image, const char* selectedImage) {
        auto b = CustomBtn::create({i * w / 3, 0, w / 3, kBarHeight});
        b->setTitle(title, pf::ControlState::Normal);
        b->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
        b->setImage(pf::Image::named(image), pf::ControlState::Normal);
        b->setImage(pf::Image::named(selectedImage), pf::ControlState::Selected);
        toolBar_->addSubview(b);
        return b;
    };
    shaixuanBtn_ = button(0, kFilterTitle, "shaixuanhui", "shaixuan");
    shaixuanBtn_->addTarget(self, &FlightListBaseController::creatSelectView, pf::ControlEvents::TouchUpInside);
    timeBtn_ = button(1, kTimeTitle, "shijianhui", "shijian");
    timeBtn_->tag = kTimeButtonTag;
    timeBtn_->setTitle(kEarlyToLate, pf::ControlState::Selected);
    timeBtn_->addTarget(self, &FlightListBaseController::timeBtnAndPriceBtnClick, pf::ControlEvents::TouchUpInside);
    priceBtn_ = button(2, kPriceTitle, "jiagehui", "jiage");
    priceBtn_->setTitle(kLowToHigh, pf::ControlState::Selected);
    priceBtn_->addTarget(self, &FlightListBaseController::timeBtnAndPriceBtnClick, pf::ControlEvents::TouchUpInside);
}

// ---- The shown leg

std::optional<double> FlightListBaseController::legDate() const {
    auto state = TRFlightSingleton::shareInstance();
    return returnLeg_ ? state->returnDate() : state->departDate();
}

void FlightListBaseController::setLegDate(double date) {
    auto state = TRFlightSingleton::shareInstance();
    if (returnLeg_) state->setReturnDate(date);
    else state->setDepartDate(date);
}

std::string FlightListBaseController::legDateString() const {
    auto date = legDate();
    return date ? myFormatter_.stringFromDate(*date) : std::string();
}

// ---- Requests

void FlightListBaseController::sendSearchFlightListRequest() {
    const double w = DisplayHelpers::screenWidth();
    const double h = pf::Screen::main().bounds().height();
    const double top = returnLeg_ ? 145 : 120;
    ViewLoading::beginLoadingWithFrame(view(), {0, top, w, h - top});
    tableView_->hidden = false;
    // The records of the day left are freed on the background executor (thousands of records
    // are thousands of texts); any the screen still shows are kept alive by their views.
    pf::dispatchBackground([day = std::exchange(day_, std::make_shared<FlightDayList>()),
                            shownDay = std::exchange(shownDay_, nullptr), shown = std::exchange(shown_, {})]() mutable {
        shown = {};
        shownDay.reset();
        day.reset();
    });
    shownDay_ = day_;
    tableView_->reloadData();

    auto state = TRFlightSingleton::shareInstance();
    PCMNWE::FlightListQuery query{
        .orgCity = returnLeg_ ? state->arriveCityCode : state->deparCityCode,
        .dstCity = returnLeg_ ? state->deparCityCode : state->arriveCityCode,
        .fltDate = returnLeg_ ? TRFlightSingleton::returnDateString() : TRFlightSingleton::departDateString(),
    };
    addFlightRequestFields(query);

    if (flightRequest_) flightRequest_->cancel();
    std::weak_ptr<FlightListBaseController> weak = weakSelf(this);
    // The day is made with the lowest prices of the cabin class in force now.
    flightRequest_ = requests().add(PCMNWE::getFlightList(query, cabinClassInForce(false), [weak](const ServiceReply& reply) {
        if (auto self = weak.lock()) self->flightListReplied(reply);
    }));
}

void FlightListBaseController::flightListReplied(const ServiceReply& reply) {
    ViewLoading::endLoading(view());
    if (reply.failed()) {
        std::weak_ptr<FlightListBaseController> weak = weakSelf(this);
        ViewLoading::configBlankPage(view(), 0, false, true, [weak] {
            if (auto s = weak.lock()) {
                s->requestThreeDays();
                s->sendSearchFlightListRequest();
            }
        });
        showList(day_, {}, std::nullopt);
        return;
    }
    if (!reply.accepted()) {
        ViewLoading::configBlankPage(view(), kSoldOutPage, false, false, [] {});
        showList(day_, {}, std::nullopt);
        return;
    }
    auto day = PCMNWE::flightDay(reply);
    // A cabin class chosen while the reply was on its way is the one shown.
    const std::string cabinClass = cabinClassInForce(true);
    if (day->cabinClass() != cabinClass) day->choose(cabinClass);
    day_ = day;
    std::vector<uint32_t> places = day->chosenToKeep();
    if (selectView_) {
        giveDayToPanel();
        places = selectView_->backSelection().places;
    }
    ViewLoading::configBlankPage(view(), day->size() == 0 ? kSoldOutPage : kNoMatchPage, !places.empty(), false, [] {});
    showList(std::move(day), std::move(places), sortInForce(false));
}

void FlightListBaseController::requestThreeDays() {
    auto date = legDate();
    if (!date) return;
    sendBottomPriceRequestWithDate({myFormatter_.stringFromDate(*date - kDaySeconds),
                                    myFormatter_.stringFromDate(*date),
                                    myFormatter_.stringFromDate(*date + kDaySeconds)},
                                   "");
}

void FlightListBaseController::sendBottomPriceRequestWithDate(const std::vector<std::string>& dates,
                                                              const std::string& tag) {
    if (dates.empty()) return;
    auto state = TRFlightSingleton::shareInstance();
    const PCMNWE::LowestPriceQuery query{.orgCity = returnLeg_ ? state->arriveCityCode : state->deparCityCode,
                                         .dstCity = returnLeg_ ? state->deparCityCode : state->arriveCityCode,
                                         .startDate = dates.front(),
                                         .endDate = dates.back()};
    std::weak_ptr<FlightListBaseController> weak = weakSelf(this);
    requests().add(PCMNWE::getLowestPrice(query, [weak, tag](const ServiceReply& reply) {
        if (auto self = weak.lock()) self->lowestPricesReplied(reply, tag);
    }));
}

// The strip's fares: the day before or after (tag), or the three days around the shown one.
void FlightListBaseController::lowestPricesReplied(const ServiceReply& reply, const std::string& tag) {
    if (reply.failed()) {
        showFullDateLabel();
        return;
    }
    const auto days = PCMNWE::lowestPriceDays(reply);
    if (days.empty()) {
        showFullDateLabel();
        return;
    }
    auto& nav = *myNavView_;
    if (tag == kBeforeTag) {
        nav.beforePrice->setText(yuanText(*days.back()));
        return;
    }
    if (tag == kLaterTag) {
        nav.laterPrice->setText(yuanText(*days.back()));
        return;
    }
    pf::DateFormatter reading("yyyy-MM-dd");
    reading.setTimeZone("GMT");
    auto state = TRFlightSingleton::shareInstance();
    const std::string year = returnLeg_ ? state->returnYear() : state->departYear();
    const std::string month = returnLeg_ ? state->returnMonth() : state->departMonth();
    const std::string day = returnLeg_ ? state->returnDay() : state->departDay();
    const auto shown = reading.dateFromString(year + "-" + month + "-" + day);
    if (!shown) return;
    for (const auto& item : days) {
        const auto other = reading.dateFromString(item->depDate);
        if (!other) continue;
        if (*shown < *other) {
            nav.laterPrice->setText(yuanText(*item));
        } else if (*shown > *other) {
            nav.beforePrice->setText(yuanText(*item));
        } else {
            const std::string monthDay = pf::substringFrom(legDateString(), 5);
            const std::string week = DateStrings::KWZWeekString(*shown);
            const int step = DisplayHelpers::fontStepForScreen();
            if (item->price() < 1) showDateLabel(monthDay + " " + week, "", 12 + step);
            else showDateLabel(monthDay + " " + week + " ", yuanText(*item), 12 + step);
        }
    }
}

// The date label: `text` with its first five characters ("MM-dd" or the start of the full date)
// at `datePartSize`, followed by `fare` in blue.
void FlightListBaseController::showDateLabel(const std::string& text, const std::string& fare, double datePartSize) {
    pf::TextAttributes base;
    base.font = myNavView_->calanderLabel->font();
    pf::AttributedString label(text + fare, base);
    label.addFont(pf::Font::system(datePartSize), {0, std::min<size_t>(5, pf::utf16Length(text))});
    if (!fare.empty()) label.addForegroundColor(kListFareBlue, {pf::utf16Length(text), pf::utf16Length(fare)});
    myNavView_->calanderLabel->setAttributedText(label);
}

void FlightListBaseController::showFullDateLabel() { showDateLabel(legDateString(), "", 14); }

// ---- Reply rules

std::string FlightListBaseController::cabinClassInForce(bool store) const {
    std::string cabinClass = selectedCabinClass();
    if (cabinClass.empty() && !returnLeg_) {
        if (store) {
            auto& defaults = pf::UserDefaults::standard();
            defaults.setString(kSelectedCabinKey, kEconomy);
            defaults.synchronize();
        }
        cabinClass = kEconomy;
    }
    return cabinClass;
}

FlightListBaseController::Flights FlightListBaseController::chooseSelectCabin(Flights flights) const {
    return FlightDayList::chooseCabin(std::move(flights), cabinClassInForce(true));
}

FlightListBaseController::Flights FlightListBaseController::getLowestPrice(Flights flights) {
    FlightDayList::writeLowestPrices(flights, selectedCabinClass() == kFirstOrBusiness);
    return flights;
}

void FlightListBaseController::showList(std::shared_ptr<FlightDayList> day, std::vector<uint32_t> places,
                                        std::optional<Sort> sort) {
    if (sort) day->sort(places, *sort);
    shown_ = FlightSelection{day->flights(), std::move(places)};
    shownDay_ = std::move(day);
    tableView_->reloadData();
}

// The sort of the title the last used sort button shows; none before a sort button was used,
// unless anyTitle (the filter's hand-off sorts high to low then).
std::optional<FlightListBaseController::Sort> FlightListBaseController::sortInForce(bool anyTitle) const {
    const std::string title = timeOrPriceBtn_ ? timeOrPriceBtn_->currentTitle() : std::string();
    if (title.empty() && !anyTitle) return std::nullopt;
    if (title == kEarlyToLate) return Sort::EarlyToLate;
    if (title == kLateToEarly) return Sort::LateToEarly;
    if (title == kLowToHigh) return Sort::LowToHigh;
    return Sort::HighToLow;
}

// ---- Bottom bar

void FlightListBaseController::timeBtnAndPriceBtnClick(pf::Button& button) {
    const std::string title = button.currentTitle();
    Sort sort;
    if (button.tag == kTimeButtonTag) {
        const bool early = title == kEarlyToLate;
        button.setTitle(early ? kLateToEarly : kEarlyToLate, pf::ControlState::Selected);
        sort = early ? Sort::LateToEarly : Sort::EarlyToLate;
    } else {
        const bool low = title == kLowToHigh;
        button.setTitle(low ? kHighToLow : kLowToHigh, pf::ControlState::Selected);
        sort = low ? Sort::HighToLow : Sort::LowToHigh;
    }
    shownDay_->sort(shown_.places, sort);
    tableView_->reloadData();
    if (timeOrPriceBtn_) timeOrPriceBtn_->setSelected(false);
    timeOrPriceBtn_ = std::static_pointer_cast<pf::Button>(button.shared_from_this());
    timeOrPriceBtn_->setSelected(true);
}

// A half-dark layer over the whole screen, "关闭" for the reader; a tap runs `close`.
std::shared_ptr<pf::Button> FlightListBaseController::addDimButton(void (FlightListBaseController::*close)()) {
    auto dim = pf::Button::create();
    dim->setFrame({0, 0, DisplayHelpers::screenWidth(), pf::Screen::main().bounds().height()});
    dim->backgroundColor = kListDimGrey.withAlpha(0.5);
    dim->accessibilityLabel = "关闭";
    dim->addTarget(sharedSelf(this), close, pf::ControlEvents::TouchUpInside);
    view()->addSubview(dim);
    return dim;
}

void FlightListBaseController::creatSelectView() {
    shaixuanBtn_->setSelected(true);
    if (!selectView_) {
        const double w = DisplayHelpers::screenWidth();
        const double h = pf::Screen::main().bounds().height();
        selectDimBtn_ = addDimButton(&FlightListBaseController::hideSelectView);
        auto state = TRFlightSingleton::shareInstance();
        selectView_ = returnLeg_
                          ? NewSelectTicketView::newSelectTicketViewWithDepartCity(state->arriveCity, state->departCity)
                          : NewSelectTicketView::newSelectTicketViewWithDepartCity(state->departCity, state->arriveCity);
        giveDayToPanel();
        selectView_->delegate = std::static_pointer_cast<NewSelectTicketViewDelegete>(sharedSelf(this));
        const double panelH = 200 + DisplayHelpers::widthScale(50);
        selectView_->setFrame({0, h - panelH, w, panelH});
        selectDimBtn_->addSubview(selectView_);
        return;
    }
    giveDayToPanel();
    selectDimBtn_->hidden = false;
    selectView_->hidden = false;
    view()->bringSubviewToFront(selectDimBtn_);
}

void FlightListBaseController::hideSelectView() {
    if (selectDimBtn_) selectDimBtn_->hidden = true;
}

void FlightListBaseController::newSelectTicketViewCancleClick(NewSelectTicketView&) { hideSelectView(); }

void FlightListBaseController::giveDayToPanel() { selectView_->setTotalFlightArray(day_->flights()); }

void FlightListBaseController::newSelectTicketViewSelectArray(NewSelectTicketView&, FlightSelection flights,
                                                              bool isClearn) {
    // The panel's flights are the day's, or, when a new day is on its way, those it had before.
    std::shared_ptr<FlightDayList> day = flights.from == day_->flights()       ? day_
                                         : flights.from == shownDay_->flights() ? shownDay_
                                                                                : nullptr;
    if (!day) day = std::make_shared<FlightDayList>(flights.from ? *flights.from : Flights{}, "");
    day->showPrices(selectedCabinClass() == kFirstOrBusiness);
    showList(std::move(day), std::move(flights.places), sortInForce(true));
    ViewLoading::configBlankPage(view(), kNoMatchPage, !shown_.empty(), false, [] {});
    shaixuanBtn_->setSelected(isClearn);
    hideSelectView();
}

// ---- Rows

long FlightListBaseController::numberOfSectionsInTableView(pf::TableView&) { return long(shown_.size()); }

long FlightListBaseController::numberOfRowsInSection(pf::TableView&, long section) {
    return expandedSections_.count(section) ? 1 : 0;
}

// A flight's section has its one row of cabins only while it is opened: every count at once is
// the few opened ones among runs of closed ones.
void FlightListBaseController::numberOfRowsInSectionRuns(pf::TableView&, long sections,
                                                         std::vector<pf::SectionRowCounts>& runs) {
    long from = 0;
    for (long section : expandedSections_) {
        if (section < from || section >= sections) continue;
        if (section > from) runs.push_back({section - from, 0});
        runs.push_back({1, 1});
        from = section + 1;
    }
    if (from < sections) runs.push_back({sections - from, 0});
}

std::shared_ptr<pf::TableViewCell> FlightListBaseController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                  const pf::IndexPath& indexPath) {
    auto cell = MyFlightTableViewCell::initMyFlightTableCellWithTabelView(tableView);
    if (indexPath.section < 0 || size_t(indexPath.section) >= shown_.size()) return cell;
    const auto& flight = shown_[size_t(indexPath.section)];
    if (returnLeg_) {
        cell->setIsRoundTrip(true);
        cell->setIsSecond(true);
        cell->setMyNewFlight(flight);
    } else {
        cell->setMyNewFlight(flight);
        cell->setIsRoundTrip(isRoundTrip_);
        cell->setIsSecond(false);
    }
    return cell;
}

double FlightListBaseController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) { return kRowHeight; }

double FlightListBaseController::heightForHeaderInSection(pf::TableView&, long) {
    if (height_ == 0) height_ = NewTicketFlightListHeardView::rowHeight();
    return height_;
}

double FlightListBaseController::heightForFooterInSection(pf::TableView&, long) { return 0.000001; }

std::shared_ptr<pf::View> FlightListBaseController::viewForHeaderInSection(pf::TableView&, long section) {
    auto header = NewTicketFlightListHeardView::newTicketFlightListHeardView();
    header->delegate = std::static_pointer_cast<NewTicketFlightListHeardViewDelegate>(sharedSelf(this));
    if (section >= 0 && size_t(section) < shown_.size()) header->setNewflight(shown_[size_t(section)]);
    header->heardBtn->tag = section;
    return header;
}

std::shared_ptr<pf::View> FlightListBaseController::viewForFooterInSection(pf::TableView&, long) {
    return std::make_shared<pf::View>();
}

void FlightListBaseController::newTicketFlightListHeardViewClick(NewTicketFlightListHeardView&, pf::Button& button) {
    const std::string key = std::to_string(button.tag);
    auto at = std::find(sectionArray_.begin(), sectionArray_.end(), key);
    if (at != sectionArray_.end()) {
        sectionArray_.erase(at);
        expandedSections_.erase(button.tag);
    } else {
        sectionArray_.push_back(key);
        expandedSections_.insert(button.tag);
    }
    tableView_->reloadData();
}

// ---- Notifications

std::vector<std::string> FlightListBaseController::bookingNames() const {
    using namespace FlightRowNotifications;
    if (returnLeg_) return {kRoundTicketProductTableClickCell, kRoundYudingBtnClick};
    return {kTicketProductTableClickCell, kYudingBtnClick};
}

std::string FlightListBaseController::moreName() const {
    return returnLeg_ ? FlightRowNotifications::kRoundMoreTickClick : FlightRowNotifications::kMoreTickClick;
}

void FlightListBaseController::addRowObservers() {
    auto self = sharedSelf(this);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, moreName(), &FlightListBaseController::moreTickClick);
    for (const auto& name : bookingNames()) {
        center.addObserver(self, name, &FlightListBaseController::ticketProductTableClickCell);
    }
}

void FlightListBaseController::removeRowObservers() {
    auto& center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, moreName());
    for (const auto& name : bookingNames()) center.removeObserver(this, name);
}

void FlightListBaseController::moreTickClick(const pf::Notification& notification) {
    auto record = FlightRowNotifications::recordOf(notification);
    if (!record) return;
    if (!returnLeg_) pf::Analytics::shared().event("discover_flight_price");
    const double w = DisplayHelpers::screenWidth();
    const double h = pf::Screen::main().bounds().height();
    if (dimViewBtn_) dimViewBtn_->removeFromSuperview();
    dimViewBtn_ = addDimButton(&FlightListBaseController::hideDimeViewBtn);

    auto table = TicketProductTableview::create();
    table->rowDelegate = std::static_pointer_cast<NewTicketProductCellDelegate>(sharedSelf(this));
    if (returnLeg_) table->setIsRoundTrip(true);
    table->setCangWeiArrayM(record->cangWeiArray);
    table->setTowFlight(record->hangBan);
    table->setCangWeiStr(record->cangWeiStr);
    table->setResource(record->Recource);
    table->scrollEnabled = true;
    const double rowH = TicketProductTableview::rowHeight();
    const size_t n = table->productArray.size();
    const double tableH = n < 5 ? double(n) * rowH : 4.5 * rowH;
    table->setFrame({0, h - tableH, w, tableH});
    dimViewBtn_->addSubview(table);
}

void FlightListBaseController::newTicketProductCellRulesTapped(NewTicketProductCell& cell) {
    const auto& flight = cell.hangBangModel;
    const auto& cabin = cell.twoNewCabin();
    if (!flight || !cabin) return;
    const std::string& departure = flight->departureTime;
    const PCMNWE::RefundStipQuery query{
        .classCode = cabin->cabinCode,
        .airlineCode = cell.fliCompanyStr,
        .depDate = pf::utf16Length(departure) > 10 ? pf::substringTo(departure, 10) : departure,
        .depCode = flight->orgcity,
        .arrCode = flight->destcity,
        .price = Amounts::finiteText(cabin->adultTicketPrice),
        .channelType = flight->channel_Type,
    };
    requests().add(PCMNWE::getModifyRefundStip(query, [](const ServiceReply& reply) {
        if (reply.failed()) return;
        TipOneView::presentInKeyWindow(RefundRules::ofReply(reply.body));
    }));
}

void FlightListBaseController::hideDimeViewBtn() {
    if (dimViewBtn_) dimViewBtn_->removeFromSuperview();
    dimViewBtn_.reset();
    if (returnLeg_) return;
    if (selectDimBtn_) selectDimBtn_->removeFromSuperview();
    selectDimBtn_.reset();
    selectView_.reset();
}

void FlightListBaseController::ticketProductTableClickCell(const pf::Notification& notification) {
    auto record = FlightRowNotifications::recordOf(notification);
    if (!record) return;
    book(*record);
}

// ---- Header and date strip

void FlightListBaseController::myNavViewCLickBackBtn() {
    if (auto nav = navigationController()) {
        if (!returnLeg_) nav->setNavigationBarHidden(false, true);
        nav->popViewController(true);
    }
}

void FlightListBaseController::myNavViewCLickLaterBtn() {
    auto state = TRFlightSingleton::shareInstance();
    const double next = myDate_ + double(index_ + 1) * kDaySeconds;
    if (!returnLeg_ && isRoundTrip_ && state->returnDate() && next > *state->returnDate()) {
        showAlertViewWithTitle("提示", "去程时间不能晚于返程时间", std::vector<std::string>{}, "确认", nullptr);
        return;
    }
    moveDay(1);
}

void FlightListBaseController::myNavViewClickBeforeBtn() {
    auto state = TRFlightSingleton::shareInstance();
    if (returnLeg_) {
        if (state->returnDate() && state->departDate() && *state->returnDate() <= *state->departDate()) {
            showAlertViewWithTitle("提示", CalendarController::kReturnTooEarly, std::vector<std::string>{}, "确认",
                                   nullptr);
            return;
        }
    } else if (!state->departDate() || *state->departDate() <= pf::Clock::now()) {
        return;
    }
    moveDay(-1);
}

// One day forward (+1) or back (-1): the neighbour's fare moves into the date label, the label's
// fare to the other side; the shown day is stored and asked for again.
void FlightListBaseController::moveDay(int by) {
    index_ += by;
    const double day = myDate_ + double(index_) * kDaySeconds;
    auto& nav = *myNavView_;
    const std::string label = nav.calanderLabel->text();
    const std::string fare = (by > 0 ? nav.laterPrice : nav.beforePrice)->text();
    (by > 0 ? nav.beforePrice : nav.laterPrice)->setText(fromFirstYuan(label));
    const std::string monthDay = pf::substringFrom(DateStrings::dateString(day), 5);
    const std::string week = DateStrings::KWZWeekString(day);
    if (fare.empty()) showDateLabel(monthDay + " " + week, "", 14);
    else showDateLabel(monthDay + " " + week + " ", fare, 14);

    setLegDate(day);
    ViewLoading::configBlankPage(view(), kSoldOutPage, true, false, [] {});
    const double neighbour = day + double(by) * kDaySeconds;
    sendBottomPriceRequestWithDate({myFormatter_.stringFromDate(neighbour)}, by > 0 ? kLaterTag : kBeforeTag);
    sendSearchFlightListRequest();
}

void FlightListBaseController::calanderClick() {
    auto calendar = std::make_shared<CalendarController>();
    calendar->isPresentView = true;
    calendar->delegate = std::static_pointer_cast<CalendarControllerDelegate>(sharedSelf(this));
    if (returnLeg_) {
        auto state = TRFlightSingleton::shareInstance();
        calendar->buttonType = 1;
        calendar->isPresentAndRound = true;
        calendar->departDate = state->departDate();
        calendar->returnDate = state->returnDate();
    }
    presentViewController(calendar, true);
}

void FlightListBaseController::calendarOnewayDateSelected(CalendarController&, double date) {
    dismissViewController(true);
    auto state = TRFlightSingleton::shareInstance();
    if (auto shown = legDate()) index_ += pf::Calendar::current().calendarDaysBetween(*shown, date);
    setLegDate(date);
    if (!returnLeg_ && isRoundTrip_ && state->returnDate() && *state->returnDate() < date) {
        state->setReturnDate(pf::Calendar::current().addDays(date, 3));
    }
    requestThreeDays();
    sendSearchFlightListRequest();
}

// ---- Scrolling

void FlightListBaseController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    if (shown_.empty()) return;
    const double h = height_ > 0 ? height_ : NewTicketFlightListHeardView::rowHeight();
    const double y = scrollView.contentOffset().y;
    pf::EdgeInsets insets = scrollView.contentInset();
    if (y >= 0 && y <= h) insets.top = -y;
    else if (y > h) insets.top = -h;
    else return;
    scrollView.setContentInset(insets);
}

void FlightListBaseController::scrollViewDidEndDragging(pf::ScrollView& scrollView, bool) {
    const double y = scrollView.contentOffset().y;
    if (y == -64) {
        toolBar_->setFrame({0, orginToolY_, toolBar_->frame().width(), kBarHeight});
        return;
    }
    slideToolBar(y - orginContentY_ >= 0);
}

// Slides the bottom bar out of sight (scrolling down the list) or back to its place, unless it is
// already there.
void FlightListBaseController::slideToolBar(bool hide) {
    auto bar = toolBar_;
    const double to = hide ? toolY_ : orginToolY_;
    if (bar->frame().y() == to) return;
    pf::animate(0.3, [bar, to] { bar->setFrame({0, to, bar->frame().width(), kBarHeight}); });
}

void FlightListBaseController::scrollViewDidEndDecelerating(pf::ScrollView& scrollView) {
    const double y = scrollView.contentOffset().y;
    const double difference = y - orginContentY_;
    orginContentY_ = y;
    auto bar = toolBar_;
    if (y == 0) {
        bar->setFrame({0, orginToolY_, bar->frame().width(), kBarHeight});
        return;
    }
    slideToolBar(difference >= 0);
}
