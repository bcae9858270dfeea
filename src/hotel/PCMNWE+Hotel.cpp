#include "hotel/PCMNWE+Hotel.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "hotel/HotelHelpers.h"
#include "platform/foundation/Strings.h"

PCMNWE::Request PCMNWE::hotelDWithMemberId(const std::string& hotelCode, const std::string& orderNum,
                                           const std::string& /*roomTypeId*/, Handler handler) {
    pf::Value form = pf::Value::makeDict();
    if (pf::hasPrefix(orderNum, "THCT")) {
        form.set("rfo.serialIds", orderNum);
    } else {
        const std::string member = GlobalUtils::getMemberId();
        form.set("booking.crsResNo", orderNum);
        form.set("booking.hotelCode", hotelCode);
        form.set("booking.accountID", member);
        form.set("booking.bookerEntity.cardNo", member);
    }
    return HotelHelpers::post("hotelOfHte/searchOrder", form, std::move(handler));
}

PCMNWE::Request PCMNWE::cancelHotelOrder(const pf::Value& fields, Handler handler) {
    return HotelHelpers::post("hotelOfHte/deleteOrder", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::saveHotelOrder(const pf::Value& fields, Handler handler) {
    return HotelHelpers::post("hotelOfHte/saveOrder", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::queryHotelCouponRules(const std::string& memberId, Handler handler) {
    return HotelHelpers::post("staffWelfare/QueryCouponRules",
                              pf::Value::makeDict({{"memberId", memberId}, {"orderType", "2"}}), std::move(handler));
}

PCMNWE::Request PCMNWE::hotelCardTypes(Handler handler) {
    return HotelHelpers::post("hotelOfHte/getCardTypeList", pf::Value::makeDict({{"payType", "0"}}),
                              std::move(handler));
}

PCMNWE::Request PCMNWE::checkHotelCardNumber(const std::string& cardType, const std::string& cardNumber,
                                             Handler handler) {
    return HotelHelpers::post("hotelOfHte/checkCardNo",
                              pf::Value::makeDict({{"rfo.creditCardInfo.cardtype", cardType},
                                                   {"rfo.creditCardInfo.cardNumber", cardNumber}}),
                              std::move(handler));
}
