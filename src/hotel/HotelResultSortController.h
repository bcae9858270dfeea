#pragma once
// HotelResultSortController: the modal area filter "筛选": the member limits a hotel search to a
// business area (商圈), a metro station (地铁线路, by line) or a district (行政区) of the search city.
// Each list is asked for ("hotelOfHte/getBizSection", "…/getSubwayInfo", "…/getCountryInfo" with
// `cityId`, "53" when empty) the first time its tab is shown, and again on a later showing while
// it is still empty (after a refusal or a failure); the business list also whenever the screen
// is about to appear. The saved choice ("seleZoneName", "seleZoneIndex": 3 business area, 4
// station, 5 district) puts a dot on its tab and a check on every row of that name.
//
// A tap on a row is the choice: it is saved, posted as "sentModelToResultViewController" (or
// "sentModelToMapViewController" when opened by the map) with the chosen record as the
// notification's object (a ZqvBaseModel: HotelBusinessModel, SubwaySortModel or
// HotelAdministrativeModel), and the screen closes. The back button closes it with nothing
// posted or saved.
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceRequest.h"
#include "hotel/PCMNWE+Hotel.h"
#include "platform/controllers/ViewController.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
class ImageView;
class ScrollView;
}  // namespace pf
class HotelAdministrativeModel;
class HotelBusinessModel;
class HotelSubWayModel;
struct ServiceReply;
class ZqvBaseModel;

class HotelResultSortController : public pf::ViewController,
                                  public pf::TableViewDataSource,
                                  public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "筛选";
    static constexpr const char* kToResultList = "sentModelToResultViewController";
    static constexpr const char* kToMap = "sentModelToMapViewController";
    static constexpr const char* kZoneNameKey = "seleZoneName";
    static constexpr const char* kZoneIndexKey = "seleZoneIndex";
    static constexpr const char* kCheckImage = "hotelSortBlueCheck";
    static constexpr const char* kDotImage = "priceCircle";
    // The id of a tab's red dot, followed by the tab's place (0 business areas, 1 lines, 2 districts).
    static constexpr const char* kDotId = "zoneTabDot";
    static constexpr const char* kCellIdentifier = "HotelResultSortCell";
    static constexpr long kBusinessTab = 1000;
    static constexpr long kSubwayTab = 1001;
    static constexpr long kDistrictTab = 1002;
    static constexpr long kFirstLine = 2000;
    static constexpr long kBusinessZone = 3;
    static constexpr long kStationZone = 4;
    static constexpr long kDistrictZone = 5;

    HotelResultSortController();

    std::string cityId;
    bool isFromMapViewController = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Tabs (tags 1000 …) and metro lines (tags 2000 …).
    void changeBtnBackground(pf::Button& button);
    void back();

    void requestBusinessQuarter();
    void requestSubway();
    void requestAdministrative();

    const std::vector<std::shared_ptr<HotelBusinessModel>>& businessQuarterArray() const { return business_; }
    const std::vector<std::shared_ptr<HotelSubWayModel>>& subwayArray() const { return subways_; }
    const std::vector<std::shared_ptr<HotelAdministrativeModel>>& administrativeArray() const { return districts_; }
    long firstScrollSelected() const { return firstScrollSelected_; }
    long secondScrollSelected() const { return secondScrollSelected_; }
    const std::vector<std::shared_ptr<pf::Button>>& firstScrollItemsArray() const { return tabs_; }
    const std::vector<std::shared_ptr<pf::Button>>& secondScrollItemsArray() const { return lines_; }

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "HotelResultSortController"; }

private:
    void initVariable();
    void initSubViews();
    void initSecondScrollViewWith();
    void changeSecondAndTableViewFrames();
    void clearAllModelSelected();
    void returnLastViewControllerWith(const std::shared_ptr<ZqvBaseModel>& record, const std::string& name, long kind);
    void setNavigationBarBackground(const char* image);
    using AreaRequest = PCMNWE::Request (*)(const std::string& cityId, PCMNWE::Handler handler);
    void requestList(AreaRequest request, long tab);
    void listArrived(long tab, const ServiceReply& reply);
    bool currentListEmpty() const;
    // The current tab's rows: (record, its name).
    std::vector<std::pair<std::shared_ptr<ZqvBaseModel>, std::string>> currentRows() const;

    std::vector<std::string> scrollArray_;
    std::vector<std::shared_ptr<HotelBusinessModel>> business_;
    std::vector<std::shared_ptr<HotelSubWayModel>> subways_;
    std::vector<std::shared_ptr<HotelAdministrativeModel>> districts_;
    std::vector<std::shared_ptr<pf::Button>> tabs_;
    std::vector<std::shared_ptr<pf::Button>> lines_;
    long firstScrollSelected_ = kBusinessTab;
    long secondScrollSelected_ = kFirstLine;
    bool showSecondScroll_ = false;
    std::string seleZoneName_;
    long seleZoneIndex_ = 0;
    std::weak_ptr<pf::ScrollView> myFirstScrollView_;
    std::weak_ptr<pf::ScrollView> mySecondScrollView_;
    std::weak_ptr<pf::TableView> myTableView_;
    std::shared_ptr<pf::View> container_;
    RequestScope requests_;
};
