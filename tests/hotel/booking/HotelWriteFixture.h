#pragma once
// The hotel booking form against the fake service: a logged-in member with a points balance and
// coupons, the form opened on a plan of a hotel inside a navigation stack, guests and a contact
// chosen as the pickers answer, and stand-ins for the screens it opens by route.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../HotelFixture.h"
#include "account/AccountRoutes.h"
#include "account/ZCTradeInputView.h"
#include "core/booking/ContactModel.h"
#include "core/booking/TravellerModel.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelDetailWriteViewController.h"
#include "hotel/HotelModel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"

namespace hoteltest {

inline constexpr const char* kScore = "score/queryScore";
inline constexpr const char* kCoupons = "staffWelfare/QueryCouponRules";
inline constexpr const char* kSaveOrder = "hotelOfHte/saveOrder";

// A screen standing in for one opened by route.
class RouteStandIn : public pf::ViewController {
public:
    RouteStandIn(std::string r, Value p) : route(std::move(r)), params(std::move(p)) {}
    std::string route;
    Value params;
    std::string typeName() const override { return "RouteStandIn"; }
};

inline Value writePlan(const std::string& guarantee, const std::string& price = "358.00",
                       std::initializer_list<std::pair<const std::string, Value>> more = {}) {
    Value p = Value::makeDict({{"guaranteeType", guarantee}, {"avgAmount", price}, {"roomBreakfast", "双早"},
                               {"policyId", "P1"}, {"bookingFlag", "0"}, {"surplusRooms", "5"}});
    for (const auto& [k, v] : more) p.set(k, v);
    return p;
}

inline Value coupon(const std::string& no, const std::string& type, const std::string& amount,
                    const std::string& minimum = "", const std::string& required = "0") {
    return Value::makeDict({{"couponno", no}, {"coupontype", type}, {"couponamount", amount}, {"fullsubtract", minimum},
                            {"endtime", "2016/12/31"}, {"is_required", required}});
}

inline std::shared_ptr<TravellerModel> guest(const std::string& name, const std::string& phone = "",
                                             const std::string& certType = "1", const std::string& certNo = "110101") {
    return TravellerModel::fromDictionary(Value::makeDict(
        {{"userName", name}, {"fristName", name + "F"}, {"lastName", name + "L"}, {"sex", "0"}, {"phone", phone},
         {"certType", certType}, {"certNo", certNo}}));
}

class HotelWriteTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        AppSettings::shared().setPointsBase(service.baseUrl());
        defaults().setString(GlobalUtils::kMemberIdKey, "M1");
        setPoints(0);
        setCoupons({});
        AccountRoutes::registerRoutes();
        for (const char* route : {Routes::kPaySuccess, Routes::kSetPayPassword}) {
            const std::string name = route;
            Router::registerScreen(route, [this, name](const Value& params) {
                auto screen = std::make_shared<RouteStandIn>(name, params);
                opened.push_back(screen);
                return screen;
            });
        }
    }

    void setPoints(long usable) {
        service.reply(kScore, reply("1000", Value::makeDict({{"usable_score", std::to_string(usable)}})));
    }
    void setCoupons(const std::vector<Value>& coupons) {
        Value list = Value::makeArray();
        for (const auto& c : coupons) list.push(c);
        service.reply(kCoupons, reply("1000", list));
    }
    // The payment keypad is up; its digits typed one by one, then past its check.
    bool keypadUp() const { return d->find("ZCTradeView.cover") != nullptr; }
    void enterOnKeypad(const std::string& digits) {
        for (char c : digits) ASSERT_TRUE(d->tap(std::string(1, c))) << d->lastError();
        d->pump(0.3);
    }
    void setPassword(const std::string& digits) { GlobalUtils::setSecret("zhifuPwd", StringCommon::md5(digits)); }

    std::shared_ptr<HotelDetailWriteViewController> open(const Value& plan, const std::string& in = "2016-02-28",
                                                         const std::string& out = "2016-02-29",
                                                         const Value& hotel = Value()) {
        form = std::make_shared<HotelDetailWriteViewController>();
        form->setIdate(in);
        form->setOdate(out);
        form->setHotelPolicyModel(HotelPolicyModel::fromDictionary(plan));
        form->setRoomModel(HotelDetailRoomModel::fromDictionary(
            Value::makeDict({{"roomName", "高级大床房"}, {"roomTypeCode", "SKD"}, {"roomTypeId", "RT01"},
                             {"roomTypeRemark", "城景大床"}, {"staffWelfareCount", "2"}})));
        form->setHotelModel(HotelModel::fromDictionary(
            hotel.isDict() ? hotel
                           : Value::makeDict({{"name", "和平饭店"}, {"hotelCode", "H7"}, {"chainCode", "ZQV"},
                                              {"hotelId", "70"}, {"cityName", "上海"}, {"city", "SHA"}})));
        // Under a screen of its own, as the hotel detail pushes it.
        auto below = std::make_shared<pf::ViewController>();
        d->showScreen(below);
        below->navigationController()->pushViewController(form, false);
        d->pump(1);
        return form;
    }

    void chooseGuests(const std::vector<std::shared_ptr<TravellerModel>>& guests) {
        form->travellersChosen(guests);
        d->pump(0);
    }
    void chooseContact(const std::string& name = "王芳", const std::string& mobile = "13900001111") {
        form->contactChosen(ContactModel::fromDictionary(
            Value::makeDict({{"msurname", name}, {"mmobile", mobile}, {"memail", "w@example.com"}})));
        d->pump(0);
    }

    std::shared_ptr<pf::TableView> table() { return form->myTableView(); }
    long rows(long section) { return table()->numberOfRowsInSection(section); }
    template <class Cell = pf::TableViewCell>
    std::shared_ptr<Cell> cell(long section, long row) {
        table()->scrollToRowAtIndexPath(pf::IndexPath::forRow(row, section), pf::TableViewScrollPosition::Top, false);
        d->pump(0);
        return std::dynamic_pointer_cast<Cell>(table()->cellForRowAtIndexPath(pf::IndexPath::forRow(row, section)));
    }
    std::shared_ptr<pf::ViewController> topScreen() const {
        auto nav = form->navigationController();
        return nav ? nav->topViewController() : nullptr;
    }
    std::shared_ptr<RouteStandIn> lastOpened(const std::string& route) const {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
            if ((*it)->route == route) return *it;
        }
        return nullptr;
    }
    // The order request's fields as the form sent them (envelope left out).
    Value orderFields() {
        auto r = service.lastRequest(kSaveOrder);
        return r ? callerFields(*r) : Value();
    }

    std::shared_ptr<HotelDetailWriteViewController> form;
    std::vector<std::shared_ptr<RouteStandIn>> opened;
};

}  // namespace hoteltest
