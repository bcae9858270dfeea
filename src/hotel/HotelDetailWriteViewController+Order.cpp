// The booking form's book button: the checks, the password steps, the order request and what
// follows its reply.
#include <cstdio>

#include "base/Router.h"
#include "base/screens/AccountScreens.h"
#include "base/Routes.h"
#include "base/screens/FlightScreens.h"
#include "core/Amounts.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/SharedSelf.h"
#include "core/StringCommon.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelDetailWriteViewController.h"
#include "hotel/HotelHelpers.h"
#include "core/HotelModel.h"
#include "hotel/HotelPayWithPoints.h"
#include "hotel/HotelOrderRequest.h"
#include "hotel/HotelSaveOrderModel.h"
#include "hotel/PCMNWE+Hotel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "hotel/detail/PointsPayModel.h"
#include "hotel/payment/HotelNewPayViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"

// ---- The request ----

HotelOrderRequest HotelDetailWriteViewController::orderRequest() const {
    HotelOrderRequest order;
    order.hotel = hotelModel_;
    order.room = roomModel_;
    order.plan = hotelPolicyModel_;
    order.guests = passengerMutArray_;
    order.contact = contactModel_;
    order.checkIn = idate_;
    order.checkOut = odate_;
    order.rooms = price_.rooms();
    order.arriveTime = arriveTime_;
    order.prepaid = isPrepay();
    order.memberId = GlobalUtils::getMemberId();
    order.clientAddress = HotelHelpers::deviceIPAddress();
    order.takeAmounts(price_);
    return order;
}

void HotelDetailWriteViewController::requestCreatOrder() {
    const HotelOrderRequest order = orderRequest();
    // No order goes out with an amount below zero (the plan's price among them), nor with a total
    // past what any amount can be (a price past it is a cost never met): refused with the form's
    // failure text, and nothing is posted.
    if (order.anyAmountBelowZero() || !Amounts::payable(price_.totalPrice())) {
        customAlert(kOrderFailed);
        return;
    }
    if (reserveType_ == 1) {
        pf::Analytics::shared().event("submit_hotel_guarantee");
        pushPaymentScreen("", "", order);
        return;
    }
    pf::Analytics::shared().event(reserveType_ == 2 ? "submit_hotel_payment" : "submit_hotel_reserve");
    ProgressOverlayPCM::showMessagePCM(kBooking);
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::saveHotelOrder(order, [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        if (auto s = weak.lock()) s->handleOrderReply(reply);
    }));
}

// ---- The book button ----

std::string HotelDetailWriteViewController::payTips() const {
    return std::string(HotelOrderRequest::hasHotelCode(hotelModel_.get()) ? kRefundNote : kShortRefundNote) + AppSettings::shared().serviceTelephone();
}

void HotelDetailWriteViewController::payBtn_click() {
    pf::Analytics::shared().event("discover_hotel_homeprice");
    // Points still being typed are taken first, as their entry ends: the order goes with what the
    // field says, and so do the amount and the price detail.
    view()->endEditing(true);
    auto refuse = [this](const std::string& message) {
        showAlertViewWithTitle("提示", message, std::vector<std::string>{}, "确定", nullptr);
    };
    if (passengerMutArray_.empty()) {
        refuse(kNoGuest);
        return;
    }
    if (long(passengerMutArray_.size()) > 2 * price_.rooms()) {
        char message[64];
        std::snprintf(message, sizeof message, kTooManyGuests, 2 * price_.rooms());
        refuse(message);
        return;
    }
    if (!contactModel_) {
        refuse(kNoContact);
        return;
    }
    if (price_.remainingPrice() >= 1 && !GlobalUtils::hasSetZhiFuPwd()) {
        std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
        auto alert = showAlertViewWithTitle("提示", kNoPayPassword, std::vector<std::string>{"去设置"}, "取消",
                                            [weak](long index) {
                                                auto s = weak.lock();
                                                if (s && index == 1) s->pushPayPasswordScreen(kSetPayPasswordTitle);
                                            });
        if (alert) alert->tag = kSetPasswordTag;
        return;
    }
    if (price_.truePayPrice() != 0) {
        if (price_.remainingPrice() < 200) {
            placeOrder();
        } else {
            showPayKeypad();
        }
        return;
    }
    showPointsSheet();
}

void HotelDetailWriteViewController::showPayKeypad() {
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kPayPasswordKeypad, Contracts::PayPassword{}, sharedSelf(this),
                    [weak](const Contracts::PayPasswordOutcome& outcome) {
                        if (auto self = weak.lock()) self->keypadAnswered(outcome);
                    });
}

void HotelDetailWriteViewController::showPointsSheet() {
    auto model = std::make_shared<PointsPayModel>();
    model->hotelName = hotelModel_ ? hotelModel_->name : "";
    model->setRoomType(roomModel_ ? roomModel_->roomName : "");
    model->setInDate(idate_);
    model->setOutDate(odate_);
    model->nights = HotelHelpers::nightsBetween(idate_, odate_);
    model->rooms = price_.rooms();
    model->setPrice(hotelPolicyModel_ ? hotelPolicyModel_->avgAmount : "");
    model->payTips = payTips();
    model->setTruePayPoints(price_.usedVIPScore());
    auto sheet = HotelPayWithPoints::hotelPayWithPoints(pf::Screen::main().bounds());
    sheet->setModel(model);
    sheet->setCheckInPersonArray(passengerMutArray_);
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    sheet->setPointsPayClickBlock([weak] {
        auto s = weak.lock();
        if (!s) return;
        if (auto shown = s->hotelPayWithPoints_.lock()) shown->hiddenHotelPayPointView();
        s->showPayKeypad();
    });
    auto nav = navigationController();
    sheet->showHotelPayPointsViewInView(nav ? nav->view() : view());
    hotelPayWithPoints_ = sheet;
}

void HotelDetailWriteViewController::keypadAnswered(const Contracts::PayPasswordOutcome& outcome) {
    using Kind = Contracts::PayPasswordOutcome::Kind;
    if (outcome.kind == Kind::Closed) return;
    const auto stored = GlobalUtils::secretForKey("zhifuPwd");
    if (outcome.kind == Kind::Accepted && stored && !stored->empty() &&
        StringCommon::md5(outcome.digits) == pf::toUpper(*stored)) {
        placeOrder();
        return;
    }
    if (outcome.kind != Kind::Forgotten) {
        // A refusal never shows the success icon.
        ProgressOverlayPCM::showError(kWrongPassword);
        return;
    }
    pushPayPasswordScreen(kFindPasswordTitle);
}

void HotelDetailWriteViewController::pushPayPasswordScreen(const std::string& title) {
    Router::push(*this, Routes::kSetPayPassword, {.titleName = title});
}

void HotelDetailWriteViewController::placeOrder() { requestCreatOrder(); }

// ---- The reply ----

void HotelDetailWriteViewController::handleOrderReply(const ServiceReply& reply) {
    if (reply.failed()) {
        customAlert(kOrderFailed);
        return;
    }
    if (!reply.accepted()) {
        // The client has already acted on a reply it handled itself; there is nothing to add.
        if (reply.code.empty() && reply.message.empty()) return;
        customAlert(reply.message);
        return;
    }
    auto created = HotelSaveOrderModel::fromReplyData(reply.data);
    if (!created || created->serialId.empty()) {
        // No order was handed on: say so rather than stay silent.
        customAlert(reply.message.empty() ? kOrderFailed : reply.message);
        return;
    }
    orderNum_ = created->serialId;
    const long cash = price_.cashAmount();
    if (reserveType_ == 2 && cash > 0) {
        pushPaymentScreen(created->serialId, created->getScore, std::nullopt);
        return;
    }
    pf::Analytics::shared().event("hotel_reserve_success");
    pushSuccessPage(created->serialId, created->getScore, cash);
}

void HotelDetailWriteViewController::pushPaymentScreen(const std::string& serialId, const std::string& score,
                                                       const std::optional<HotelOrderRequest>& guarantee) {
    auto nav = navigationController();
    if (!nav) return;
    auto pay = std::make_shared<HotelNewPayViewController>();
    pay->setHotelName(hotelModel_ ? hotelModel_->name : "");
    pay->setHotelCode(hotelModel_ ? hotelModel_->hotelCode : "");
    pay->setHotelModel(hotelModel_);
    pay->setOrderNum(guarantee ? orderNum_.value_or("") : serialId);
    if (!guarantee) pay->setGetScore(score);
    pay->setProdType("2");
    pay->setRoomType(roomModel_ ? (guarantee ? roomModel_->roomTypeRemark : roomModel_->roomName) : "");
    pay->setRoomNum(price_.rooms());
    pay->setNights(HotelHelpers::nightsBetween(idate_, odate_));
    pay->setRoomPrice(hotelPolicyModel_ ? long(hotelPolicyModel_->price()) : 0);
    pay->setInDate(idate_);
    pay->setOutDate(odate_);
    pay->setRoomName(roomModel_ ? roomModel_->roomName : "");
    pay->setTravellCardPrice(price_.remainingPrice());
    pay->setRedPacketPrice(long(price_.redPecketPrice()));
    pay->setIsCreditOrder(guarantee.has_value());
    if (guarantee) {
        pay->setOrder(*guarantee);
        pay->setRoomModel(roomModel_);
        pay->setHotelPolicyModel(hotelPolicyModel_);
    }
    nav->pushViewController(pay, true);
}

void HotelDetailWriteViewController::pushSuccessPage(const std::string& serialId, const std::string& score, long cash) {
    char payAmount[48];
    std::snprintf(payAmount, sizeof payAmount, "%.1f", double(cash));
    Routes::PaySuccess params;
    params.orderNum = "TH" + serialId;
    params.cashbackPoints = score;
    params.orderSourceType = 2;
    params.reserveType = static_cast<unsigned long>(reserveType_);
    params.totalPrice = std::to_string(price_.totalPrice());
    params.payAmount = payAmount;
    params.outDate = odate_;
    if (hotelModel_) {
        params.productName = hotelModel_->name;
        params.cityName = hotelModel_->cityName;
        params.cityCode = hotelModel_->city;
        params.hotelModel = hotelModel_->toDictionary();
    }
    if (roomModel_) params.roomTypeId = roomModel_->roomTypeId;
    Router::push(*this, Routes::kPaySuccess, params);
}
