#pragma once
// The hotel booking form against the fake service, used as a member uses it: a logged-in member
// with a points balance, coupons, travellers and contacts; the form opened on a plan of a hotel
// inside a navigation stack, as the hotel detail opens it; guests and a contact chosen in the
// real pickers; the keypad typed on; stand-ins for the success page and the password screen,
// which note what they were opened with.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../HotelFixture.h"
#include "account/AccountRoutes.h"
#include "base/screens/AccountScreens.h"
#include "base/screens/FlightScreens.h"
#include "common_info/CommonInfoRoutes.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelDetailWriteViewController.h"
#include "core/HotelModel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "support/Member.h"
#include "support/PayKeypad.h"
#include "support/Pickers.h"

namespace hoteltest {

inline constexpr const char* kScore = "score/queryScore";
inline constexpr const char* kCoupons = "staffWelfare/QueryCouponRules";
inline constexpr const char* kSaveOrder = "hotelOfHte/saveOrder";
inline constexpr const char* kTravellers = "traveler/getAllTravelers";
inline constexpr const char* kContacts = "commonContact/search";

// The member's travellers and contacts, as the pickers list them.
inline constexpr const char* kGuestList = R"([
    {"id":"T1","userName":"李雷","fristName":"Lei","lastName":"Li","sex":"0","certType":"1","certNo":"110101199003074514","type":"1"},
    {"id":"T2","userName":"韩梅梅","fristName":"Meimei","lastName":"Han","sex":"1","certType":"2","certNo":"G12345678","type":"1"},
    {"id":"T3","userName":"张伟","sex":"0","certType":"9","certNo":"S1","phone":"13700000003","type":"1"},
    {"id":"T4","userName":"甲","sex":"0","certType":"1","certNo":"110101199003070011","type":"1"},
    {"id":"T5","userName":"乙","sex":"1","certType":"1","certNo":"110101199003070022","phone":"13700000002","type":"1"},
    {"id":"T6","userName":"丙","sex":"0","certType":"1","certNo":"110101199003070033","type":"1"}])";
inline constexpr const char* kContactList = R"([
    {"id":"C1","msurname":"王芳","mmobile":"13900001111","memail":"w@example.com"},
    {"id":"C2","msurname":"李娜","mmobile":"13900139000","memail":""}])";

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

class HotelWriteTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        logIn("M1");
        setPoints(0);
        setCoupons({});
        service.reply(kTravellers, reply("1000", json(kGuestList)));
        service.reply(kContacts, reply("1000", json(kContactList)));
        AccountRoutes::registerRoutes();
        CommonInfoRoutes::registerRoutes();
        Router::registerScreen(Routes::kPaySuccess, [this](const Routes::PaySuccess& params) {
            auto screen = std::make_shared<RouteStandIn>(Routes::kPaySuccess.name, describe(params));
            opened.push_back(screen);
            return screen;
        });
        Router::registerScreen(Routes::kSetPayPassword, [this](const Routes::SetPayPassword& params) {
            auto screen = std::make_shared<RouteStandIn>(Routes::kSetPayPassword.name, describe(params));
            opened.push_back(screen);
            return screen;
        });
    }

    void setPoints(long usable) {
        service.reply(kScore, reply("1000", Value::makeDict({{"usable_score", std::to_string(usable)}})));
    }
    void setCoupons(const std::vector<Value>& coupons) {
        Value list = Value::makeArray();
        for (const auto& c : coupons) list.push(c);
        service.reply(kCoupons, reply("1000", list));
    }
    harness::PayKeypad keypad() { return harness::PayKeypad(d); }
    void setPassword(const std::string& digits) { GlobalUtils::setSecret("zhifuPwd", StringCommon::md5(digits)); }

    // Opens the form as the hotel detail does: under the detail, with the stay, the room type, the
    // plan and the hotel.
    void open(const Value& plan, const std::string& in = "2016-02-28", const std::string& out = "2016-02-29",
              const Value& hotel = Value()) {
        auto form = std::make_shared<HotelDetailWriteViewController>();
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
        openAlone(form);  // the opener stands for the hotel detail
    }

    // ---- The form's list ----
    std::shared_ptr<pf::TableView> table() const { return d.findAs<pf::TableView>("hotelWriteTable"); }
    // Drags the form's list until `text` shows where a touch reaches it (a section footer floats
    // over the rows at the list's edge): down first, then back up.
    bool reveal(const std::string& text) {
        auto reached = [&] {
            auto v = d.find(text);
            return v && !d.coverOf(v);
        };
        for (double step : {-120.0, 120.0}) {
            for (int i = 0; i < 10 && !reached(); ++i) {
                if (!d.dragList(0, step, "hotelWriteTable")) return false;
                d.pump(0.5);
            }
        }
        return reached();
    }
    ::testing::AssertionResult tapInList(const std::string& text, double then = 0) {
        if (!reveal(text)) return ::testing::AssertionFailure() << "no row shows " << text << "\n" << d.describe();
        if (!d.tap(text)) return ::testing::AssertionFailure() << text << ": " << d.lastError();
        d.pump(then);
        return ::testing::AssertionSuccess();
    }
    // The amount to pay on the bottom bar.
    std::string price() const {
        auto button = d.findAs<pf::Button>("hotelWritePrice");
        return button && button->currentAttributedTitle() ? button->currentAttributedTitle()->string() : "";
    }
    // A switch of the discount block ("pointsSwitch", "couponSwitch").
    std::shared_ptr<pf::Switch> switchOf(const std::string& id) {
        reveal(id);
        return d.findAs<pf::Switch>(id);
    }
    ::testing::AssertionResult flip(const std::string& id) {
        auto s = switchOf(id);
        if (!s) return ::testing::AssertionFailure() << "no switch " << id << "\n" << d.describe();
        if (!d.tapView(s)) return ::testing::AssertionFailure() << id << ": " << d.lastError();
        d.pump(0);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult unfold() { return tapInList("youHuiQuanYiButton"); }
    std::shared_ptr<pf::TextField> pointsField() {
        reveal("pointsField");
        return d.findAs<pf::TextField>("pointsField");
    }
    // The use button of the coupon row showing `title`.
    std::shared_ptr<pf::Button> couponButton(const std::string& title) {
        if (!reveal(title)) return nullptr;
        auto button = [&]() -> std::shared_ptr<pf::Button> {
            std::shared_ptr<pf::View> cell = d.find(title);
            while (cell && !std::dynamic_pointer_cast<pf::TableViewCell>(cell)) cell = cell->superview();
            for (const auto& use : d.findAll("使用")) {
                if (cell && use->isDescendantOf(cell.get())) return std::dynamic_pointer_cast<pf::Button>(use);
            }
            return nullptr;
        };
        // The button sits lower in its row than the title: bring it clear of the list's edge too.
        for (int i = 0; i < 3 && button() && d.coverOf(button()); ++i) {
            d.dragList(0, -40, "hotelWriteTable");
            d.pump(0.5);
        }
        return button();
    }
    ::testing::AssertionResult useCoupon(const std::string& title) {
        auto button = couponButton(title);
        if (!button) return ::testing::AssertionFailure() << "no coupon " << title << "\n" << d.describe();
        if (!d.tapView(button)) return ::testing::AssertionFailure() << title << ": " << d.lastError();
        d.pump(0);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult addRooms(int taps) {
        if (!reveal("增加房间")) return ::testing::AssertionFailure() << "no room count\n" << d.describe();
        for (int i = 0; i < taps; ++i) {
            if (!d.tap("增加房间")) return ::testing::AssertionFailure() << d.lastError();
        }
        d.pump(0);
        return ::testing::AssertionSuccess();
    }

    // ---- Guests and contact, chosen in the pickers ----
    ::testing::AssertionResult chooseGuests(const std::vector<std::string>& names) {
        if (auto r = tapInList("添加入住人", 1); !r) return r;
        return harness::pickTravellers(d, names);
    }
    ::testing::AssertionResult chooseContact(const std::string& name = "王芳") {
        if (auto r = tapInList("联系方式:", 1); !r) return r;
        return harness::pickContact(d, name);
    }
    // One guest and the contact.
    void fill(const std::vector<std::string>& guests = {"李雷"}) {
        ASSERT_TRUE(chooseGuests(guests));
        ASSERT_TRUE(chooseContact());
    }
    // The book button ("预订", "预付" or "担保").
    void book(const std::string& title) {
        ASSERT_TRUE(d.tap(title)) << d.lastError();
        d.pump(0.5);
    }

    bool formOnTop() const { return topAs<HotelDetailWriteViewController>() != nullptr; }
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

    std::vector<std::shared_ptr<RouteStandIn>> opened;
};

}  // namespace hoteltest
