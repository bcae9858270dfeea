#include "hotel/HotelResultViewController.h"

#include <cstdio>

#include "base/BaseNavigationController.h"
#include "base/Router.h"
#include "base/screens/HotelScreens.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/AppSettings.h"
#include "core/SharedSelf.h"
#include "hotel/HotelHelpers.h"
#include "hotel/HotelListResultModel.h"
#include "hotel/HotelMainNoDataView.h"
#include "hotel/HotelMapViewController.h"
#include "core/HotelModel.h"
#include "hotel/HotelNameModel.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/PCMNWE+Hotel.h"
#include "widgets/HotelResultTableViewCell.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/QRVRefresh.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr const char* kTipCellIdentifier = "tipCellIdentifier";
constexpr double kSuggestionRowHeight = 44;

int listFontStep() { return DisplayHelpers::fontStepForScreen(); }
pf::Size listScreen() { return pf::Screen::main().bounds().size; }

// The date of a stay as the navigation bar shows it.
std::string monthDay(double date) { return pf::DateFormatter::format(date, "MM-dd"); }

// "%.6f" of a degree.
std::string sixDecimals(double degrees) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", degrees);
    return text;
}

}  // namespace

HotelResultViewController::HotelResultViewController()
    : dictionary_(std::make_shared<pf::Value>(pf::Value::makeDict())),
      diction_(std::make_shared<pf::Value>(pf::Value::makeDict())) {
    edgesForExtendedLayout = pf::RectEdge::None;
    automaticallyAdjustsScrollViewInsets = false;
}

HotelResultViewController::~HotelResultViewController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void HotelResultViewController::setDictionary(std::shared_ptr<pf::Value> dictionary) {
    dictionary_ = dictionary ? std::move(dictionary) : std::make_shared<pf::Value>(pf::Value::makeDict());
}

void HotelResultViewController::setDiction(std::shared_ptr<pf::Value> diction) {
    diction_ = diction ? std::move(diction) : std::make_shared<pf::Value>(pf::Value::makeDict());
}


// ---- Opening ----

void HotelResultViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    Router::markReturnPoint(*this, Routes::kReturnHotelResults);
    if (!queryModel_) queryModel_ = HotelQueryModel::create();
    pf::Analytics::shared().event(kAnalyticsEvent);
    if (!employeeWelfare_) requestHotelNames();
    buildNavigationBar();
    hotelList_.clear();
    tips_.clear();
    filterBar_ = std::make_shared<HotelFilterBar>(queryModel_, diction_, dictionary_, HotelFilterBar::Style{},
                                                  std::static_pointer_cast<HotelFilterBarDelegate>(sharedSelf(this)));
    buildTables();
    if (!employeeWelfare_) buildBottomBar();

    if (employeeWelfare_) {
        requestWelfareList(std::nullopt);
    } else {
        requestHotelListWithPage(1);
        pf::PlaceSearch::shared().setApiKey(AppSettings::shared().placeSearchKey());
        search_ = pf::PlaceSearchSession::create();
        search_->delegate = std::static_pointer_cast<pf::PlaceSearchDelegate>(sharedSelf(this));
        pf::NotificationCenter::defaultCenter().addObserver(sharedSelf(this), kAreaNotification,
                                                            &HotelResultViewController::areaChosen);
    }
    view()->backgroundColor = pf::Color::white();
}

void HotelResultViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    setNavigationBarBackground("navBgRed");
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    if (!employeeWelfare_) {
        filterBar_->restoreLabels();
        myTableViewReloadData(tableView_);
    }
}

void HotelResultViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    setNavigationBarBackground("navBg");
}

void HotelResultViewController::setNavigationBarBackground(const char* image) {
    if (auto nav = navigationController()) nav->navigationBar()->setBackgroundImage(pf::Image::named(image));
}

std::string HotelResultViewController::dateLabelText() const {
    return "住 " + monthDay(queryModel_->enterTime) + "\n离 " + monthDay(queryModel_->quitTime);
}

void HotelResultViewController::buildNavigationBar() {
    auto self = sharedSelf(this);
    const int k = listFontStep();
    const double w = listScreen().width;

    auto back = pf::Button::create();
    auto backImage = pf::Image::named("leftNavArrow");
    back->setImage(backImage, pf::ControlState::Normal);
    back->setFrame(pf::Rect(0, 0, backImage ? backImage->size().width : 20, backImage ? backImage->size().height : 20));
    back->accessibilityIdentifier = "leftNavArrow";
    back->addTarget(self, &HotelResultViewController::backHome, pf::ControlEvents::TouchUpInside);
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(back));
    if (!employeeWelfare_) {
        auto map = pf::Button::create();
        map->setImage(pf::Image::named("hotelListLocation"), pf::ControlState::Normal);
        map->sizeToFit();
        map->accessibilityIdentifier = "hotelListLocation";
        map->addTarget(self, &HotelResultViewController::openMap, pf::ControlEvents::TouchUpInside);
        navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(map));
    } else {
        navigationItem()->setRightBarButtonItem(nullptr);
    }
    setNavigationBarBackground("navBgRed");

    const double boxWidth = w - 120;
    auto titleView = std::make_shared<pf::View>(pf::Rect(0, 0, boxWidth, 32));
    titleView->backgroundColor = pf::Color::clear();
    auto box = std::make_shared<pf::View>(pf::Rect(0, 0, boxWidth, 32));
    box->backgroundColor = pf::Color::white();
    box->layer().cornerRadius = 5;
    box->clipsToBounds = true;
    titleView->addSubview(box);

    // The stay dates.
    const pf::Size sample = pf::TextMetrics::current().measure("住 88-88", pf::Font::system(10 + k));
    auto time = std::make_shared<pf::Label>(pf::Rect(10, (32 - 2 * sample.height) / 2, sample.width, 2 * sample.height));
    time->numberOfLines = 2;
    time->setFont(pf::Font::system(8 + k));
    time->setTextColor(pf::Color::rgb255(82, 82, 82));
    time->setText(dateLabelText());
    time->userInteractionEnabled = false;
    auto arrow = std::make_shared<pf::ImageView>(pf::Image::named("arrDown"));
    const pf::Size arrowSize = arrow->image() ? arrow->image()->size() : pf::Size{8, 5};
    arrow->setFrame(pf::Rect(time->frame().maxX(), (32 - arrowSize.height) / 2, arrowSize.width, arrowSize.height));
    arrow->userInteractionEnabled = false;
    auto dates = std::make_shared<pf::Button>(pf::Rect(0, 0, arrow->frame().maxX() + 5, 32));
    dates->accessibilityIdentifier = "hotelStayDates";
    dates->addTarget(self, &HotelResultViewController::openCalendar, pf::ControlEvents::TouchUpInside);
    dates->addSubview(time);
    dates->addSubview(arrow);
    box->addSubview(dates);
    timeLabel_ = time;

    auto separator = std::make_shared<pf::View>(pf::Rect(dates->frame().maxX(), 10, 1, 12));
    separator->backgroundColor = pf::Color::rgb255(217, 217, 217);
    box->addSubview(separator);

    const double fieldX = separator->frame().maxX() + 10;
    auto field = std::make_shared<pf::TextField>(pf::Rect(fieldX, 1, boxWidth - fieldX, 30));
    field->setPlaceholder(kKeywordPlaceholder);
    field->setText((*diction_)["hqc.keyword"].toString());
    field->setFont(pf::Font::system(14 + k));
    field->textAlignment = pf::TextAlignment::Left;
    field->returnKeyType = pf::ReturnKeyType::Search;
    field->clearButtonMode = pf::TextFieldViewMode::Always;
    field->tintColor = pf::Color::blue();
    field->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(self));
    resultToolbar_ = std::make_shared<pf::View>(pf::Rect(0, 0, w, 44));
    auto done = std::make_shared<pf::Button>(pf::Rect(w - 60, 0, 60, 44));
    done->setTitle(kDoneTitle, pf::ControlState::Normal);
    done->setTitleColor(pf::Color::systemBlue(), pf::ControlState::Normal);
    std::weak_ptr<pf::TextField> weakField = field;
    done->addAction(
        [weakField](pf::Control&) {
            if (auto f = weakField.lock()) f->resignFirstResponder();
        },
        pf::ControlEvents::TouchUpInside);
    resultToolbar_->addSubview(done);
    field->inputAccessoryView = resultToolbar_;
    box->addSubview(field);
    myTextField_ = field;
    pf::NotificationCenter::defaultCenter().addObserver(
        this, pf::TextField::kTextDidChangeNotification,
        [weak = weakSelf(this)](const pf::Notification& n) {
            if (auto s = weak.lock()) s->keywordChanged(n);
        },
        field.get());
    navigationItem()->setTitleView(titleView);
}

void HotelResultViewController::buildTables() {
    auto self = sharedSelf(this);
    const pf::Size screen = listScreen();
    const pf::Rect frame(0, 0, screen.width, screen.height - 64);
    tableView_ = std::make_shared<pf::TableView>(frame);
    tableView_->tag = kListTag;
    tableView_->accessibilityIdentifier = kListId;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->rowHeight = HotelResultTableViewCell::kHeight;
    tableView_->registerClass<HotelResultTableViewCell>(HotelResultTableViewCell::kReuseIdentifier);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);

    searchTableView_ = std::make_shared<pf::TableView>(frame);
    searchTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    searchTableView_->rowHeight = kSuggestionRowHeight;
    searchTableView_->hidden = true;
    searchTableView_->accessibilityIdentifier = kSuggestionsId;
    searchTableView_->setDataSource(self);
    searchTableView_->setDelegate(self);
    view()->addSubview(searchTableView_);

    noDataView_ = std::make_shared<HotelMainNoDataView>(frame);
    noDataView_->setImage(pf::Image::named(kEmptyImage));
    noDataView_->setFontSize(13);
    noDataView_->setPromptString(kEmptyPrompt);
    noDataView_->hidden = true;
    view()->addSubview(noDataView_);

    if (employeeWelfare_) return;
    std::weak_ptr<HotelResultViewController> weak = self;
    paged_ = PagedList::attach(tableView_, view(), {
        .fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
            auto s = weak.lock();
            if (!s) return nullptr;
            return PCMNWE::hotelListPage(s->pageQuery(page), ZqvNetAPIClient::mapping<ListPage>(&listPageOf),
                                         std::move(done));
        },
        .takePage = [weak](long page, const ServiceReply& reply) {
            auto s = weak.lock();
            return s ? s->takePage(page, reply) : false;
        },
        .rowCount = [weak] {
            auto s = weak.lock();
            return s ? s->hotelList_.size() : size_t(0);
        },
        .reload = [weak] {
            if (auto s = weak.lock()) s->tableView_->reloadData();
        },
        .onRefusal = [weak](const ServiceReply& reply) {
            if (auto s = weak.lock()) s->pageNotTaken(reply);
        },
        .firstPage = 1,
        .blankPageKind = kBlankPageKind,
        .pullToRefresh = false,
        .showsFooter = [weak] {
            auto s = weak.lock();
            return s && s->showsFooter();
        },
        .blankPages = false,
    });
}

// ---- The list request ----

PCMNWE::HotelListPage HotelResultViewController::pageQuery(long page) const {
    PCMNWE::HotelListPage query;
    query.city = queryModel_->cityCode;
    query.cityId = queryModel_->cityId;
    // The default area around the search's centre, until the first confirmed picker choice.
    if (filterBar_->noLimit()) {
        query.areaLatitude = queryModel_->latitude;
        query.areaLongitude = queryModel_->longitude;
    }
    query.startDate = HotelHelpers::dayText(queryModel_->enterTime);
    query.endDate = HotelHelpers::dayText(queryModel_->quitTime);
    query.page = page;
    query.filters = *diction_;
    return query;
}

void HotelResultViewController::requestHotelListWithPage(long page) {
    if (!paged_) return;
    if (page <= 1) {
        paged_->loadFirstPage();
    } else {
        paged_->loadMore();
    }
}

void HotelResultViewController::takeTotals(const ServiceReply& reply) {
    auto result = HotelListResultModel::fromReply(reply);
    hotelsTotal_ = long(result->cityCount);
    hotelsTotalCount_ = long(result->totalCount);
}

HotelResultViewController::ListPage HotelResultViewController::listPageOf(ReplyData& data) {
    ListPage page;
    page.hotels.reserve(data.listSize());
    data.forEachElement([&page](pf::Value&& element) {
        ++page.elements;
        auto hotel = HotelModel::fromListElement(std::move(element));
        if (hotel && hotel->hasPositivePrice()) page.hotels.push_back(std::move(hotel));
    });
    return page;
}

bool HotelResultViewController::takePage(long page, const ServiceReply& reply) {
    takeTotals(reply);
    // The list shows; PagedList reloads it once the page is in.
    tableView_->hidden = false;
    searchTableView_->hidden = true;
    if (page == 1) {
        hotelList_.clear();
        receivedSinceFirstPage_ = 0;
    }
    // Every accepted page is mapped (its list taken over by the records).
    static const ListPage kNoPage;
    const ListPage* mapped = reply.mappedAs<ListPage>();
    if (!mapped) mapped = &kNoPage;
    receivedSinceFirstPage_ += long(mapped->elements);
    const long skipped = long(mapped->elements - mapped->hotels.size());
    hotelList_.insert(hotelList_.end(), mapped->hotels.begin(), mapped->hotels.end());
    // A failure page left by an earlier request goes once a page has come.
    ViewLoading::configBlankPage(view(), kBlankPageKind, true, false, {});
    showEmptyViewIfNeeded();
    if (page == 1) {
        tableView_->setContentOffset(tableView_->minimumContentOffset());
        showCountTip(hotelsTotalCount_ - skipped);
    }
    return mapped->elements > 9;
}

bool HotelResultViewController::showsFooter() const {
    return !hotelList_.empty() && receivedSinceFirstPage_ >= 10;
}

void HotelResultViewController::pageNotTaken(const ServiceReply& reply) {
    const long page = paged_ ? paged_->requestedPage() : 1;
    auto footer = QRVRefresh::qrvRefreshFooter(*tableView_);
    if (reply.failed()) {
        ViewLoading::endLoading(view());
        if (footer) footer->setHidden(true);
        std::weak_ptr<HotelResultViewController> weak = sharedSelf(this);
        ViewLoading::configBlankPage(view(), kBlankPageKind, false, true, [weak, page] {
            if (auto s = weak.lock()) s->requestHotelListWithPage(page);
        });
        return;
    }
    takeTotals(reply);
    myTableViewReloadData(tableView_);
    if (page != 1) return;  // a later page adds nothing; the footer lets the member try again
    hotelList_.clear();
    receivedSinceFirstPage_ = 0;
    tableView_->reloadData();
    if (footer) footer->setHidden(true);
    showEmptyViewIfNeeded();
    tableView_->setContentOffset(tableView_->minimumContentOffset());
    showCountTip(hotelsTotalCount_);
}

void HotelResultViewController::showEmptyViewIfNeeded() { noDataView_->hidden = !hotelList_.empty(); }

void HotelResultViewController::showCountTip(long count) {
    const pf::Size screen = view()->bounds().size;
    auto tip = std::make_shared<pf::Label>(pf::Rect((screen.width - 118) / 2, screen.height - 70 - 30, 118, 30));
    tip->backgroundColor = pf::Color::rgb255(85, 85, 85, 0.8);
    tip->setTextColor(pf::Color::white());
    tip->setFont(pf::Font::boldSystem(12 + listFontStep()));
    tip->setTextAlignment(pf::TextAlignment::Center);
    tip->layer().cornerRadius = 10;
    tip->clipsToBounds = true;
    char text[64];
    std::snprintf(text, sizeof text, kCountTip, count);
    tip->setText(text);
    view()->addSubview(tip);
    pf::dispatchAfter(kCountTipSeconds, [tip] { tip->removeFromSuperview(); });
}

void HotelResultViewController::myTableViewReloadData(const std::shared_ptr<pf::TableView>& table) {
    if (!table) return;
    const bool list = table->tag == kListTag;
    tableView_->hidden = !list;
    searchTableView_->hidden = list;
    table->reloadData();
}

// ---- Employee welfare ----

void HotelResultViewController::requestWelfareList(const std::optional<std::string>& nameFilter) {
    // A newer request replaces the one in flight: the older reply never lands.
    if (welfareRequest_) welfareRequest_->cancel();
    ViewLoading::beginLoading(view());
    std::weak_ptr<HotelResultViewController> weak = sharedSelf(this);
    welfareRequest_ = requests().add(PCMNWE::hotelWelfareList(
        HotelHelpers::dayText(queryModel_->enterTime), HotelHelpers::dayText(queryModel_->quitTime),
        [weak, nameFilter](const ServiceReply& reply) {
            if (auto s = weak.lock()) s->welfareArrived(reply, nameFilter);
        }));
}

void HotelResultViewController::welfareArrived(const ServiceReply& reply, const std::optional<std::string>& nameFilter) {
    welfareRequest_.reset();
    if (reply.failed()) {
        ViewLoading::endLoading(view());
        return;
    }
    takeTotals(reply);
    myTableViewReloadData(tableView_);
    hotelList_.clear();
    if (reply.accepted()) {
        for (const auto& element : reply.data.arr()) {
            auto hotel = HotelModel::fromListElement(element);
            if (!hotel) continue;
            hotel->employeeWelfareHotel = true;
            if (!hotel->hasPositivePrice()) continue;
            if (nameFilter && !pf::contains(hotel->name, *nameFilter)) continue;
            hotelList_.push_back(hotel);
        }
    }
    tableView_->reloadData();
    showEmptyViewIfNeeded();
    ViewLoading::endLoading(view());
}

// ---- Rows ----

long HotelResultViewController::numberOfRowsInSection(pf::TableView& table, long) {
    return table.tag == kListTag ? long(hotelList_.size()) : long(tips_.size());
}

double HotelResultViewController::heightForRowAtIndexPath(pf::TableView& table, const pf::IndexPath&) {
    return table.tag == kListTag ? HotelResultTableViewCell::kHeight : kSuggestionRowHeight;
}

std::shared_ptr<pf::TableViewCell> HotelResultViewController::cellForRowAtIndexPath(pf::TableView& table,
                                                                                   const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    if (table.tag == kListTag) {
        auto cell = std::static_pointer_cast<HotelResultTableViewCell>(
            table.dequeueReusableCell(HotelResultTableViewCell::kReuseIdentifier, indexPath));
        if (row < hotelList_.size()) cell->setCellData(hotelList_[row]);
        return cell;
    }
    auto cell = table.dequeueReusableCell(kTipCellIdentifier);
    const double w = listScreen().width;
    if (!cell) {
        cell = std::make_shared<BaseTableViewCell>(pf::TableViewCellStyle::Subtitle, kTipCellIdentifier);
        auto kind = std::make_shared<pf::Label>(pf::Rect(w - 80, 7, 60, 30));
        kind->tag = 1;
        kind->setTextAlignment(pf::TextAlignment::Right);
        kind->setFont(pf::Font::system(10 + listFontStep()));
        kind->setTextColor(pf::Color::rgb255(128, 128, 128));
        cell->contentView()->addSubview(kind);
        auto line = std::make_shared<pf::View>(pf::Rect(0, 43, w, 1));
        line->backgroundColor = pf::Color::rgb255(217, 217, 217);
        cell->contentView()->addSubview(line);
    }
    auto kind = std::dynamic_pointer_cast<pf::Label>(cell->contentView()->viewWithTag(1));
    if (row < tips_.size()) {
        const Tip& tip = tips_[row];
        cell->textLabel()->setText(tip.isHotel() ? tip.hotel->NAME : tip.place.name);
        cell->detailTextLabel()->setText(tip.isHotel() ? "" : tip.place.district);
        if (kind) kind->setText(tip.isHotel() ? kHotelTipLabel : kPlaceTipLabel);
    }
    return cell;
}

void HotelResultViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    view()->endEditing(true);
    const size_t row = size_t(indexPath.row);
    if (table.tag != kListTag) {
        if (row < tips_.size()) suggestionTapped(tips_[row]);
        return;
    }
    if (row >= hotelList_.size()) return;
    auto hotel = hotelList_[row];
    HotelModel::recordViewedHotel(hotel);
    historyArray_ = HotelModel::viewedHotels();
    Router::push(*this, Routes::kHotelDetail, HotelHelpers::detailOf(*hotel, queryModel_->enterTime, queryModel_->quitTime), true);
}

// ---- Navigation ----

void HotelResultViewController::openMap() {
    auto nav = navigationController();
    if (!nav) return;
    auto map = std::make_shared<HotelMapViewController>();
    map->setQueryModel(queryModel_);
    std::vector<std::shared_ptr<HotelModel>> copy;
    for (const auto& hotel : hotelList_) copy.push_back(hotel->mutableCopy());
    map->setHotelList(std::move(copy));
    map->setTotalCount(hotelsTotalCount_);
    if (employeeWelfare_) {
        map->setEmployeeWelfare(true);
    } else {
        map->setDiction(diction_);
        map->setDictionary(dictionary_);
    }
    // The map's hotels come back with the member; the list shows them without a request.
    std::weak_ptr<HotelResultViewController> weak = weakSelf(this);
    map->setHandBack([weak](const std::vector<std::shared_ptr<HotelModel>>& hotels) {
        if (auto s = weak.lock()) s->setHotelList(hotels);
    });
    nav->pushViewController(map, true);
}

void HotelResultViewController::backHome() {
    auto nav = navigationController();
    if (!nav) return;
    auto handBack = pickerChoiceBack_;
    std::optional<Routes::HotelPriceChoice> choice;
    if (!DisplayHelpers::isEmptyValue(*dictionary_)) choice = HotelMainPriceOrStarView::choiceOf(*dictionary_);
    if (Router::popToReturnPoint(*this, {Routes::kReturnHotelSearch})) {
        if (handBack) handBack(choice);
        return;
    }
    nav->popViewController(true);
}

void HotelResultViewController::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>&) {
    view()->endEditing(true);
    if (filterBar_ && filterBar_->pickerOpen()) filterBar_->closePicker();
}

// ---- Stay dates ----

void HotelResultViewController::openCalendar() {
    auto calendar = HotelCalendarViewController::stayCalendar(
        std::static_pointer_cast<HotelCalendarViewControllerDelegate>(sharedSelf(this)), queryModel_->enterTime,
        queryModel_->quitTime);
    presentViewController(std::make_shared<BaseNavigationController>(calendar), true);
}

void HotelResultViewController::hotelCalendarViewControllerDidSelectedInDateOutDate(HotelCalendarViewController& calendar,
                                                                                   double inDate, double outDate) {
    queryModel_->enterTime = inDate;
    queryModel_->quitTime = outDate;
    if (auto label = timeLabel_.lock()) label->setText(dateLabelText());
    calendar.dismissViewController(true);
    if (employeeWelfare_) {
        requestWelfareList(std::nullopt);
    } else {
        requestHotelListWithPage(1);
    }
}

void HotelResultViewController::hotelCalendarViewControllerDidSelectedDate(HotelCalendarViewController& calendar,
                                                                          double date) {
    if (calendar.inOrOutType == 0) {
        queryModel_->enterTime = date;
    } else {
        queryModel_->quitTime = date;
    }
    if (auto label = timeLabel_.lock()) label->setText(dateLabelText());
    calendar.dismissViewController(true);
}

// ---- Keyword field ----

bool HotelResultViewController::shouldBeginEditing(pf::TextField& field) {
    if (isClear_) {
        // The start of editing right after the clear button is refused once.
        isClear_ = false;
        field.resignFirstResponder();
        return false;
    }
    field.textAlignment = pf::TextAlignment::Left;
    return true;
}

bool HotelResultViewController::shouldEndEditing(pf::TextField& field) {
    if (field.text().empty()) field.textAlignment = pf::TextAlignment::Left;
    return true;
}

bool HotelResultViewController::shouldReturn(pf::TextField& field) {
    field.resignFirstResponder();
    const std::string text = field.text();
    if (text.empty()) return true;
    if (employeeWelfare_) {
        requestWelfareList(text);
        return true;
    }
    *diction_ = pf::Value::makeDict({{"hqc.keyword", text}, {"hqc.searchFields", kSearchFields}});
    requestHotelListWithPage(1);
    return true;
}

bool HotelResultViewController::shouldClear(pf::TextField&) {
    isClear_ = true;
    if (employeeWelfare_) {
        requestWelfareList(std::nullopt);
    } else {
        *diction_ = pf::Value::makeDict();
        requestHotelListWithPage(1);
    }
    return true;
}

void HotelResultViewController::keywordChanged(const pf::Notification&) {
    if (employeeWelfare_) return;
    auto field = myTextField_.lock();
    if (!field) return;
    const std::string text = field->text();
    searchTipsWithKey(text);
    searchStr_ = text;
}

// ---- Suggestions ----

void HotelResultViewController::requestHotelNames() {
    std::weak_ptr<HotelResultViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::hotelNames(queryModel_->cityId, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        for (auto& name : reply.records<HotelNameModel>()) {
            const std::string& text = name->NAME;
            if (pf::contains(text, "宾馆") || pf::contains(text, "酒店") || pf::contains(text, "饭店")) {
                s->tipHotels_.push_back(name);
            }
        }
    }));
}

void HotelResultViewController::searchTipsWithKey(const std::string& key) {
    if (key.empty()) {
        tips_.clear();
        myTableViewReloadData(searchTableView_);
        return;
    }
    if (isSearch_ || !search_) return;  // the running search's answer uses the newest text
    searchStr_ = key;
    isSearch_ = true;
    pf::PlaceTipQuery query;
    query.keywords = key;
    query.city = queryModel_->cityName;
    query.types = pf::components(kPlaceTypes, "|");
    search_->inputTipsSearch(query);
}

void HotelResultViewController::onInputTipsSearchDone(const pf::PlaceTipQuery&, const std::vector<pf::PlaceTip>& found) {
    tips_.clear();
    for (const auto& place : found) {
        if (place.district.empty()) continue;
        Tip tip;
        tip.place = place;
        auto bd = HotelHelpers::bd09WithFiveDecimals({place.location.latitude, place.location.longitude});
        tip.place.location = pf::Coordinate{bd.latitude, bd.longitude};
        tips_.push_back(tip);
    }
    for (const auto& name : tipHotels_) {
        // An empty text is found in no name.
        if (!searchStr_.empty() && pf::contains(name->NAME, searchStr_)) tips_.insert(tips_.begin(), Tip{name, {}});
    }
    myTableViewReloadData(searchTableView_);
    isSearch_ = false;
}

void HotelResultViewController::didFailWithError(const pf::PlaceTipQuery&, const std::string&) {
    // A failed place search ends like an answer without places, so typing searches again.
    isSearch_ = false;
}

void HotelResultViewController::suggestionTapped(const Tip& tip) {
    auto field = myTextField_.lock();
    if (tip.isHotel()) {
        if (field) field->resignFirstResponder();
        Routes::HotelDetail detail;
        if (!tip.hotel->HOTELCODE.empty()) detail.hotelCode = tip.hotel->HOTELCODE;
        if (!tip.hotel->HOTELID.empty()) detail.hotelId = tip.hotel->HOTELID;
        detail.idate = HotelHelpers::dayText(queryModel_->enterTime);
        detail.odate = HotelHelpers::dayText(queryModel_->quitTime);
        detail.city = queryModel_->cityCode;
        detail.title = tip.hotel->NAME;
        Router::push(*this, Routes::kHotelDetail, detail, true);
        return;
    }
    *diction_ = pf::Value::makeDict({{"hqc.latitude", sixDecimals(tip.place.location.latitude)},
                                     {"hqc.longitude", sixDecimals(tip.place.location.longitude)},
                                     {"hqc.radius", "2000"},
                                     {"hqc.cs", "2"}});
    if (field) {
        field->resignFirstResponder();
        field->setText(tip.place.name);
    }
    requestHotelListWithPage(1);
}
