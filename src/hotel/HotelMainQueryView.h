#pragma once
// HotelMainQueryView: the query form at the top of the hotel search home: a fixed table of five
// rows (banner, city, dates, keyword, price and star) over the "搜索" button. It owns the search
// (HotelQueryModel) the home hands the result list, asks for the hotel banner pictures
// ("recommend/recommendList" {"fortype": "1"}: the `pic` of each `data`.`hotel`.`hotels`), finds
// the city of the current location on request, and tells its delegate, the home, of every touch.
//
// Locating (the my-location button; ignored while a location request runs): one location of
// the place search with its address, ten metres accurate. A location brings the search's
// position (BD-09, "%f"), shows the formatted address and takes the hotel city of the located
// city's name (the city without its last character, else the province's) when the list holds
// one. It stores the formatted address ("CityFormattedAddress_hotel"), the GCJ-02 fix
// ("latitude", "longitude") and, when it names one, the city ("currentCity": the hotel city's
// name, else the derived name). No location, whatever the error: "北京" and its fallback.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceRequest.h"
#include "platform/lists/TableView.h"
#include "platform/ui/View.h"

namespace pf {
struct PlaceLocationResult;
}
class HotelCityModel;
class HotelQueryModel;
class HotelQueryAdTableViewCell;
class HotelQueryCityTableViewCell;
class HotelQueryTimeTableViewCell;
class HotelQuaryGJDCell;
class HotelQuaryJXCell;

class HotelMainQueryViewDelegate {
public:
    virtual ~HotelMainQueryViewDelegate() = default;
    virtual void HotelMainQueryViewWithcityName() = 0;
    virtual void HotelMainQueryViewWithenterTime() = 0;
    virtual void HotelMainQueryViewWithqueryButton(const std::shared_ptr<HotelQueryModel>& query) = 0;
    virtual void HotelMainQueryViewWithPriceOrStar() = 0;
};

class HotelMainQueryView : public pf::View, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kSearchTitle = "搜索";
    static constexpr const char* kMyLocationCity = "我的位置";
    static constexpr const char* kFallbackCityId = "53";
    static constexpr const char* kClearNotification = "clearJX";
    // The stored place of the last location.
    static constexpr const char* kAddressKey = "CityFormattedAddress_hotel";
    static constexpr const char* kCityKey = "currentCity";
    static constexpr const char* kLatitudeKey = "latitude";
    static constexpr const char* kLongitudeKey = "longitude";
    static constexpr double kLocationAccuracy = 10;

    static std::shared_ptr<HotelMainQueryView> create(double width);
    explicit HotelMainQueryView(double width);

    std::weak_ptr<HotelMainQueryViewDelegate> delegate;
    // The hotel city list (the home's, shared).
    std::shared_ptr<std::vector<std::shared_ptr<HotelCityModel>>> cityModels;

    const std::shared_ptr<HotelQueryModel>& queryModel() const { return queryModel_; }
    // The form's height: its rows and the footer.
    double formHeight() const;
    void reloadQueryViewData();
    void setHotelQueryCityTableViewCellLabel(const std::string& text);
    // The hotel city of that name (exactly) gives the search its code, id and name; "" gives the
    // Beijing fallback; no match changes nothing.
    void setQuaryModelWithCurrentCity(const std::string& name);
    void myLocation();
    std::string keyword() const;
    // The price and star row: the summary and whether its clear button shows.
    void setPriceSummary(const std::string& text, bool clearShown);
    RequestScope& requests() { return requests_; }

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return 5; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "HotelMainQueryView"; }

private:
    void build();
    void requestRecommend();
    void locationArrived(const pf::PlaceLocationResult& result);
    void queryTapped();
    double rowHeight(long row) const;

    double width_;
    std::shared_ptr<HotelQueryModel> queryModel_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<HotelQueryAdTableViewCell> adCell_;
    std::shared_ptr<HotelQueryCityTableViewCell> cityCell_;
    std::shared_ptr<HotelQueryTimeTableViewCell> timeCell_;
    std::shared_ptr<HotelQuaryGJDCell> keywordCell_;
    std::shared_ptr<HotelQuaryJXCell> starCell_;
    std::vector<std::string> imgArray_;
    std::string currentCity_;
    bool isLoaction_ = false;
    RequestScope requests_;
};
