#pragma once
// CreditPayViewController: "订单支付" for a guarantee booking: the credit-card guarantee form. The
// hotel payment screen opens it once the card number was checked, with the card type and
// number, the chosen card type (its `biggerLogo` is the issuer's logo), the hotel, room
// and rate plan, the check-out date and the booking's order, not sent yet (HotelOrderRequest).
//
// Six rows: 0 "持卡人姓名", 1 "证件类型" (a sheet: 身份证 / 护照 / 军官证), 2 "证件号" (18
// characters at most for 身份证), 3 "有效期" (a year-month picker), 4 "安全码" (3 digits), 5
// "手机号" (11 digits). "确认支付" checks the rows in a fixed order; the first failure shows an
// alert "提示" / its text / "确定", after which that row is entered. When everything passes the
// booking's order goes out with the card (PCMNWE::saveHotelOrder) behind "担保中...". "1000"
// with the booking record (`data`, or the first element of a `data` list) opens the
// payment-success page as a booking (reserve type 0, order "TH" + `serialId`);
// "1010" shows the service's message; anything else, and a failed request, "担保失败, 请稍后再试".
// After a failed check, the return key and the two choosers no longer move on to the next row
// until "确认支付" is tapped again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/ServiceReply.h"
#include "hotel/HotelOrderRequest.h"
#include "hotel/payment/CSTimerPickView.h"
#include "hotel/payment/CreditPayModel.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

class HotelCardTypeModel;
class HotelModel;
class HotelDetailRoomModel;
class HotelPolicyModel;
class TextFieldCell;
class CreditPayTableHeaderView;

class CreditPayViewController : public BaseViewController,
                                public pf::TableViewDataSource,
                                public pf::TableViewDelegate,
                                public pf::TextFieldDelegate,
                                public CSTimerPickViewDelegate {
public:
    static constexpr const char* kTitle = "订单支付";
    static constexpr const char* kPayTitle = "确认支付";
    static constexpr const char* kSheetTitle = "请选择证件类型";
    static constexpr const char* kBusyText = "担保中...";
    static constexpr const char* kFailure = "担保失败, 请稍后再试";
    static constexpr const char* kNoRecord = "担保失败";
    static constexpr long kRows = 6;

    CreditPayViewController();
    ~CreditPayViewController() override;

    // ---- Inputs ----
    void setBankName(const std::string& name) { bankName_ = name; }
    void setBankNum(const std::string& number) { bankNum_ = number; }
    void setCardType(std::shared_ptr<HotelCardTypeModel> type) { cardType_ = std::move(type); }
    void setHotelModel(std::shared_ptr<HotelModel> hotel) { hotelModel_ = std::move(hotel); }
    void setRoomModel(std::shared_ptr<HotelDetailRoomModel> room) { roomModel_ = std::move(room); }
    void setHotelPolicyModel(std::shared_ptr<HotelPolicyModel> policy) { hotelPolicyModel_ = std::move(policy); }
    void setOdate(const std::string& date) { odate_ = date; }
    void setOrder(HotelOrderRequest order) { order_ = std::move(order); }

    // ---- Lifecycle ----
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // ---- Actions ----
    // "确认支付".
    void payBtn();
    bool chickData();
    // nullopt for a valid mobile number; otherwise why it is not.
    static std::optional<std::string> valiMobile(const std::string& mobile);
    void requestCreditPay();
    // Row 1 opens the certificate sheet, row 3 the expiry picker, the others take the keyboard.
    void textFieldBecomeFirstResponer(long row);
    void createPayWayPickView();
    void showCertificateSheet();
    void certificateChosen(long index);
    void setTableViewHeaderAndFooter();
    void hideKeyBoard();
    void changeContentViewPoint(const pf::Notification& notification);
    void recoveryTableViewFrame(const pf::Notification& notification);

    // CSTimerPickViewDelegate
    void sureBtnClickedCatchTime(const std::string& time) override;
    // pf::TextFieldDelegate
    void didBeginEditing(pf::TextField& field) override;
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    bool shouldReturn(pf::TextField& field) override;
    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return kRows; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView& scrollView) override;

    std::string typeName() const override { return "CreditPayViewController"; }

private:
    // The entry field of a row (0 to 5).
    std::shared_ptr<pf::TextField> fieldOfRow(long row) const;
    bool fail(const std::string& message, long row);
    std::shared_ptr<pf::View> keyboardBar();
    void guaranteeAnswered(const ServiceReply& reply);

    std::string bankName_, bankNum_, odate_;
    std::shared_ptr<HotelCardTypeModel> cardType_;
    HotelOrderRequest order_;
    std::shared_ptr<HotelModel> hotelModel_;
    std::shared_ptr<HotelDetailRoomModel> roomModel_;
    std::shared_ptr<HotelPolicyModel> hotelPolicyModel_;

    std::vector<std::shared_ptr<TextFieldCell>> cells_;
    std::shared_ptr<CSTimerPickView> timerPickView_;
    std::shared_ptr<pf::View> kbToolbar_;
    std::shared_ptr<pf::TableView> tableView_;
    pf::Rect orginTableViewFrame_;
    std::optional<long> selectedTextField_;
    bool isIdCard_ = false;
    bool isError_ = false;
    CreditPayModel payModel_;
};
