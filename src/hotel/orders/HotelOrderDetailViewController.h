#pragma once
// HotelOrderDetailViewController: one hotel order ("hotelOfHte/searchOrder"), opened with the
// order number (setCode) and the order-list item (setModel, which titles the screen with the
// product and starts the request). Four rows: the status (amount, payment way, fee detail,
// cancel), the hotel (address, route to the map, telephone), the room (dates, nights and rooms,
// bed, breakfast, broadband, guests, contact, room pop-up, daily fee detail) and the order
// number; an unpaid booking (booking status "1") adds the payment bar ("去支付", the amount and
// "明细", the price breakdown).
//
// Cancelling: an item of status "8" answers "该订单已取消"; otherwise after "确认取消此订单?" a
// prepaid order whose arrival is less than two whole days away (or ago, or unreadable) answers
// "48小时以内无法取消订单"; else "hotelOfHte/deleteOrder" goes out. "1000" ("订单取消成功") and
// "1010" return to the hotel order list, refreshed (the lowest of the stack, by its return point
// Routes::kReturnHotelOrderList; a new one when the stack holds none); any other code shows the
// service's message.
//
// Nights and rooms below 1 count as 1 wherever they divide and in the hand-over to the payment
// screen. The amounts shown are read by Amounts: the bar's amount to pay and the fee pop-up's
// total, which are paid by their integer value, show that integer value ("1240.9" shows 1240,
// never rounded up); the breakdown's and the pop-up's coupon and points are read with two
// decimals at most, within the ceiling. One that is no amount shows as a missing one, 0. (The room
// price a night is the total divided by rooms and nights, shown rounded; nothing is paid from
// it.) Opened for a result (the payment-success page does so), going back hands the opener
// this order's number (Routes::kHotelOrderDetail).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/BaseViewController.h"
#include "core/ServiceReply.h"
#include "hotel/detail/HotelRoomDetailView.h"
#include "hotel/orders/PCMHotailDInfoTableViewCell.h"
#include "hotel/orders/PCMHotailInfoTableViewCell.h"
#include "hotel/orders/PCMStateTableViewCell.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
}
class CSOneButton;
class HotelDetailRoomModel;
class HotelModel;
class HotelPolicyModel;
class HotelSimilarCityModel;
class NewFlightPriceDetail;
class PCMHotelDOrderBookModel;
class PCMHotelDOrderModel;
class PCMOrderListModel;
class TipDetailFareVIew;

class HotelOrderDetailViewController : public BaseViewController,
                                       public pf::TableViewDataSource,
                                       public pf::TableViewDelegate,
                                       public PCMStateTableViewCellDelegate,
                                       public HotailInfoDelegate,
                                       public PCMHotailDInfoCellDelegate,
                                       public HotelRoomDetailViewDelegate {
public:
    static constexpr const char* kAnalyticsEvent = "hotel_order_info";
    static constexpr const char* kCancelTitle = "取消订单";
    static constexpr const char* kPayTitle = "去支付";

    HotelOrderDetailViewController();
    ~HotelOrderDetailViewController() override;

    void setCode(const std::string& code) { code_ = code; }
    // The opener's completion (Router::pushForResult): the order's number when the member goes back.
    void setHandBack(std::function<void(const std::string&)> handBack) { handBack_ = std::move(handBack); }
    // Titles the screen with the item's product, keeps it and requests the order.
    void setModel(std::shared_ptr<PCMOrderListModel> item);
    void setShowNavigationRight(bool value) { showNavigationRight_ = value; }

    // ---- Texts and numbers ----
    // The numbers the telephone sheet offers for a hotel telephone text.
    static std::vector<std::string> telephoneNumbers(const std::string& hotelTel);

    // ---- Helpers ----
    // Whole days from `from` to `to` ("yyyy-MM-dd HH:mm:ss", "/" read as "-"); 0 when either does
    // not read.
    static long compareDateFrom(const std::string& from, const std::string& to);
    // The text from the character `index` up to its first space.
    static std::string backdateWithRange(size_t index, const std::string& text);
    static std::string fitleDateWithString(const std::string& text);
    static std::string returnAdslWith(const std::string& code);

    // ---- Lifecycle ----
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // ---- Operations ----
    void resquestHotelOrder();
    void initSubViews();
    void initBottomView();
    void showPriceDetail();
    void creatDimBtn();
    void removeDimBtn();
    void createFareWithName(const std::string& name);
    void removeDetailFareCoverView();
    void addCoverView();
    void telephoneClick(pf::Button& button);
    void cancelClick();
    void removeCoverView();
    void reomveCoverFromSuperView();
    void cancelOrder(const std::shared_ptr<PCMOrderListModel>& item);
    void payBtn_click();
    void backHomePage();

    // Row delegates
    void detailFareDelegateClick() override;
    void hotailBtnClik(pf::Button& button) override;
    void callPhoneClick() override;
    void sourceLineClick() override;
    void daydetailFareDelegateClick() override;
    void showRoomDetial() override;
    void notificationRemoveCoverView() override;

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return 4; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    std::string typeName() const override { return "HotelOrderDetailViewController"; }

private:
    // Nights from check-in to check-out of the summary (0 when a date does not read).
    long nights() const;
    // The first room of the hotel and its first rate plan (nullptr when there is none).
    std::shared_ptr<HotelDetailRoomModel> firstRoom() const;
    std::shared_ptr<HotelPolicyModel> firstPlan() const;
    std::string breakfastText() const;
    std::string guestText() const;
    // The breakdown lines (title, amount) of the price breakdown.
    std::vector<std::pair<std::string, std::string>> priceLines() const;
    void orderAnswered(const ServiceReply& reply);
    void cancelConfirmed();
    void backToList();
    double barHeight() const;
    bool unpaid() const;

    std::string code_;
    std::function<void(const std::string&)> handBack_;
    bool showNavigationRight_ = false;
    std::shared_ptr<PCMOrderListModel> listMode_;
    std::shared_ptr<PCMHotelDOrderModel> dMode_;
    std::shared_ptr<PCMHotelDOrderBookModel> bookModel_;
    std::shared_ptr<HotelSimilarCityModel> similarCityModel_;
    std::shared_ptr<HotelModel> hotelModel_;
    std::shared_ptr<pf::TableView> tableView_;
    std::weak_ptr<pf::View> bottomView_;
    std::shared_ptr<pf::Button> priceBtn_;
    std::weak_ptr<CSOneButton> displayPriceDetailBtn_;
    std::shared_ptr<pf::Button> dimBtn_;
    std::shared_ptr<NewFlightPriceDetail> myflightcell_;
    std::shared_ptr<pf::View> detailfareCover_;
    std::weak_ptr<pf::View> cover_;
    std::weak_ptr<pf::View> buttonView_;
    std::weak_ptr<pf::View> coverView_;
    std::weak_ptr<HotelRoomDetailView> hotelRoomDetailView_;
};
