#include "flight/search/TRFlightSearchViewController.h"

#include "base/RootRoutes.h"
#include "base/Router.h"
#include "core/AppSettings.h"
#include "base/Routes.h"
#include "core/PCMNWE+Adverts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "flight/list/NewTicketFlightListController.h"
#include "flight/search/AirPortApbeanlistModel.h"
#include "flight/search/FlightRecommendModel.h"
#include "flight/search/FlightSubtractingModel.h"
#include "flight/search/GlobalUtils+FlightSearch.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/EScrollerView.h"

namespace {

const pf::Color kSearchFormRed = pf::Color::rgb255(240, 60, 70);
const pf::Color kSearchFormGrey = pf::Color::rgb255(239, 239, 244);

constexpr const char* kHistoryRouteKeys[] = {"deparCityCode", "arriveCityCode", "returnAirPortName",
                                             "departAirPortName", "departCity", "arriveCity"};

std::string* routeField(TRFlightSingleton& state, const std::string& key) {
    if (key == "deparCityCode") return &state.deparCityCode;
    if (key == "arriveCityCode") return &state.arriveCityCode;
    if (key == "returnAirPortName") return &state.returnAirPortName;
    if (key == "departAirPortName") return &state.departAirPortName;
    if (key == "departCity") return &state.departCity;
    if (key == "arriveCity") return &state.arriveCity;
    return nullptr;
}

}  // namespace

void TRFlightSearchViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    pf::Analytics::shared().event("discover_flight");
    const int step = DisplayHelpers::fontStepForScreen();
    view()->backgroundColor = pf::Color::white();
    setTitle(kTitle);

    auto state = TRFlightSingleton::shareInstance();
    if (state->departAirPortName.empty()) {
        if (auto located = GlobalUtils::airportLocationFromArchive()) {
            state->deparCityCode = located->airportCode;
            state->departCity = located->cityName;
            state->departAirPortName = located->airportName;
            state->departCityPinYinQ = located->pinYinQ;
            state->departCountryType = located->countryType;
        }
    }
    const pf::Value saved = pf::UserDefaults::standard().objectForKey(kHistoryCityKey);
    if (saved.isDict()) {
        for (const char* key : kHistoryRouteKeys) *routeField(*state, key) = saved[key].toString();
    }

    scrollView_ = std::make_shared<pf::ScrollView>(view()->bounds());
    scrollView_->backgroundColor = kSearchFormGrey;
    view()->addSubview(scrollView_);
    headerImage_ = std::make_shared<pf::ImageView>();
    headerImage_->setImage(pf::Image::named(kDefaultBanner));
    scrollView_->addSubview(headerImage_);

    tripBar_ = std::make_shared<pf::View>();
    tripBar_->backgroundColor = pf::Color::white();
    scrollView_->addSubview(tripBar_);
    auto tripButton = [&](const char* title, long tag) {
        auto button = pf::Button::create();
        button->tag = tag;
        button->setTitle(title, pf::ControlState::Normal);
        button->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
        button->setTitleColor(kSearchFormRed, pf::ControlState::Selected);
        button->titleLabel()->setFont(pf::Font::system(18 + step));
        button->addTarget(self, &TRFlightSearchViewController::oneWayOrRoundTripBtnClicked,
                          pf::ControlEvents::TouchUpInside);
        tripBar_->addSubview(button);
        return button;
    };
    oneWayButton_ = tripButton(kOneWayTitle, kOneWayTag);
    roundTripButton_ = tripButton(kRoundTripTitle, kRoundTripTag);
    oneWayLine_ = std::make_shared<pf::View>();
    oneWayLine_->backgroundColor = kSearchFormRed;
    roundTripLine_ = std::make_shared<pf::View>();
    roundTripLine_->backgroundColor = kSearchFormRed;
    tripBar_->addSubview(oneWayLine_);
    tripBar_->addSubview(roundTripLine_);

    tableView_ = std::make_shared<pf::TableView>(pf::Rect{}, pf::TableViewStyle::Plain);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->scrollEnabled = false;
    tableView_->backgroundColor = pf::Color::white();
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    scrollView_->addSubview(tableView_);
    bottomImage_ = std::make_shared<pf::ImageView>();
    bottomImage_->setImage(pf::Image::named(kBottomImage));
    scrollView_->addSubview(bottomImage_);

    oneWayOrRoundTripBtnClicked(*oneWayButton_);
    addSearchBtn();
    checkOrderSubtracting();
    requestRecommend();
    updateSrollviewWithTableview();
}

void TRFlightSearchViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(kSelectedCabinKey, kAnyCabin);
    tableView_->reloadData();
}

// ---- Layout

void TRFlightSearchViewController::addSearchBtn() {
    const double w = DisplayHelpers::screenWidth();
    auto footer = std::make_shared<pf::View>(pf::Rect{0, 0, w, DisplayHelpers::widthScale(60)});
    footer->backgroundColor = pf::Color::clear();
    auto search = pf::Button::create();
    search->setFrame({15, DisplayHelpers::widthScale(10), w - 30, DisplayHelpers::widthScale(40)});
    search->setBackgroundImage(pf::Image::named(kSearchButtonImage), pf::ControlState::Normal);
    search->setBackgroundImage(pf::Image::named(kSearchButtonImage), pf::ControlState::Highlighted);
    search->setTitle(kSearchTitle, pf::ControlState::Normal);
    search->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    search->addTarget(sharedSelf(this), &TRFlightSearchViewController::searchFlightTicket,
                      pf::ControlEvents::TouchUpInside);
    footer->addSubview(search);
    tableView_->setTableFooterView(footer);
}

void TRFlightSearchViewController::updateSrollviewWithTableview() {
    const double w = DisplayHelpers::screenWidth();
    const double headerH = DisplayHelpers::widthScale(140);
    const double tripH = DisplayHelpers::widthScale(45);
    const double rowH = NewSearchTableCell::rowHeight();
    const double tableH = 2 * rowH + DisplayHelpers::widthScale(120);
    scrollView_->setFrame(view()->bounds());
    headerImage_->setFrame({0, 0, w, headerH});
    tripBar_->setFrame({0, headerH, w, tripH});
    oneWayButton_->setFrame({0, 0, w / 2, tripH});
    roundTripButton_->setFrame({w / 2, 0, w / 2, tripH});
    oneWayLine_->setFrame({0, tripH - 2, w / 2, 2});
    roundTripLine_->setFrame({w / 2, tripH - 2, w / 2, 2});
    const double tableY = headerH + tripH + 21;
    tableView_->setFrame({0, tableY, w, tableH});
    const double bottomH = DisplayHelpers::widthScale(60);
    bottomImage_->setFrame({0, tableY + tableH - bottomH, w, bottomH});
    scrollView_->setContentSize({w, headerH + 21 + tripH + tableH});

    if (carousel_) carousel_->removeFromSuperview();
    carousel_.reset();
    headerImage_->hidden = !imgArray_.empty();
    if (!imgArray_.empty()) {
        carousel_ = EScrollerView::create(headerImage_->frame(), imgArray_);
        scrollView_->addSubview(carousel_);
    }
}

// ---- Trip and rows

void TRFlightSearchViewController::oneWayOrRoundTripBtnClicked(pf::Button& button) {
    if (selectedTripButton_) selectedTripButton_->setSelected(false);
    button.setSelected(true);
    selectedTripButton_ = std::static_pointer_cast<pf::Button>(button.shared_from_this());
    auto state = TRFlightSingleton::shareInstance();
    if (state->departDate()) state->setReturnDate(pf::Calendar::current().addDays(*state->departDate(), 3));
    isRoundTrip_ = button.tag != kOneWayTag;
    oneWayLine_->hidden = isRoundTrip_;
    roundTripLine_->hidden = !isRoundTrip_;
    tableView_->reloadData();
    if (scrollView_->contentSize().width > 0) updateSrollviewWithTableview();
}

long TRFlightSearchViewController::numberOfRowsInSection(pf::TableView&, long) { return 2; }

double TRFlightSearchViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return NewSearchTableCell::rowHeight();
}

std::shared_ptr<pf::TableViewCell> TRFlightSearchViewController::cellForRowAtIndexPath(pf::TableView& table,
                                                                                      const pf::IndexPath& indexPath) {
    auto state = TRFlightSingleton::shareInstance();
    if (indexPath.row == 0) {
        auto cell = NewSearchTableCell::newSearchTableCellWithTableView(table);
        cell->delegate = std::static_pointer_cast<NewSearchTableCellDelegate>(sharedSelf(this));
        cell->orginCity->setText(state->departCity);
        cell->arriveCity->setText(state->arriveCity);
        cell->setNeedsLayout();
        return cell;
    }
    auto cell = NewSearchTableDayCell::newSearchTalbeDayCellWithTabel(table);
    cell->delegate = std::static_pointer_cast<NewSearchTableDayCellDelegate>(sharedSelf(this));
    cell->setRoundTrip(isRoundTrip_);
    return cell;
}

void TRFlightSearchViewController::openPicker(bool departure) {
    pf::Analytics::shared().event(departure ? "discover_flight_leavecity" : "discover_flight_arrivecity");
    auto state = TRFlightSingleton::shareInstance();
    auto picker = std::make_shared<CityListTableViewController>();
    picker->currentCity = departure ? state->departCity : state->arriveCity;
    picker->delegate = std::static_pointer_cast<CityListTableViewConDelegate>(sharedSelf(this));
    picker->isDepart = departure;
    picker->isInland = true;
    if (auto nav = navigationController()) {
        nav->setNavigationBarHidden(true);
        nav->pushViewController(picker, true);
    }
}

void TRFlightSearchViewController::newSearchTableCellOrginBtnOrginCity(NewSearchTableCell&, pf::Button&,
                                                                       const std::string&) {
    openPicker(true);
}

void TRFlightSearchViewController::newSearchTableCellArriveBtnArriveCityStr(NewSearchTableCell&, pf::Button&,
                                                                            const std::string&) {
    openPicker(false);
}

void TRFlightSearchViewController::newSearchTableCellExchangeClick(NewSearchTableCell&) {
    TRFlightSingleton::shareInstance()->exchangeDepartCityWithArriveCityInfo();
    tableView_->reloadData();
}

void TRFlightSearchViewController::cityListViewControllerRefreshDataWithSelectedAirPortModel(
    const std::shared_ptr<AirPortApbeanlistModel>& model, bool isDepart) {
    if (!model) return;
    auto state = TRFlightSingleton::shareInstance();
    if (isDepart) {
        state->deparCityCode = model->airportCode;
        state->departCity = model->cityName;
        state->departCountryType = model->countryType;
        state->departCityPinYinQ = model->pinYinQ;
        state->departAirPortName = model->airportName;
    } else {
        state->arriveCityCode = model->airportCode;
        state->arriveCity = model->cityName;
        state->arriveCountryType = model->countryType;
        state->arriveCityPinYinQ = model->pinYinQ;
        state->returnAirPortName = model->airportName;
    }
    tableView_->reloadData();
}

// ---- Dates

void TRFlightSearchViewController::newSearchTableDayCellLeftDateClick(NewSearchTableDayCell&, pf::Button&) {
    auto state = TRFlightSingleton::shareInstance();
    auto calendar = CalendarController::shareInstance();
    calendar->isFromOther = false;
    calendar->isRoundTrip = isRoundTrip_;
    if (state->departDate()) calendar->departDate = state->departDate();
    calendar->isFromSearchFlightVc = true;
    calendar->returnDate = isRoundTrip_ ? state->returnDate() : std::nullopt;
    calendar->delegate = std::static_pointer_cast<CalendarControllerDelegate>(sharedSelf(this));
    calendar->buttonType = 0;
    if (auto nav = navigationController()) nav->pushViewController(calendar, true);
}

void TRFlightSearchViewController::newSearchTableDayCellRetrunDateClick(NewSearchTableDayCell&, pf::Button&) {
    auto state = TRFlightSingleton::shareInstance();
    auto calendar = CalendarController::shareInstance();
    calendar->isRoundTrip = true;
    calendar->isFromOther = false;
    calendar->departDate = state->departDate();
    calendar->returnDate = state->returnDate();
    calendar->delegate = std::static_pointer_cast<CalendarControllerDelegate>(sharedSelf(this));
    calendar->buttonType = 1;
    calendar->isFromSearchFlightVc = true;
    if (auto nav = navigationController()) nav->pushViewController(calendar, true);
}

void TRFlightSearchViewController::calendarOnewayDateSelected(CalendarController&, double date) {
    auto state = TRFlightSingleton::shareInstance();
    state->setDepartDate(date);
    state->setReturnDate(pf::Calendar::current().addDays(date, 3));
    tableView_->reloadData();
    if (auto nav = navigationController()) nav->popViewController(true);
}

void TRFlightSearchViewController::calendarDepartDateReturnDate(CalendarController&, double departDate,
                                                                double returnDate) {
    auto state = TRFlightSingleton::shareInstance();
    state->setDepartDate(departDate);
    state->setReturnDate(returnDate);
    tableView_->reloadData();
    std::weak_ptr<TRFlightSearchViewController> weak = weakSelf(this);
    pf::dispatchAfter(kCalendarAnswerPop, [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto nav = self->navigationController()) nav->popViewController(true);
    });
}

// ---- Search

void TRFlightSearchViewController::showAlertViewWithMessage(const std::string& message) {
    showAlertViewWithTitle("提示", message, std::vector<std::string>{}, "确定", nullptr);
}

bool TRFlightSearchViewController::checkValue() {
    auto state = TRFlightSingleton::shareInstance();
    if (state->deparCityCode.empty()) {
        showAlertViewWithMessage(kNoDeparture);
        return false;
    }
    if (state->arriveCityCode.empty()) {
        showAlertViewWithMessage(kNoArrival);
        return false;
    }
    if (state->deparCityCode == state->arriveCityCode) {
        showAlertViewWithMessage(kSameCity);
        return false;
    }
    return true;
}

void TRFlightSearchViewController::searchFlightTicket() {
    pf::Analytics::shared().event("discover_flight_search");
    if (!checkValue()) return;
    if (!TRFlightSingleton::isInland()) {
        showAlertViewWithTitle("提示", kInternational, std::vector<std::string>{}, "我知道了", nullptr);
        return;
    }
    pf::Analytics::shared().event(isRoundTrip_ ? "flight_list_back" : "flight_list");
    auto list = std::make_shared<NewTicketFlightListController>();
    list->navigationItem()->setBackBarButtonItem(pf::BarButtonItem::withImage(pf::Image::named(kBackImage)));
    list->setIsRoundTrip(isRoundTrip_);
    auto state = TRFlightSingleton::shareInstance();
    pf::Value route = pf::Value::makeDict();
    for (const char* key : kHistoryRouteKeys) route.set(key, *routeField(*state, key));
    auto& defaults = pf::UserDefaults::standard();
    defaults.setObject(kHistoryCityKey, route);
    defaults.synchronize();
    if (auto nav = navigationController()) nav->pushViewController(list, true);
}

void TRFlightSearchViewController::backHomePage() {
    Router::perform(Routes::kReturnToContainer, {.state = RootMenu::kHome}, sharedSelf(this));
}

// ---- Requests

void TRFlightSearchViewController::checkOrderSubtracting() {
    requests().add(PCMNWE::checkOrderSubtracting(GlobalUtils::getMemberId(), [](const ServiceReply& reply) {
        auto state = TRFlightSingleton::shareInstance();
        if (reply.failed()) {
            state->isSubtracting = false;
            state->subAmount = "";
            return;
        }
        auto answer = FlightSubtractingModel::fromDictionary(reply.body);
        if (!answer || answer->code != "1000") return;
        state->isSubtracting = answer->isSubtracting != "N";
        state->subAmount = state->isSubtracting ? answer->subAmount : std::string();
    }));
}

void TRFlightSearchViewController::requestRecommend() {
    imgArray_.clear();
    std::weak_ptr<TRFlightSearchViewController> weak = weakSelf(this);
    requests().add(PCMNWE::recommendListWithFortype("1", [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        if (auto recommended = reply.record<FlightRecommendModel>()) {
            for (auto& pic : recommended->pictures()) self->imgArray_.push_back(pic);
        }
        self->updateSrollviewWithTableview();
    }));
}
