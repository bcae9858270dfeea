#include "hotel/HotelMapViewController.h"

#include "base/BaseNavigationController.h"
#include "base/Router.h"
#include "base/screens/HotelScreens.h"
#include "core/DisplayHelpers.h"
#include "core/ServiceReply.h"
#include "core/SharedSelf.h"
#include "core/ZQVMapHelper.h"
#include "hotel/HotelHelpers.h"
#include "hotel/HotelListResultModel.h"
#include "core/HotelModel.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultSortController.h"
#include "hotel/PCMNWE+Hotel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "widgets/ViewLoading.h"

namespace {

// A hotel's pin.
class KCAnnotation : public pf::MapAnnotation {
public:
    std::shared_ptr<HotelModel> model;
};

std::string dateTimeText(double date) { return pf::DateFormatter("yyyy-MM-dd HH:mm:ss").stringFromDate(date); }

// A position read as the map reads it: a single-precision number.
double mapDegree(const std::string& text) { return double(float(pf::Value(text).toDouble())); }

std::shared_ptr<pf::Button> roundButton(const pf::Rect& frame, const char* image) {
    auto button = pf::Button::create();
    button->setFrame(frame);
    button->backgroundColor = pf::Color::black().withAlpha(0.8);
    button->layer().cornerRadius = 5;
    button->clipsToBounds = true;
    button->setImage(pf::Image::named(image), pf::ControlState::Normal);
    button->setImage(pf::Image::named(image), pf::ControlState::Highlighted);
    return button;
}

}  // namespace

HotelMapViewController::HotelMapViewController()
    : diction_(std::make_shared<pf::Value>(pf::Value::makeDict())),
      dictionary_(std::make_shared<pf::Value>(pf::Value::makeDict())) {}

HotelMapViewController::~HotelMapViewController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (locationManager_) locationManager_->stopUpdatingLocation();
}

void HotelMapViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    if (!queryModel_) queryModel_ = HotelQueryModel::create();
    if (!diction_) diction_ = std::make_shared<pf::Value>(pf::Value::makeDict());
    if (!dictionary_) dictionary_ = std::make_shared<pf::Value>(pf::Value::makeDict());
    mapSc_ = isFromHotelDetailViewController_ ? kHotelSpan : kListSpan;
    auto self = sharedSelf(this);
    const pf::Size screen = pf::Screen::main().bounds().size;

    mapView_ = std::make_shared<pf::MapView>(
        pf::Rect(0, 0, screen.width, hasBottomBar() ? screen.height - HotelFilterBar::kHeight : screen.height));
    mapView_->accessibilityIdentifier = kMapId;
    mapView_->showsUserLocation = true;
    mapView_->delegate = std::static_pointer_cast<pf::MapViewDelegate>(self);
    view()->addSubview(mapView_);
    startLocation();
    buildTopControls();
    if (hasBottomBar()) {
        HotelFilterBar::Style style;
        style.priceRangeFormat = "%ld.00,%ld.00";
        style.sortLatitudeKey = "hqc.latitude";
        style.sortLongitudeKey = "hqc.longitude";
        style.sortTitleLimit = kSortTitleLimit;
        style.zoneNameLimit = kZoneNameLimit;
        filterBar_ = std::make_shared<HotelFilterBar>(queryModel_, diction_, dictionary_, style,
                                                      std::static_pointer_cast<HotelFilterBarDelegate>(self));
        view()->addSubview(filterBar_->build(
            pf::Rect(0, screen.height - HotelFilterBar::kHeight, screen.width, HotelFilterBar::kHeight)));
    }
    pf::NotificationCenter::defaultCenter().addObserver(self, HotelResultSortController::kToMap,
                                                        &HotelMapViewController::areaChosen);
    // The given hotels show at once, without waiting for a location fix.
    placeAnnotations();
}

void HotelMapViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, animated);
}

void HotelMapViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

void HotelMapViewController::buildTopControls() {
    auto self = sharedSelf(this);
    const double w = pf::Screen::main().bounds().size.width;
    const int k = DisplayHelpers::fontStepForScreen();
    auto back = roundButton(pf::Rect(16, 28, 35, 35), "fanhui");
    back->accessibilityLabel = "返回";
    back->addTarget(self, &HotelMapViewController::backHome, pf::ControlEvents::TouchUpInside);
    view()->addSubview(back);
    if (listMode()) {
        auto list = roundButton(pf::Rect(w - 51, 28, 35, 35), "mapList");
        list->accessibilityLabel = kListLabel;
        list->addTarget(self, &HotelMapViewController::backHome, pf::ControlEvents::TouchUpInside);
        view()->addSubview(list);
        auto count = std::make_shared<pf::Label>(pf::Rect(back->frame().maxX() + 16, 28, w - 134, 35));
        count->accessibilityIdentifier = kCountId;
        count->setFont(pf::Font::system(13 + k));
        count->backgroundColor = pf::Color::rgb255(138, 229, 251);
        count->layer().cornerRadius = 5;
        count->clipsToBounds = true;
        view()->addSubview(count);
        titleLabel_ = count;
        showCount(totalCount_, long(hotelList_.size()));
        return;
    }
    auto image = pf::Image::named("mapalpple");
    const double imageWidth = image ? image->size().width : 60;
    auto navigate = pf::Button::create();
    navigate->setFrame(pf::Rect(w - 16 - imageWidth, 28, imageWidth, 35));
    navigate->setBackgroundImage(image, pf::ControlState::Normal);
    navigate->setTitle(kNavigateTitle, pf::ControlState::Normal);
    navigate->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    navigate->titleLabel()->setFont(pf::Font::system(12 + k));
    navigate->contentEdgeInsets.left = 5;
    navigate->addTarget(self, &HotelMapViewController::navigate, pf::ControlEvents::TouchUpInside);
    view()->addSubview(navigate);
}

void HotelMapViewController::showCount(long total, long shown) {
    if (auto label = titleLabel_.lock()) label->setText(pf::format(kCountFormat, total, shown));
}

// ---- Location

void HotelMapViewController::startLocation() {
    if (!pf::LocationManager::locationServicesEnabled()) return;
    locationManager_ = pf::LocationManager::create();
    locationManager_->delegate = std::static_pointer_cast<pf::LocationManagerDelegate>(sharedSelf(this));
    if (pf::LocationManager::authorizationStatus() != pf::AuthorizationStatus::AuthorizedWhenInUse) {
        locationManager_->requestWhenInUseAuthorization();
    }
    locationManager_->startUpdatingLocation();
}

void HotelMapViewController::didUpdateLocations(const std::vector<pf::Location>& locations) {
    if (locationManager_) locationManager_->stopUpdatingLocation();
    if (locations.empty() || coor_) return;
    coor_ = ZQVMapHelper::wgs84ToGcj02(locations.back().coordinate);
    // The hotels were pinned when the screen loaded; a fix does not pin them again.
}

// ---- Pins

void HotelMapViewController::placeAnnotations() {
    std::vector<std::shared_ptr<pf::MapAnnotation>> pins;
    for (const auto& hotel : hotelList_) {
        auto pin = std::make_shared<KCAnnotation>();
        pin->coordinate = {mapDegree(hotel->northlatitude), mapDegree(hotel->eastlongitude)};
        pin->title = hotel->name;
        pin->subtitle = hotel->address;
        pin->model = hotel;
        mapView_->setRegion({pin->coordinate, mapSc_, mapSc_}, true);
        pins.push_back(pin);
    }
    if (!listMode()) {
        if (pins.empty()) return;
        mapView_->addAnnotation(pins.front());
        mapView_->selectAnnotation(pins.front(), true);
        return;
    }
    mapView_->addAnnotations(pins);
}

std::shared_ptr<pf::MapAnnotationView> HotelMapViewController::viewForAnnotation(
    pf::MapView& map, const std::shared_ptr<pf::MapAnnotation>& annotation) {
    if (!std::dynamic_pointer_cast<KCAnnotation>(annotation)) return nullptr;
    auto pin = map.dequeueReusableAnnotationView(kPinReuseId);
    if (!pin) {
        pin = std::make_shared<pf::MapAnnotationView>(kPinReuseId);
        pin->canShowCallout = true;
        pin->calloutOffset = {0, 1};
        pin->detailDisclosure = true;
    }
    pin->image = pf::Image::named(kPinImage);
    return pin;
}

void HotelMapViewController::calloutAccessoryControlTapped(pf::MapView&, pf::MapAnnotationView& view) {
    if (!listMode()) {
        if (auto nav = navigationController()) nav->popViewController(true);
        return;
    }
    auto pin = std::dynamic_pointer_cast<KCAnnotation>(view.annotation);
    if (!pin || !pin->model) return;
    const auto& hotel = pin->model;
    Router::push(*this, Routes::kHotelDetail, HotelHelpers::detailOf(*hotel, queryModel_->enterTime, queryModel_->quitTime), true);
}

// ---- The hotels of the filters

void HotelMapViewController::filterBarChanged() { requestHotels(); }

void HotelMapViewController::requestHotels() {
    mapView_->removeAnnotations(std::vector(mapView_->annotations()));
    ViewLoading::beginLoading(view());
    PCMNWE::HotelListPage page;
    page.city = queryModel_->cityCode;
    page.cityId = queryModel_->cityId;
    if (!filterBar_ || filterBar_->noLimit()) {
        page.areaLatitude = queryModel_->latitude;
        page.areaLongitude = queryModel_->longitude;
    }
    page.startDate = dateTimeText(queryModel_->enterTime);
    page.endDate = dateTimeText(queryModel_->quitTime);
    page.page = 1;
    page.forMap = true;
    page.filters = *diction_;
    // Requests are not serialised: a newer request replaces the one in flight, whose reply is dropped.
    if (hotelRequest_) hotelRequest_->cancel();
    std::weak_ptr<HotelMapViewController> weak = weakSelf(this);
    auto request = std::make_shared<std::weak_ptr<ServiceRequest>>();
    hotelRequest_ = requests().add(PCMNWE::hotelListPage(page, {}, [weak, request](const ServiceReply& reply) {
        auto self = weak.lock();
        if (self) self->hotelsArrived(request->lock(), reply);
    }));
    *request = hotelRequest_;
}

void HotelMapViewController::hotelsArrived(const std::shared_ptr<ServiceRequest>& request, const ServiceReply& reply) {
    if (request && request != hotelRequest_) return;
    hotelRequest_.reset();
    hotelsTotal_ = long(HotelListResultModel::fromReply(reply)->totalCount);
    if (reply.accepted()) {
        hotelList_.clear();
        long elements = 0;
        for (const auto& element : reply.data.arr()) {
            ++elements;
            auto hotel = HotelModel::fromListElement(element);
            if (hotel && hotel->hasPositivePrice()) hotelList_.push_back(hotel);
        }
        placeAnnotations();
        showCount(hotelsTotal_, elements);
    }
    ViewLoading::endLoading(view());
}

// ---- Hand-offs

void HotelMapViewController::backHome() {
    if (!listMode()) {
        if (auto nav = navigationController()) nav->popViewController(true);
        return;
    }
    // Back to the result list below, which takes the map's hotels; without one nothing happens.
    auto handBack = handBack_;
    auto hotels = hotelList_;
    if (Router::popToReturnPoint(*this, {Routes::kReturnHotelResults}) && handBack) handBack(hotels);
}

void HotelMapViewController::navigate() {
    if (hotelList_.empty()) return;
    const auto& hotel = hotelList_.front();
    if (!hotel->northlatitude.empty() && !hotel->eastlongitude.empty()) {
        pf::MapsApplication::shared().openMapItem(
            {{pf::Value(hotel->northlatitude).toDouble(), pf::Value(hotel->eastlongitude).toDouble()}, hotel->name, {}});
        return;
    }
    // A hotel without a position: its name as an address, the first place found.
    std::weak_ptr<HotelMapViewController> weak = weakSelf(this);
    pf::LocationService::shared().geocodeAddress(
        hotel->name, [weak](const std::vector<pf::Placemark>& places, pf::LocationError) {
            if (!weak.lock() || places.empty()) return;
            const pf::Placemark& place = places.front();
            pf::MapsApplication::shared().openMapItem(
                {place.coordinate, place.name, {{"address", place.formattedAddress}}});
        });
}

void HotelMapViewController::filterBarOpenArea() {
    auto filter = std::make_shared<HotelResultSortController>();
    filter->cityId = queryModel_->cityId;
    filter->isFromMapViewController = true;
    presentViewController(std::make_shared<BaseNavigationController>(filter), true);
}

void HotelMapViewController::areaChosen(const pf::Notification& notification) {
    if (filterBar_) filterBar_->areaChosen(notification.object);
}

void HotelMapViewController::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>&) {
    view()->endEditing(true);
    if (filterBar_ && filterBar_->pickerOpen()) filterBar_->closePicker();
}
