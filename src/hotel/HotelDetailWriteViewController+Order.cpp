// The booking form's book button: the checks, the password steps, the order request and what
// follows its reply.
#include <cstdio>

#include "base/Router.h"
#include "base/Routes.h"
#include "core/Amounts.h"
#include "core/booking/ContactModel.h"
#include "core/booking/TravellerModel.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/SharedSelf.h"
#include "core/StringCommon.h"
#include "core/booking/RedPacketOrderModel.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelDetailWriteViewController.h"
#include "hotel/HotelHelpers.h"
#include "hotel/HotelModel.h"
#include "hotel/HotelPayWithPoints.h"
#include "hotel/HotelSaveOrderModel.h"
#include "hotel/PCMNWE+Hotel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "hotel/detail/PointsPayModel.h"
#include "hotel/payment/HotelNewPayViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Strings.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

std::string orderCount(long value) { return std::to_string(value); }

std::string orderDayAfter(const std::string& first, long days) {
    auto date = GlobalUtils::dateWithFormatString(first);
    if (!date) return "";
    return GlobalUtils::stringWithDate(pf::Calendar::current().addDays(*date, int(days)));
}

}  // namespace

// ---- The request ----

std::string HotelDetailWriteViewController::getIPAddress() { return HotelHelpers::deviceIPAddress(); }

HotelDetailWriteViewController::OrderParameters HotelDetailWriteViewController::orderParameters() const {
    OrderParameters p;
    auto add = [&p](const std::string& key, const std::string& value) { p.emplace_back(key, value); };
    const HotelModel empty{};
    const HotelModel& hotel = hotelModel_ ? *hotelModel_ : empty;
    const std::string roomName = roomModel_ ? roomModel_->roomName : "";
    const std::string policyId = hotelPolicyModel_ ? hotelPolicyModel_->policyId : "";
    // The plan's price as it came; one that is no finite number goes as absent.
    const std::string avgAmount = hotelPolicyModel_ ? Amounts::finiteText(hotelPolicyModel_->avgAmount) : "";
    const std::string contactName = contactModel_ ? contactModel_->msurname : "";
    const std::string contactMobile = contactModel_ ? contactModel_->mmobile : "";
    const std::string contactEmail = contactModel_ ? contactModel_->memail : "";
    const long nights = HotelHelpers::nightsBetween(idate_, odate_);

    auto guestKeys = [&] {
        for (size_t i = 0; i < passengerMutArray_.size(); ++i) {
            const auto& guest = *passengerMutArray_[i];
            char prefix[48];
            std::snprintf(prefix, sizeof prefix, "booking.guestes[%d].", int(i));
            const std::string g = prefix;
            add(g + "firstName", guest.fristName);
            add(g + "lastName", guest.lastName);
            add(g + "chinesName", guest.userName);
            add(g + "gender", guest.sex == "0" ? "男" : "女");
            add(g + "title", "");
            add(g + "mobile", guest.phone);
            add(g + "email", "");
            add(g + "certificateNo", guest.certNo);
        }
    };

    add("numberOfDays", orderCount(nights));
    if (hotelHasCode()) {
        add("sourceType", "TH");
        add("booking.chainCode", hotel.chainCode);
        add("booking.hotelCode", hotel.hotelCode);
        add("booking.hotelName", hotel.name);
        add("booking.crsResNo", "");
        add("booking.extraResNo", "");
        add("booking.roomCode", roomModel_ ? roomModel_->roomTypeCode : "");
        add("booking.roomName", roomName);
        add("pricePolicyId", policyId);
        add("booking.rateCode", policyId);
        add("booking.adults", "1");
        add("booking.childs", "0");
        add("booking.numofRooms", orderCount(roomNum_));
        add("booking.startDate", idate_);
        add("booking.endDate", odate_);
        for (const char* key : {"booking.guaranteeType", "booking.cardType", "booking.cardNumber", "booking.cardName",
                                "booking.expirationDate", "booking.comments"}) {
            add(key, "");
        }
        add("booking.earliestTime", arriveTime_);
        add("booking.lastTime", arriveTime_);
        add("booking.payAmount", avgAmount);
        add("booking.bookerEntity.cardNo", "");
        add("booking.bookerEntity.firstName", contactName);
        add("booking.bookerEntity.lastName", "");
        add("booking.bookerEntity.title", "");
        add("booking.bookerEntity.mobile", contactMobile);
        add("booking.bookerEntity.email", contactEmail);
        for (long d = 0; d < nights; ++d) {
            char key[64];
            std::snprintf(key, sizeof key, "booking.dailyDetails[%d].DailyDate", int(d));
            add(key, orderDayAfter(idate_, d));
            std::snprintf(key, sizeof key, "booking.dailyDetails[%d].dailyPrice", int(d));
            add(key, avgAmount);
        }
        guestKeys();
    } else {
        const std::shared_ptr<TravellerModel> first = passengerMutArray_.empty() ? nullptr : passengerMutArray_.front();
        add("sourceType", "CT");
        add("rfo.hotelInfo.hotelId", hotel.hotelId);
        add("rfo.hotelInfo.hotelName", hotel.name);
        add("rfo.hotelInfo.roomTypeId", roomModel_ ? roomModel_->roomTypeId : "");
        add("booking.roomName", roomName);
        add("rfo.hotelInfo.policyId", policyId);
        add("booking.payAmount", avgAmount);
        add("rfo.hotelInfo.totalAmountPrice", avgAmount);
        add("rfo.hotelInfo.protocolAmount", avgAmount);
        add("rfo.bookInfo.comeDate", idate_);
        add("rfo.bookInfo.leaveDate", odate_);
        add("rfo.bookInfo.rooms", orderCount(roomNum_));
        add("rfo.bookInfo.arriveTime", arriveTime_);
        add("rfo.guestInfo.contactName", contactName);
        add("rfo.guestInfo.contactMobile", contactMobile);
        add("rfo.guestInfo.guestName", first ? first->userName : "");
        add("rfo.guestInfo.guestMobile", first && !first->phone.empty() ? first->phone : contactMobile);
        add("rfo.guestInfo.contactEmail", contactEmail);
        add("rfo.platInfo.orderIP", getIPAddress());
        guestKeys();
        std::string others;
        for (size_t i = 1; i < passengerMutArray_.size(); ++i) {
            const std::string& name = passengerMutArray_[i]->userName;
            if (name.empty()) continue;
            if (!others.empty()) others += ",";
            others += name;
        }
        add("rfo.guestInfo.otherGuests", others);
    }

    auto coupon = lastUsedCoupon();
    const std::string couponCode = coupon ? coupon->poolCode : "";
    const std::string couponAmount = coupon ? Amounts::finiteText(coupon->quotAmount) : "0";
    char payAmount[48];
    std::snprintf(payAmount, sizeof payAmount, "%.1f",
                  double(totalPrice_ - remainingPrice_ - long(pf::Value(couponAmount).toInt())));
    // The common end replaces the plan's amount given above, in its place.
    for (auto& [key, value] : p) {
        if (key == "booking.payAmount") value = payAmount;
    }
    add("booking.totalAmount", orderCount(totalPrice_));
    add("booking.points", usedVIPScore_);
    add("booking.pointsDeduction", orderCount(remainingPrice_));
    add("booking.couponCode", couponCode);
    add("booking.couponAmount", couponAmount);
    add("booking.cashPrice", "");
    add("booking.prepayYN", reserveType_ == 2 ? "Y" : "N");
    add("booking.accountID", GlobalUtils::getMemberId());
    add("welfareRoomYN", hotelPolicyModel_ && hotelPolicyModel_->welfareRoomYN == "Y" ? "Y" : "N");
    return p;
}

void HotelDetailWriteViewController::requestCreatOrder() {
    pf::Value dict = pf::Value::makeDict();
    for (const auto& [key, value] : orderParameters()) dict.set(key, value);
    // No order goes out with an amount below zero (the plan's price among them): refused with
    // the form's failure text, and nothing is posted.
    if (Amounts::anyBelowZero(dict, {"payAmount", "dailyPrice", "totalAmountPrice", "protocolAmount", "totalAmount",
                                     "points", "pointsDeduction", "couponAmount"})) {
        customAlert(kOrderFailed);
        return;
    }
    if (reserveType_ == 1) {
        pf::Analytics::shared().event("submit_hotel_guarantee");
        pushPaymentScreen("", "", true, dict);
        return;
    }
    pf::Analytics::shared().event(reserveType_ == 2 ? "submit_hotel_payment" : "submit_hotel_reserve");
    ProgressOverlayPCM::showMessagePCM(kBooking);
    std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::saveHotelOrder(dict, [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        if (auto s = weak.lock()) s->handleOrderReply(reply);
    }));
}

// ---- The book button ----

std::string HotelDetailWriteViewController::payTips() const {
    return std::string(hotelHasCode() ? kRefundNote : kShortRefundNote) + AppSettings::shared().serviceTelephone();
}

void HotelDetailWriteViewController::payBtn_click() {
    pf::Analytics::shared().event("discover_hotel_homeprice");
    auto refuse = [this](const std::string& message) {
        showAlertViewWithTitle("提示", message, std::vector<std::string>{}, "确定", nullptr);
    };
    if (passengerMutArray_.empty()) {
        refuse(kNoGuest);
        return;
    }
    if (long(passengerMutArray_.size()) > 2 * roomNum_) {
        char message[64];
        std::snprintf(message, sizeof message, kTooManyGuests, 2 * roomNum_);
        refuse(message);
        return;
    }
    if (!contactModel_) {
        refuse(kNoContact);
        return;
    }
    if (remainingPrice_ >= 1 && !GlobalUtils::hasSetZhiFuPwd()) {
        std::weak_ptr<HotelDetailWriteViewController> weak = sharedSelf(this);
        auto alert = showAlertViewWithTitle("提示", kNoPayPassword, std::vector<std::string>{"去设置"}, "取消",
                                            [weak](long index) {
                                                auto s = weak.lock();
                                                if (s && index == 1) s->pushPayPasswordScreen(kSetPayPasswordTitle);
                                            });
        if (alert) alert->tag = kSetPasswordTag;
        return;
    }
    if (truePayPrice_ != 0) {
        if (remainingPrice_ < 200) {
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
    model->rooms = roomNum_;
    model->setPrice(hotelPolicyModel_ ? hotelPolicyModel_->avgAmount : "");
    model->payTips = payTips();
    model->setTruePayPoints(usedVIPScore_);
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
    Router::push(*this, Routes::kSetPayPassword, pf::Value::makeDict({{"titleName", title}}));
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
    const long cash = cashAmount();
    if (reserveType_ == 2 && cash > 0) {
        pushPaymentScreen(created->serialId, created->getScore, false, pf::Value());
        return;
    }
    pf::Analytics::shared().event("hotel_reserve_success");
    pushSuccessPage(created->serialId, created->getScore, cash);
}

void HotelDetailWriteViewController::pushPaymentScreen(const std::string& serialId, const std::string& score,
                                                       bool guarantee, const pf::Value& orderDict) {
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
    pay->setRoomNum(roomNum_);
    pay->setNights(HotelHelpers::nightsBetween(idate_, odate_));
    pay->setRoomPrice(hotelPolicyModel_ ? long(hotelPolicyModel_->price()) : 0);
    pay->setInDate(idate_);
    pay->setOutDate(odate_);
    pay->setRoomName(roomModel_ ? roomModel_->roomName : "");
    pay->setTravellCardPrice(remainingPrice_);
    pay->setRedPacketPrice(long(redPecketPrice_));
    pay->setIsCreditOrder(guarantee);
    if (guarantee) {
        pay->setOrderDict(orderDict);
        pay->setRoomModel(roomModel_);
        pay->setHotelPolicyModel(hotelPolicyModel_);
    }
    nav->pushViewController(pay, true);
}

void HotelDetailWriteViewController::pushSuccessPage(const std::string& serialId, const std::string& score, long cash) {
    char payAmount[48];
    std::snprintf(payAmount, sizeof payAmount, "%.1f", double(cash));
    pf::Value params = pf::Value::makeDict({{"orderNum", "TH" + serialId},
                                            {"cashbackPoints", score},
                                            {"productName", hotelModel_ ? hotelModel_->name : ""},
                                            {"orderSourceType", 2},
                                            {"reserveType", long(reserveType_)},
                                            {"cityName", hotelModel_ ? hotelModel_->cityName : ""},
                                            {"cityCode", hotelModel_ ? hotelModel_->city : ""},
                                            {"totalPrice", std::to_string(totalPrice_)},
                                            {"payAmount", payAmount},
                                            {"outDate", odate_},
                                            {"roomTypeId", roomModel_ ? roomModel_->roomTypeId : ""}});
    if (hotelModel_) params.set("hotelModel", hotelModel_->toDictionary());
    Router::push(*this, Routes::kPaySuccess, params);
}
