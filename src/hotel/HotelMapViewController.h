#pragma once
// HotelMapViewController: hotels as pins on the map, in two modes fixed by the opener.
//
// List mode (the result list): the list's search (the same record), a copy of its rows, its
// hotel count and its two filter dictionaries (the same objects, so a filter chosen here holds
// on the list). A count label reads "共%li家酒店，展示前%li家"; the bottom bar (HotelFilterBar,
// the map's wording: price ranges "%ld.00,%ld.00", a distance sort's "hqc.latitude" and
// "hqc.longitude", sort titles cut after 6 characters and zone names after 9) changes the
// search, and every change asks "hotelOfHte/getHotelInfo" for page 1 (no page size; the dates
// with their time; "cityId" "53" when the search has none; the default 4000 m area around the
// search's position until the first picker result; the filter entries last), dropping the reply
// of a request a newer one replaced. A reply's priced hotels become the pins; the label counts
// every hotel of the reply. A pin's callout button opens the hotel's detail for the search's
// dates. Back (or the list button) returns to the result list below (its return point) and hands
// it the map's hotels; with no result list below, it does nothing.
//
// Single-hotel mode (the hotel detail and the hotel order detail): that hotel's pin with its
// callout open, a span of 0.1°; "导航" hands the maps application the hotel's own position and
// name (a hotel without a position is looked up by its name first), the callout button returns.
//
// The given hotels are pinned when the screen loads; each pin sets the region on itself (0.8°
// in list mode), so the map ends on the last one. The user's position shows on the map: the
// screen asks for when-in-use authorisation and follows the first fix (GCJ-02) only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "hotel/HotelFilterBar.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Value.h"
#include "platform/vendor/LocationService.h"
#include "platform/vendor/MapView.h"

namespace pf {
class Label;
}
class HotelModel;
class HotelQueryModel;
class ServiceRequest;

class HotelMapViewController : public BaseViewController,
                               public pf::MapViewDelegate,
                               public pf::LocationManagerDelegate,
                               public HotelFilterBarDelegate {
public:
    static constexpr double kListSpan = 0.8;
    static constexpr double kHotelSpan = 0.1;
    static constexpr const char* kPinReuseId = "AnnotationKey1";
    static constexpr const char* kPinImage = "datouzhen";
    static constexpr const char* kCountFormat = "共%ld家酒店，展示前%ld家";
    static constexpr const char* kCountId = "hotelMapCount";
    static constexpr const char* kMapId = "hotelMap";
    static constexpr const char* kNavigateTitle = "导航";
    static constexpr const char* kListLabel = "列表";
    static constexpr size_t kZoneNameLimit = 9;
    static constexpr size_t kSortTitleLimit = 6;

    HotelMapViewController();
    ~HotelMapViewController() override;

    void setQueryModel(std::shared_ptr<HotelQueryModel> query) { queryModel_ = std::move(query); }
    void setHotelList(std::vector<std::shared_ptr<HotelModel>> hotels) { hotelList_ = std::move(hotels); }
    void setTotalCount(long count) { totalCount_ = count; }
    void setDiction(std::shared_ptr<pf::Value> diction) { diction_ = std::move(diction); }
    void setDictionary(std::shared_ptr<pf::Value> dictionary) { dictionary_ = std::move(dictionary); }
    // The list's employee-welfare mode: list mode without the bottom bar and without requests.
    void setEmployeeWelfare(bool welfare) { employeeWelfare_ = welfare; }
    // Opened for one hotel (the hotel detail, the hotel order detail).
    void setIsFromHotelDetailViewController(bool value) { isFromHotelDetailViewController_ = value; }
    // The list's: hears the map's hotels when the member goes back to it.
    void setHandBack(std::function<void(const std::vector<std::shared_ptr<HotelModel>>&)> handBack) {
        handBack_ = std::move(handBack);
    }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void backHome() override;
    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;

    // pf::MapViewDelegate
    std::shared_ptr<pf::MapAnnotationView> viewForAnnotation(pf::MapView& map,
                                                             const std::shared_ptr<pf::MapAnnotation>& annotation) override;
    void calloutAccessoryControlTapped(pf::MapView& map, pf::MapAnnotationView& view) override;
    // pf::LocationManagerDelegate
    void didUpdateLocations(const std::vector<pf::Location>& locations) override;
    // HotelFilterBarDelegate
    void filterBarChanged() override;
    void filterBarOpenArea() override;

    std::string typeName() const override { return "HotelMapViewController"; }

private:
    bool listMode() const { return !isFromHotelDetailViewController_; }
    bool hasBottomBar() const { return listMode() && !employeeWelfare_; }
    void buildTopControls();
    void startLocation();
    void placeAnnotations();
    void requestHotels();
    void hotelsArrived(const std::shared_ptr<ServiceRequest>& request, const struct ServiceReply& reply);
    void showCount(long total, long shown);
    void navigate();
    void areaChosen(const pf::Notification& notification);

    std::shared_ptr<HotelQueryModel> queryModel_;
    std::vector<std::shared_ptr<HotelModel>> hotelList_;
    long totalCount_ = 0;
    long hotelsTotal_ = 0;
    std::shared_ptr<pf::Value> diction_;
    std::shared_ptr<pf::Value> dictionary_;
    bool employeeWelfare_ = false;
    bool isFromHotelDetailViewController_ = false;
    std::function<void(const std::vector<std::shared_ptr<HotelModel>>&)> handBack_;

    double mapSc_ = kListSpan;
    std::optional<pf::Coordinate> coor_;
    std::shared_ptr<pf::MapView> mapView_;
    std::shared_ptr<pf::LocationManager> locationManager_;
    std::weak_ptr<pf::Label> titleLabel_;
    std::shared_ptr<HotelFilterBar> filterBar_;
    std::shared_ptr<ServiceRequest> hotelRequest_;
};
