#include "hotel/HotelMainViewController.h"

#include "base/BaseNavigationController.h"
#include "base/Router.h"
#include "core/Coordinates.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/HotelCityModel.h"
#include "core/PCMNWE+HotelCities.h"
#include "core/ServiceReply.h"
#include "core/SharedSelf.h"
#include "hotel/HotelFilterBar.h"
#include "hotel/HotelHelpers.h"
#include "core/HotelModel.h"
#include "hotel/HotelPriceStarSheet.h"
#include "hotel/HotelQueryModel.h"
#include "widgets/HotelResultTableViewCell.h"
#include "hotel/HotelResultViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"

namespace {

// The keys of the filters the result list, the map and the area filter keep.
constexpr const char* kZoneKeys[] = {"seleZoneName", "seleZoneIndex", "selectSortType", "selectSortIndex"};
constexpr const char* kPriceKeys[] = {"selectPrice", "selectPriceIndex"};

}  // namespace

HotelMainViewController::HotelMainViewController()
    : cityModels_(std::make_shared<std::vector<std::shared_ptr<HotelCityModel>>>()),
      dicotionary_(std::make_shared<pf::Value>(pf::Value::makeDict())) {}

HotelMainViewController::~HotelMainViewController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (priceOrStarView_) priceOrStarView_->close();
}

std::string HotelMainViewController::cityArchivePath() {
    return pf::FileManager::join(pf::Sandbox::documentsPath(), kCityArchive);
}

void HotelMainViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    Router::markReturnPoint(*this, Routes::kReturnHotelSearch);
    setTitle(kTitle);
    *cityModels_ = HotelCityModel::unarchiveListFromFile(cityArchivePath()).value_or(
        std::vector<std::shared_ptr<HotelCityModel>>{});
    if (cityModels_->empty()) requestAllCity();

    auto self = sharedSelf(this);
    const pf::Size screen = pf::Screen::main().bounds().size;
    historyTableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    historyTableView_->accessibilityIdentifier = kListId;
    historyTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    historyTableView_->bounces = false;
    historyTableView_->showsVerticalScrollIndicator = false;
    historyTableView_->backgroundColor = pf::Color::white();
    historyTableView_->registerClass<HotelResultTableViewCell>(HotelResultTableViewCell::kReuseIdentifier);
    queryView_ = HotelMainQueryView::create(screen.width);
    queryView_->delegate = std::static_pointer_cast<HotelMainQueryViewDelegate>(self);
    queryView_->cityModels = cityModels_;
    quaryViewHeight_ = queryView_->formHeight();
    historyTableView_->setTableHeaderView(queryView_);
    historyTableView_->setDataSource(self);
    historyTableView_->setDelegate(self);
    view()->addSubview(historyTableView_);
    originTableViewFrame_ = historyTableView_->frame();

    pf::Analytics::shared().event("hotel_home");
    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, HotelMainQueryView::kClearNotification, &HotelMainViewController::clearDictionary);
    center.addObserver(self, pf::Keyboard::kWillShowNotification, &HotelMainViewController::keyboardWillShow);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, &HotelMainViewController::keyboardWillHide);
    clearAllUserData(true);
}

void HotelMainViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    if (!DisplayHelpers::isEmptyValue(*dicotionary_)) {
        clearAllUserData(false);
        setValueWithDictionary(*dicotionary_);
    }
    loadHistoryArray();
}

void HotelMainViewController::setDicotionary(const std::optional<Routes::HotelPriceChoice>& choice) {
    *dicotionary_ = choice ? HotelMainPriceOrStarView::dictionaryOf(*choice) : pf::Value::makeDict();
}

void HotelMainViewController::requestAllCity() {
    cityModels_->clear();
    std::weak_ptr<HotelMainViewController> weak = weakSelf(this);
    requests().add(PCMNWE::hotelCities([weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || !reply.accepted()) return;
        for (auto& city : reply.records<HotelCityModel>()) self->cityModels_->push_back(std::move(city));
        if (!self->cityModels_->empty()) HotelCityModel::archiveListToFile(*self->cityModels_, cityArchivePath());
    }));
}

void HotelMainViewController::clearAllUserData(bool withPrice) {
    auto& defaults = pf::UserDefaults::standard();
    for (const char* key : kZoneKeys) defaults.removeObjectForKey(key);
    if (withPrice) {
        for (const char* key : kPriceKeys) defaults.removeObjectForKey(key);
    }
    defaults.synchronize();
}

void HotelMainViewController::clearDictionary(const pf::Notification&) { *dicotionary_ = pf::Value::makeDict(); }

std::string HotelMainViewController::setValueWithDictionary(const pf::Value& dictionary) {
    if (&dictionary != dicotionary_.get()) *dicotionary_ = dictionary;
    const auto summary = HotelMainPriceOrStarView::summaryOf(*dicotionary_);
    const std::string label = summary.label(HotelQuaryJXCell::kPlaceholder);
    std::string stored = label;
    if (!summary.narrowed()) {
        queryView_->setPriceSummary(HotelQuaryJXCell::kPlaceholder, false);
        stored = queryView_->queryModel()->latitude.empty() ? "星级价格" : "4公里以内";
    } else {
        queryView_->setPriceSummary(label, true);
    }
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(kPriceKeys[0], stored);
    defaults.synchronize();
    return stored;
}

// ---- City

void HotelMainViewController::HotelMainQueryViewWithcityName() {
    pf::Analytics::shared().event("discover_hotel_city");
    clearAllUserData(true);
    std::weak_ptr<HotelMainViewController> weak = weakSelf(this);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    Router::pushForResult(*this, Routes::kPickCity,
                          {.isDepart = true,
                           .isInland = true,
                           .isFromHotel = true,
                           .isShowMyLocation = true,
                           .currentCity = queryView_->queryModel()->cityCode},
                          [weak](const Routes::PickedCity& picked) {
                              if (auto s = weak.lock()) s->cityPicked(picked);
                          });
}

void HotelMainViewController::cityPicked(const Routes::PickedCity& picked) {
    pf::Analytics::shared().event("discover_hotel_city");
    auto city = picked.hotelCity;
    if (!city) return;
    auto query = queryView_->queryModel();
    auto& defaults = pf::UserDefaults::standard();
    if (city->name == HotelMainQueryView::kMyLocationCity) {
        const std::string address = defaults.stringForKey(HotelMainQueryView::kAddressKey).value_or("");
        if (!address.empty()) {
            query->cityName = address;
            queryView_->setHotelQueryCityTableViewCellLabel(address);
            // The hotel city of the stored city name, when there is one (no name: unchanged).
            const std::string located = defaults.stringForKey(HotelMainQueryView::kCityKey).value_or("");
            if (!located.empty()) queryView_->setQuaryModelWithCurrentCity(located);
            // The stored fix is GCJ-02; a search around it goes out in BD-09.
            const std::string lat = defaults.stringForKey(HotelMainQueryView::kLatitudeKey).value_or("");
            const std::string lng = defaults.stringForKey(HotelMainQueryView::kLongitudeKey).value_or("");
            if (!lat.empty() && !lng.empty()) {
                const auto bd = Coordinates::gcj02ToBd09({pf::Value(lat).toDouble(), pf::Value(lng).toDouble()});
                query->latitude = pf::format("%f", bd.latitude);
                query->longitude = pf::format("%f", bd.longitude);
            }
            return;
        }
        query->cityName = HotelMainQueryView::kMyLocationCity;
    } else {
        query->cityName = city->name;
        *dicotionary_ = pf::Value::makeDict();
    }
    query->cityCode = city->city_code.empty() ? city->enName : city->city_code;
    query->cityId = city->id;
    query->latitude.clear();
    query->longitude.clear();
    queryView_->reloadQueryViewData();
}

// ---- Dates

void HotelMainViewController::HotelMainQueryViewWithenterTime() {
    auto query = queryView_->queryModel();
    auto calendar = HotelCalendarViewController::stayCalendar(
        std::static_pointer_cast<HotelCalendarViewControllerDelegate>(sharedSelf(this)), query->enterTime,
        query->quitTime);
    presentViewController(std::make_shared<BaseNavigationController>(calendar), true);
}

void HotelMainViewController::hotelCalendarViewControllerDidSelectedInDateOutDate(HotelCalendarViewController& calendar,
                                                                                  double inDate, double outDate) {
    queryView_->queryModel()->enterTime = inDate;
    queryView_->queryModel()->quitTime = outDate;
    queryView_->reloadQueryViewData();
    calendar.dismissViewController(true);
}

void HotelMainViewController::hotelCalendarViewControllerDidSelectedDate(HotelCalendarViewController& calendar,
                                                                         double date) {
    if (calendar.inOrOutType != 0) {
        queryView_->queryModel()->quitTime = date;
    } else {
        queryView_->queryModel()->enterTime = date;
    }
    queryView_->reloadQueryViewData();
    calendar.dismissViewController(true);
}

// ---- Price and star

void HotelMainViewController::HotelMainQueryViewWithPriceOrStar() {
    if (priceOrStarView_ && priceOrStarView_->isOpen()) return;
    view()->endEditing(true);
    priceOrStarView_ = HotelPriceStarSheet::show(
        false, *dicotionary_, std::static_pointer_cast<HotelMainPriceOrStarViewDelegate>(sharedSelf(this)),
        kSheetHeight);
}

void HotelMainViewController::postValueWithDictionary(const pf::Value& dictionary) {
    setValueWithDictionary(dictionary);
    if (priceOrStarView_) priceOrStarView_->close();
}

// ---- Search

bool HotelMainViewController::checkoutQueryData(const HotelQueryModel& query) {
    if (query.enterTime > query.quitTime) {
        showAlertViewWithTitle("提示", "入住时间要早于离店时间", "我知道了", {}, nullptr);
        return false;
    }
    return true;
}

void HotelMainViewController::HotelMainQueryViewWithqueryButton(const std::shared_ptr<HotelQueryModel>& query) {
    if (query->cityName == HotelMainQueryView::kMyLocationCity) {
        showAlertViewWithTitle("定位服务被禁用", "该项服务需要使用定位功能，请重启定位服务", "我知道了", {}, nullptr);
        return;
    }
    pf::Analytics::shared().event("discover_hotel_search");
    if (!checkoutQueryData(*query)) return;
    const std::string keyword = queryView_->keyword();

    const bool held = !DisplayHelpers::isEmptyValue(*dicotionary_);
    std::string starCodes;
    std::string priceRange;
    if (held) {
        const auto summary = HotelMainPriceOrStarView::summaryOf(*dicotionary_);
        starCodes = summary.starCodes;
        if (!(summary.low == 0 && summary.high < 0)) {
            priceRange = pf::format("%0.2f,%0.2f", double(summary.low), summary.high < 0 ? 10000.0 : double(summary.high));
        }
    } else {
        clearAllUserData(true);
    }
    const bool located = !query->latitude.empty();
    if (located) {
        if (!held) {
            *dicotionary_ = pf::Value::makeDict(
                {{"minSliderValue", "0"}, {"maxSliderValue", "-1"}, {"starRank", pf::Value::makeArray({"不限星级"})}});
        }
        dicotionary_->set("hqc.latitude", query->latitude);
        dicotionary_->set("hqc.longitude", query->longitude);
        dicotionary_->set("distance", kLocatedDistance);
        auto& defaults = pf::UserDefaults::standard();
        defaults.setString("selectPrice", "4公里以内");
        defaults.setString("selectSortIndex", "5");
        defaults.setString("selectSortType", "距离从近到远");
        defaults.synchronize();
    }

    auto diction = std::make_shared<pf::Value>(pf::Value::makeDict());
    if (!keyword.empty()) {
        diction->set("hqc.keyword", keyword);
        diction->set("hqc.searchFields", HotelFilterBar::kSearchFields);
    }
    if (!starCodes.empty()) diction->set("hqc.starRatedId", starCodes);
    if (!priceRange.empty()) diction->set("hqc.priceRange", priceRange);
    diction->set("hqc.sortType", located ? "5" : "6");

    auto list = std::make_shared<HotelResultViewController>();
    list->setQueryModel(query);
    list->setDiction(diction);
    // The same choice object: what the list's picker changes, the home shows on the return.
    if (!DisplayHelpers::isEmptyValue(*dicotionary_)) list->setDictionary(dicotionary_);
    std::weak_ptr<HotelMainViewController> weak = weakSelf(this);
    list->setPickerChoiceBack([weak](const std::optional<Routes::HotelPriceChoice>& choice) {
        if (auto s = weak.lock()) s->setDicotionary(choice);
    });
    if (auto nav = navigationController()) nav->pushViewController(list, true);
}

// ---- Recently viewed hotels

void HotelMainViewController::loadHistoryArray() {
    historyModelArray_ = HotelModel::viewedHotels();
    historyTableView_->reloadData();
}

double HotelMainViewController::captionHeight() const {
    return pf::TextMetrics::current().lineHeight(pf::Font::system(16 + DisplayHelpers::fontStepForScreen())) + 11;
}

long HotelMainViewController::numberOfRowsInSection(pf::TableView&, long) {
    return historyModelArray_.empty() ? 0 : long(historyModelArray_.size()) + 1;
}

std::shared_ptr<pf::TableViewCell> HotelMainViewController::cellForRowAtIndexPath(pf::TableView& table,
                                                                                 const pf::IndexPath& indexPath) {
    if (indexPath.row == 0) {
        auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "caption");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        const double width = table.bounds().width();
        const double textHeight = captionHeight() - 11;
        auto caption = std::make_shared<pf::Label>(pf::Rect(10, 0, width - 20, textHeight));
        caption->setText(kHistoryCaption);
        caption->setFont(pf::Font::system(16 + DisplayHelpers::fontStepForScreen()));
        caption->setTextColor(pf::Color::rgb255(163, 163, 163));
        cell->contentView()->addSubview(caption);
        auto line = std::make_shared<pf::View>(pf::Rect(0, textHeight + 10, width, 1));
        line->backgroundColor = pf::Color::rgb255(217, 217, 217);
        cell->contentView()->addSubview(line);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<HotelResultTableViewCell>(
        table.dequeueReusableCell(HotelResultTableViewCell::kReuseIdentifier));
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->setCellData(historyModelArray_[size_t(indexPath.row - 1)]);
    return cell;
}

double HotelMainViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return indexPath.row == 0 ? captionHeight() : HotelResultTableViewCell::kHeight;
}

void HotelMainViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& indexPath) {
    table.deselectRow(indexPath, false);
    if (indexPath.row == 0 || size_t(indexPath.row) > historyModelArray_.size()) return;
    const auto& hotel = historyModelArray_[size_t(indexPath.row - 1)];
    // Today and tomorrow, whatever the search's dates.
    const double now = pf::Clock::now();
    Router::push(*this, Routes::kHotelDetail, HotelHelpers::detailOf(*hotel, now, now + HotelQueryModel::kOneDay), true);
}

// ---- Keyboard: the keyword row stays above it

void HotelMainViewController::keyboardWillShow(const pf::Notification& notification) {
    const double keyboardTop = pf::Keyboard::rectFromValue(notification.userInfo[pf::Keyboard::kFrameEndKey]).y();
    const double w = pf::Screen::main().bounds().size.width;
    auto table = historyTableView_;
    const double y = keyboardTop - (quaryViewHeight_ - w / 320 * 50 - (w / 320 * 40 + 20)) - 58;
    pf::animate(pf::Keyboard::kAnimationDuration, [table, y] {
        table->setContentOffset({0, 0});
        pf::Rect f = table->frame();
        f.origin.y = y;
        table->setFrame(f);
    });
}

void HotelMainViewController::keyboardWillHide(const pf::Notification&) {
    auto table = historyTableView_;
    const pf::Rect origin = originTableViewFrame_;
    pf::animate(0.5, [table, origin] {
        table->setContentOffset({0, 0});
        table->setFrame(origin);
    });
}
