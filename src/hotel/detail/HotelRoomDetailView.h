#pragma once
// HotelRoomDetailView: the card that pops up over a screen with what is known of one room type
// and one rate plan: the room photo, the room facts (HotelRoomInfoTableViewCell), the hotel's
// in-room facilities when asked for, and, for a prepaid plan, the refund notes. Opened from the
// hotel detail (haveFooterView) it also has a bottom bar with the price ("￥%ld") and the book
// button ("预订", "担保" or "预付"; "已售罄" on grey when the integer value of `bookingFlag` is not 0).
//
// Every opener: create() at (20, H × 80 / 667, W − 40, H − H × 160 / 667), set the properties
// (row 2), makeRoomDetailPage(), title the card (label(): the room's `roomTypeCodeDescription`,
// else its `roomName`), round its corners (8) and put it on the key window above a grey
// (76,76,76) cover at alpha 0.8 whose tap removes both; the opener keeps card and cover weakly.
//
// The book button applies the employee-welfare limits of a welfare plan ("Y"): an allowance
// (`staffWelfareCount`) below 1 is refused with "本年度您可预订的员工福利房数量已用完，无法再次预订",
// one below the nights with "您最多可预订1间%li晚员工福利房"; otherwise the delegate books, the
// cover goes and the card removes itself. The close button tells the delegate to remove the
// cover and removes the card.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableView.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class HotelDetailRoomModel;
class HotelModel;
class HotelPolicyModel;
class HotelRoomInfoTableViewCell;

class HotelRoomDetailViewDelegate {
public:
    virtual ~HotelRoomDetailViewDelegate() = default;
    virtual void hotelRoomDetailView_ClickOrderWithRoom(const std::shared_ptr<HotelDetailRoomModel>& room,
                                                        const std::shared_ptr<HotelPolicyModel>& policy,
                                                        const std::shared_ptr<HotelModel>& hotel) {}
    virtual void notificationRemoveCoverView() {}
};

class HotelRoomDetailView : public pf::View, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kUsedUp = "本年度您可预订的员工福利房数量已用完，无法再次预订";
    static constexpr const char* kNightsLimit = "您最多可预订1间%li晚员工福利房";
    static constexpr const char* kCaption = "服务设施：";
    static constexpr const char* kSoldOut = "已售罄";
    static constexpr const char* kCloseLabel = "关闭";
    static constexpr const char* kCardId = "hotelRoomCard";
    static constexpr const char* kShortRefundNote =
        "根据您的支付渠道（现金支付或积分支付），退款将在1-5个工作日内返还至您的原支付账户。如有任何疑问，请拨打客服电话：";
    static constexpr const char* kRefundNote =
        "订单支付后距入住时间48小时内，订单不可取消，若未入住，全额收取房费。支付后距离入住时间48小时前可申请取消修改，"
        "取消后使用的代金券将不予返还，同时根据您的支付渠道（现金支付或积分支付），退款将在1-5个工作日内返还至您的原支付账户。"
        "如有任何疑问，请拨打客服电话：";
    static constexpr double kTopBarHeight = 40;
    static constexpr double kInfoRowHeight = 163;

    explicit HotelRoomDetailView(const pf::Rect& frame);
    ~HotelRoomDetailView() override;
    // The card at `frame`, listening for its facts row's "ChangeRow".
    static std::shared_ptr<HotelRoomDetailView> create(const pf::Rect& frame);
    // The frame every opener gives the card in a window of `size`.
    static pf::Rect cardFrame(pf::Size size);

    // ---- Set before makeRoomDetailPage ----
    std::weak_ptr<HotelRoomDetailViewDelegate> delegate;
    bool haveFooterView = false;
    std::string idate, odate;  // "yyyy-MM-dd"
    long row = 2;
    std::shared_ptr<HotelDetailRoomModel> roomModel;
    std::shared_ptr<HotelPolicyModel> policyModel;
    std::shared_ptr<HotelModel> hotelModel;
    void setDelegate(std::weak_ptr<HotelRoomDetailViewDelegate> value) { delegate = std::move(value); }
    void setHaveFooterView(bool value) { haveFooterView = value; }
    void setIdate(const std::string& date) { idate = date; }
    void setOdate(const std::string& date) { odate = date; }
    void setRow(long rows) { row = rows; }
    void setRoomModel(std::shared_ptr<HotelDetailRoomModel> room) { roomModel = std::move(room); }
    void setPolicyModel(std::shared_ptr<HotelPolicyModel> policy) { policyModel = std::move(policy); }
    void setHotelModel(std::shared_ptr<HotelModel> hotel) { hotelModel = std::move(hotel); }

    void makeRoomDetailPage();
    // The title label of the top bar; the opener sets its text.
    const std::shared_ptr<pf::Label>& label() const { return label_; }
    // The title an opener gives the card: the room's description, else its name.
    static std::string titleOfRoom(const HotelDetailRoomModel& room);

    // ---- Actions ----
    void changeRow(long rows);
    void removeTheView();
    void orderwjd();

    // ---- What the card shows ----
    // The notes under the table ("" without notes).
    std::string notesText() const;
    // The heights: the caption's and the facility text's, as measured.
    double calculatorHeight(const std::vector<std::string>& facilities);

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return row; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "HotelRoomDetailView"; }

private:
    std::shared_ptr<pf::View> makeNotesFooter(double width) const;

    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::Label> label_;
    std::shared_ptr<HotelRoomInfoTableViewCell> infoCell_;
    std::shared_ptr<pf::View> topBar_;
    std::shared_ptr<pf::View> bottomBar_;
    std::shared_ptr<pf::Label> priceLabel_;
    std::weak_ptr<pf::Button> orderBtn_;
    std::vector<std::string> facilities_;
    std::vector<double> facilityHeights_;
    double threeCellHeight_ = 0;
    double captionWidth_ = 0;
};
