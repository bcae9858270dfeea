#pragma once
// HotelDetailViewController: one hotel with its room types and rate plans. Every opener sets the
// stay (`idate`, `odate`, "yyyy-MM-dd") and either the hotel record (the lists), a hotel code or a
// hotel id; some set the city.
//
// Opening: with a hotel record the screen shows it and asks only for the rooms; otherwise it asks
// for the hotel ("hotelOfHte/getHotelInfo" {chainCode "ZQV", hotelCode, city (when set),
// StartDate, EndDate} when a code was set, even an empty one; "hotelOfHte/getHotelDetialInfo"
// {hotelId} for a hotel known by its id, whose `data` may be a list) and, as soon as any reply
// comes (not on a transport failure), for the rooms: "hotelOfHte/getRoomInfo" {chainCode "ZQV",
// startDate, endDate, hotelCode and hotelId (each when set), numberOfGuests "1", numberOfChild,
// corporateID, rateCode, roomType ""}. A newer room request replaces one still in flight. A screen
// with neither record, code nor id asks nothing and shows "暂无房型...".
//
// Rooms: each reply (code "1000") gives the room types in reply order (the first unfolded) and
// nine lists: 0 all plans; 1 pay at the hotel; 2 guarantee or prepay; 3 with breakfast; 4 without;
// 5 to 8 the four combinations (pay at the hotel / online × with / without breakfast), each
// holding copies of the room types that have passing plans, with those plans only. The four
// filters (at most one of each pair) choose the list shown, also across new replies and date
// changes. "暂无房型..." is the table's footer exactly while the shown list is empty and no room
// request is in flight; a failed reply keeps the lists it had.
//
// Table: section 0 the header row, the filter and nights row and, while shown, the stay-dates
// row; section 1 a 10-point spacer; then one section per room type of the shown list, whose
// header folds it. An unfolded room type shows its plans, at most three with "展开全部报价" until
// that is tapped. A tap on a plan opens the room pop-up; its book button, and the plan row's, go to
// the booking form after the welfare-night check ("员工福利房最多可入住%li晚") and, for a member
// not logged in, the login sheet (route "account/login"), after which the form opens with the
// room type and plan chosen before.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ServiceReply.h"
#include "core/ServiceRequest.h"
#include "hotel/HotelCalendarViewController.h"
#include "hotel/HotelDetailTopTableViewCell.h"
#include "hotel/HotelRoomListSectionView.h"
#include "hotel/HotelRoomTypeCell.h"
#include "hotel/SelectionHotelDetialTableViewCell.h"
#include "hotel/detail/HotelBaseRedViewController.h"
#include "hotel/detail/HotelRoomDetailView.h"
#include "platform/foundation/Value.h"
#include "platform/lists/TableView.h"

namespace pf {
class Label;
class ScrollView;
}  // namespace pf
class HotelDetailRoomModel;
class HotelMainNoDataView;
class HotelModel;
class HotelPolicyModel;
class HotelServiceModel;

class HotelDetailViewController : public HotelBaseRedViewController,
                                  public pf::TableViewDataSource,
                                  public pf::TableViewDelegate,
                                  public hotelDetailDelegate,
                                  public HotelCalendarViewControllerDelegate,
                                  public HotelRoomDetailViewDelegate,
                                  public SelectionHotelDetialTableViewCellDelegate,
                                  public HotelRoomListSectionViewDelegate,
                                  public HotelRoomTypeCellDelegate {
public:
    using RoomList = std::vector<std::shared_ptr<HotelDetailRoomModel>>;

    static constexpr const char* kNoRooms = "暂无房型...";
    // The id of the photo viewer over the screen.
    static constexpr const char* kPhotoViewerId = "hotelPhotoViewer";
    // The list of the hotel's header, dates, filters and rooms.
    static constexpr const char* kTableId = "hotelDetailList";
    // The dimmed cover under a room pop-up (a tap on it closes both).
    static constexpr const char* kRoomCoverId = "hotelRoomCover";
    static constexpr const char* kNoRoomsImage = "noRoomsData_hotel";
    static constexpr const char* kShowAll = "展开全部报价";
    static constexpr const char* kWelfareNights = "员工福利房最多可入住%li晚";
    static constexpr const char* kInAfterOut = "入住时间要早于离店时间";
    static constexpr const char* kCalendarTitle = "选择入住时间";
    static constexpr size_t kListCount = 9;
    static constexpr long kFirstPlans = 3;
    static constexpr double kSpacerHeight = 10;
    static constexpr double kShowAllHeight = 40;
    static constexpr double kDatesRowHeight = 44;

    HotelDetailViewController();
    ~HotelDetailViewController() override;

    // ---- Configuration (before the screen loads) ----
    void setIdate(const std::string& date) { idate_ = date; }
    void setOdate(const std::string& date) { odate_ = date; }
    // A code or an id, the empty one included, counts once set.
    void setHotelCode(const std::string& code) { hotelCode_ = code; }
    void setHotelId(const std::string& id) { hotelId_ = id; }
    void setCity(const std::string& city) { city_ = city; }
    // Kept for the openers; the description shown is the hotel record's.
    void setDescriptionCn(const std::string& text) { descriptionCn_ = text; }
    void setHotelModel(std::shared_ptr<HotelModel> hotel) { hotelModel_ = std::move(hotel); }

    // ---- Lifecycle ----
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // ---- Data ----
    // The data start: the rooms for a hotel record, else the hotel.
    void initData();
    void requestHotelDetail();
    void requestRooms();
    // Marks the facility table from the hotel's facilities and fills the header's icons.
    void setState();

    // ---- Dates and booking ----
    void inTime_click();
    bool hasDidSelectedInDateOutDate() const override { return true; }
    void hotelCalendarViewControllerDidSelectedInDateOutDate(HotelCalendarViewController& calendar, double inDate,
                                                             double outDate) override;
    bool hasDidSelectedDate() const override { return true; }
    void hotelCalendarViewControllerDidSelectedDate(HotelCalendarViewController& calendar, double date) override;
    void enterHotelDetailWriteViewControllerWithHotelDetailRoomModel(const std::shared_ptr<HotelDetailRoomModel>& room,
                                                                     const std::shared_ptr<HotelPolicyModel>& policy);

    // ---- Rows and pop-ups ----
    void selectedType(long type) override;
    void showDate(bool shown) override;
    void reloadSectionsData(long section) override;
    void hotelRoomTypeCellOrederWithRoom(const std::shared_ptr<HotelDetailRoomModel>& room,
                                         const std::shared_ptr<HotelPolicyModel>& policy) override;
    void hotelRoomDetailView_ClickOrderWithRoom(const std::shared_ptr<HotelDetailRoomModel>& room,
                                                const std::shared_ptr<HotelPolicyModel>& policy,
                                                const std::shared_ptr<HotelModel>& hotel) override;
    void notificationRemoveCoverView() override;
    void reomveCoverFromSuperView();
    void hotelDetailTopTableViewCellPhotoList(const std::vector<std::string>& photoList) override;
    void hotelDetailTopTableViewCellInformation() override;
    void hotelDetailTopTableViewCellMap() override;
    // The room pop-up for a plan of a room type of the shown list.
    void showRoomDetail(const std::shared_ptr<HotelDetailRoomModel>& room, const std::shared_ptr<HotelPolicyModel>& policy);
    void createPhotoList(const std::vector<std::string>& photoList);
    void removeCoverView();

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0; }
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;

    std::string typeName() const override { return "HotelDetailViewController"; }

private:
    // The list shown, one of the nine the rooms make (empty before the first room reply).
    const RoomList& shownList() const;

    // Building.
    void buildFacilityTable();
    void buildTable();
    void buildNoDataView();
    // Reloads the table: scrolling, visibility and the no-data footer follow the shown list.
    void reloadTable();
    long listIndexOfFilters() const;
    void reportHotelEvent() const;

    // Replies.
    void hotelArrived(const ServiceReply& reply);
    void roomsArrived(const ServiceReply& reply);
    void takeHotel(std::shared_ptr<HotelModel> hotel);

    // Rows.
    std::shared_ptr<pf::TableViewCell> filterCell(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> datesCell(pf::TableView& tableView);
    std::shared_ptr<pf::TableViewCell> planCell(pf::TableView& tableView, const pf::IndexPath& indexPath);
    std::shared_ptr<pf::TableViewCell> showAllCell(pf::TableView& tableView);
    std::shared_ptr<HotelDetailRoomModel> roomOfSection(long section) const;
    std::string nightsText() const;
    void pushBookingForm(const std::shared_ptr<HotelDetailRoomModel>& room, const std::shared_ptr<HotelPolicyModel>& policy);

    std::string idate_, odate_;
    std::optional<std::string> hotelCode_, hotelId_, city_;
    std::string descriptionCn_;
    std::shared_ptr<HotelModel> hotelModel_;

    std::vector<std::shared_ptr<HotelServiceModel>> serviceMArr_;
    pf::Value equmentSelected_ = pf::Value::makeArray();
    pf::Value haveServices_ = pf::Value::makeArray();
    RoomList roomList_;
    std::vector<RoomList> selectionArray_;
    long arrayNum_ = 0;
    bool selectPreOrder_ = false, selectPrePay_ = false, havebreakfast_ = false, nobreakfast_ = false;
    bool isShowDate_ = false;

    RequestScope requests_;
    std::shared_ptr<ServiceRequest> roomRequest_;
    bool roomsLoading_ = false;

    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<HotelMainNoDataView> noDataView_;
    std::weak_ptr<HotelDetailTopTableViewCell> topCell_;
    std::weak_ptr<pf::View> cover_;
    std::weak_ptr<HotelRoomDetailView> roomDetailView_;
    std::weak_ptr<pf::View> coverView_;
    std::weak_ptr<pf::ScrollView> photoScroll_;
    std::weak_ptr<pf::Label> titleLabel_, roomType_, nameLabel_, timeLabel_;
};
