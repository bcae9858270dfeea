#include "hotel/HotelMainQueryView.h"

#include "core/AppSettings.h"
#include "core/Coordinates.h"
#include "core/DisplayHelpers.h"
#include "core/HotelCityModel.h"
#include "core/PCMNWE+Adverts.h"
#include "core/ServiceReply.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelQueryRows.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/vendor/PlaceSearch.h"

namespace {

// The name of the located city: the city without its last character ("北京市" gives "北京"), else
// the province's, else "".
std::string locatedCityName(const pf::PlaceAddress& address) {
    const std::string& whole = !address.city.empty() ? address.city : address.province;
    if (whole.empty()) return "";
    return pf::substringTo(whole, pf::toUtf16(whole).size() - 1);
}

}  // namespace

std::shared_ptr<HotelMainQueryView> HotelMainQueryView::create(double width) {
    auto form = std::make_shared<HotelMainQueryView>(width);
    form->build();
    return form;
}

HotelMainQueryView::HotelMainQueryView(double width)
    : pf::View(pf::Rect(0, 0, width, 0)), width_(width), queryModel_(HotelQueryModel::create()) {}

double HotelMainQueryView::rowHeight(long row) const {
    const double unit = width_ / 320;
    switch (row) {
        case 0: return unit * 140;
        case 1: return unit * 60;
        case 2: return HotelQueryTimeTableViewCell::heightForFontStep(DisplayHelpers::fontStepForScreen());
        default: return unit * 50;
    }
}

double HotelMainQueryView::formHeight() const {
    double height = width_ / 320 * 40 + 20;
    for (long row = 0; row < 5; ++row) height += rowHeight(row);
    return height;
}

void HotelMainQueryView::build() {
    const double height = formHeight();
    setFrame(pf::Rect(0, 0, width_, height));
    backgroundColor = pf::Color::white();
    auto self = std::static_pointer_cast<HotelMainQueryView>(shared_from_this());
    std::weak_ptr<HotelMainQueryView> weak = self;

    adCell_ = std::make_shared<HotelQueryAdTableViewCell>(width_, rowHeight(0));
    cityCell_ = std::make_shared<HotelQueryCityTableViewCell>(width_, rowHeight(1));
    cityCell_->myLocation = [weak] {
        if (auto s = weak.lock()) s->myLocation();
    };
    timeCell_ = std::make_shared<HotelQueryTimeTableViewCell>(width_, rowHeight(2));
    keywordCell_ = std::make_shared<HotelQuaryGJDCell>(width_, rowHeight(3));
    starCell_ = std::make_shared<HotelQuaryJXCell>(width_, rowHeight(4));
    starCell_->cleared = [] { pf::NotificationCenter::defaultCenter().post(kClearNotification); };

    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, width_, height));
    tableView_->tag = 100;
    tableView_->backgroundColor = pf::Color::white();
    tableView_->bounces = false;
    tableView_->scrollEnabled = false;
    tableView_->showsVerticalScrollIndicator = false;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    const double unit = width_ / 320;
    auto footer = std::make_shared<pf::View>(pf::Rect(0, 0, width_, unit * 40 + 20));
    footer->backgroundColor = pf::Color::clear();
    auto search = pf::Button::create();
    search->setFrame(pf::Rect(10, 10, width_ - 20, unit * 40));
    search->setTitle(kSearchTitle, pf::ControlState::Normal);
    search->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    search->titleLabel()->setFont(pf::Font::boldSystem(17 + DisplayHelpers::fontStepForScreen()));
    search->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    search->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Highlighted);
    search->addAction(
        [weak](pf::Control&) {
            if (auto s = weak.lock()) s->queryTapped();
        },
        pf::ControlEvents::TouchUpInside);
    footer->addSubview(search);
    tableView_->setTableFooterView(footer);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    addSubview(tableView_);
    requestRecommend();
}

void HotelMainQueryView::requestRecommend() {
    std::weak_ptr<HotelMainQueryView> weak = std::static_pointer_cast<HotelMainQueryView>(shared_from_this());
    requests_.add(PCMNWE::recommendListWithFortype("1", [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        if (reply.accepted()) {
            for (const auto& hotel : reply.data["hotel"]["hotels"].arr()) {
                if (hotel["pic"].isString() && !hotel["pic"].asString().empty()) {
                    self->imgArray_.push_back(hotel["pic"].asString());
                }
            }
        }
        self->reloadQueryViewData();
    }));
}

void HotelMainQueryView::queryTapped() {
    endEditing(true);
    if (auto d = delegate.lock()) d->HotelMainQueryViewWithqueryButton(queryModel_);
}

void HotelMainQueryView::reloadQueryViewData() { tableView_->reloadData(); }

std::shared_ptr<pf::TableViewCell> HotelMainQueryView::cellForRowAtIndexPath(pf::TableView&,
                                                                             const pf::IndexPath& indexPath) {
    switch (indexPath.row) {
        case 0:
            adCell_->setImages(imgArray_);
            return adCell_;
        case 1:
            // While locating, the row keeps what the location shows.
            if (!isLoaction_) {
                cityCell_->setCityText(queryModel_->cityName);
                cityCell_->setCityLabelWidth();
            }
            return cityCell_;
        case 2:
            timeCell_->setModel(*queryModel_);
            return timeCell_;
        case 3: return keywordCell_;
        default: return starCell_;
    }
}

double HotelMainQueryView::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return rowHeight(indexPath.row);
}

void HotelMainQueryView::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& indexPath) {
    table.deselectRow(indexPath, false);
    auto d = delegate.lock();
    if (!d) return;
    switch (indexPath.row) {
        case 1:
            if (!isLoaction_) d->HotelMainQueryViewWithcityName();
            break;
        case 2: d->HotelMainQueryViewWithenterTime(); break;
        case 4: d->HotelMainQueryViewWithPriceOrStar(); break;
        default: break;
    }
}

void HotelMainQueryView::setHotelQueryCityTableViewCellLabel(const std::string& text) {
    cityCell_->setCityText(text);
    cityCell_->setCityLabelWidth();
}

std::string HotelMainQueryView::keyword() const { return keywordCell_->keyword(); }

void HotelMainQueryView::setPriceSummary(const std::string& text, bool clearShown) {
    starCell_->setSummary(text, clearShown);
}

void HotelMainQueryView::setQuaryModelWithCurrentCity(const std::string& name) {
    if (name.empty()) {
        setHotelQueryCityTableViewCellLabel(HotelQueryModel::kDefaultCityName);
        currentCity_ = HotelQueryModel::kDefaultCityName;
        queryModel_->cityCode = HotelQueryModel::kDefaultCityCode;
        queryModel_->cityId = kFallbackCityId;
        queryModel_->cityName = HotelQueryModel::kDefaultCityName;
        return;
    }
    if (!cityModels) return;
    for (const auto& city : *cityModels) {
        if (!city || city->name != name) continue;
        currentCity_ = city->name;
        queryModel_->cityCode = city->city_code.empty() ? city->enName : city->city_code;
        queryModel_->cityId = city->id;
        queryModel_->cityName = city->name;
        return;
    }
}

void HotelMainQueryView::myLocation() {
    if (isLoaction_) return;
    isLoaction_ = true;
    pf::PlaceSearch::shared().setApiKey(AppSettings::shared().placeSearchKey());
    setHotelQueryCityTableViewCellLabel(kMyLocationCity);
    cityCell_->setLocating(true);
    std::weak_ptr<HotelMainQueryView> weak = std::static_pointer_cast<HotelMainQueryView>(shared_from_this());
    pf::PlaceSearch::shared().requestLocation(kLocationAccuracy, true, [weak](const pf::PlaceLocationResult& result) {
        if (auto self = weak.lock()) self->locationArrived(result);
    });
}

void HotelMainQueryView::locationArrived(const pf::PlaceLocationResult& result) {
    cityCell_->setLocating(false);
    // Any answer without a location (code 2 or another) falls back to Beijing, so the city row
    // answers again.
    if (!result.location) {
        setHotelQueryCityTableViewCellLabel(HotelQueryModel::kDefaultCityName);
        setQuaryModelWithCurrentCity("");
        isLoaction_ = false;
        return;
    }
    const pf::Coordinate gcj = *result.location;
    const Coordinates::LatLng bd = Coordinates::gcj02ToBd09({gcj.latitude, gcj.longitude});
    queryModel_->latitude = pf::format("%f", bd.latitude);
    queryModel_->longitude = pf::format("%f", bd.longitude);
    const pf::PlaceAddress address = result.address.value_or(pf::PlaceAddress{});
    currentCity_ = address.formattedAddress;
    setHotelQueryCityTableViewCellLabel(address.formattedAddress);
    const std::string cityName = locatedCityName(address);
    setQuaryModelWithCurrentCity(cityName);
    isLoaction_ = false;

    // The stored keys keep the meaning the rest of the application gives them: a city name under
    // "currentCity" and the GCJ-02 position under "latitude" / "longitude".
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(kAddressKey, address.formattedAddress);
    defaults.setString(kLatitudeKey, pf::format("%f", gcj.latitude));
    defaults.setString(kLongitudeKey, pf::format("%f", gcj.longitude));
    // (A matched hotel city has this very name.)
    if (!cityName.empty()) defaults.setString(kCityKey, cityName);
    defaults.synchronize();
}
