// The flight order form's start-up: the five requests, their replies and the defaults they keep.
#include "FlightOrderFixture.h"

#include "common_info/TravellerViewController.h"
#include "widgets/TRFlightPassengerCell.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Switch.h"

namespace flightorder_test {
namespace {

class FlightOrderStartup : public FlightOrderTest {};

TEST_F(FlightOrderStartup, LoggedInSendsFiveRequestsInOrderWithTheirFields) {
    quietStartup();
    open();
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"staffWelfare/QueryCouponRules", "wqflight/searchPreviousInfo",
                                                     "commonContact/search", kPointsPath, "coupon/couponlist.json"}));
    const std::vector<harness::RecordedRequest> all = {
        *service.lastRequest("staffWelfare/QueryCouponRules"), *service.lastRequest("wqflight/searchPreviousInfo"),
        *service.lastRequest("commonContact/search"), *service.lastRequest(kPointsPath),
        *service.lastRequest("coupon/couponlist.json")};
    EXPECT_EQ(ownFields(all[0]), (std::set<std::string>{"memberId", "orderType"}));
    EXPECT_EQ(all[0].fields["memberId"].toString(), kMemberId);
    EXPECT_EQ(all[0].fields["orderType"].toString(), "1");
    EXPECT_EQ(ownFields(all[1]), (std::set<std::string>{"nameInfo", "infoId"}));
    EXPECT_EQ(all[1].fields["nameInfo"].toString(), "airLine");
    EXPECT_EQ(all[1].fields["infoId"].toString(), kMemberId);
    EXPECT_EQ(ownFields(all[2]), (std::set<std::string>{"contact.MEmberID"}));
    EXPECT_EQ(all[2].fields["contact.MEmberID"].toString(), kMemberId);
    EXPECT_EQ(ownFields(all[3]), (std::set<std::string>{"crvo.memberId"}));
    EXPECT_EQ(all[3].fields["crvo.memberId"].toString(), kMemberId);
    EXPECT_EQ(ownFields(all[4]), (std::set<std::string>{"userCode", "couponType"}));
    EXPECT_EQ(all[4].fields["userCode"].toString(), kMemberId);
    EXPECT_EQ(all[4].fields["couponType"].toString(), "1");
    // Loaded state: the order number cleared, insurance and the reimbursement rows on.
    EXPECT_EQ(pf::UserDefaults::standard().objectForKey(Form::kOrderNumKey).toString(), "");
    auto insurance = revealed<pf::Switch>("insuranceSwitch");
    ASSERT_TRUE(insurance);
    EXPECT_TRUE(insurance->isOn());
    auto reimbursed = revealed<pf::Switch>("reimbursedSwitch");
    ASSERT_TRUE(reimbursed);
    EXPECT_TRUE(reimbursed->isOn());
    EXPECT_TRUE(reveal("航空组合险保险条款")) << "the agreement row under the notice";
}

TEST_F(FlightOrderStartup, LoggedOutSendsOnlyStaffPointsAndCouponsWithAnEmptyId) {
    harness::logOut();
    quietStartup();
    open();
    EXPECT_EQ(sentPaths(),
              (std::vector<std::string>{"staffWelfare/QueryCouponRules", kPointsPath, "coupon/couponlist.json"}));
    EXPECT_EQ(service.lastRequest("staffWelfare/QueryCouponRules")->fields["memberId"].toString(), "");
    EXPECT_EQ(service.lastRequest(kPointsPath)->fields["crvo.memberId"].toString(), "");
    EXPECT_EQ(service.lastRequest("coupon/couponlist.json")->fields["userCode"].toString(), "");
}

TEST_F(FlightOrderStartup, RefusalsAndFailuresKeepTheDefaultsAndShowNothing) {
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failed" : "refused");
        for (const char* path : {"staffWelfare/QueryCouponRules", "wqflight/searchPreviousInfo", "commonContact/search",
                                 kPointsPath, "coupon/couponlist.json"}) {
            if (fail) {
                service.replyRaw(path, 500, "oops");
            } else {
                service.reply(path, json(R"({"result":{"code":"2001","msg":"x"},"data":[{"coupontype":"1"}]})"));
            }
        }
        open();
        EXPECT_FALSE(frontAlert().shown);
        EXPECT_EQ(total(), "￥---");
        EXPECT_TRUE(reveal("成人0人,儿童0人")) << "no passenger";
        EXPECT_FALSE(d.seesContaining("员工特权")) << "no staff rule";
        auto contactRow = holderOf<TRFlightPassengerCell>("联系方式:");
        ASSERT_TRUE(contactRow);
        EXPECT_EQ(contactRow->nameLabel()->text(), "") << "no contact";
        unfoldOffers();
        EXPECT_TRUE(reveal("可用积分(0) 可抵￥0元"));
        EXPECT_TRUE(reveal("可用优惠券(0张)"));
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderStartup, PreviousPassengerIsPreselectedByKind) {
    struct Case {
        std::string reply;
        size_t passengers;
        std::string header;
    };
    const std::vector<Case> cases = {
        {R"({"passenger":{"passengerName":"张三","certType":"1","certNo":"110101","passagerType":"ADULT",)"
         R"("memberId":"P9","memberPhone":"139","memberSex":"0"}})",
         1, "成人1人,儿童0人"},
        {R"({"passenger":{"passengerName":"小明","certType":"1","certNo":"110102","passagerType":"CHILD"}})", 1,
         "成人0人,儿童1人"},
        {R"({"passenger":{"passengerName":"","passagerType":"ADULT"}})", 0, "成人0人,儿童0人"},
        {R"({})", 0, "成人0人,儿童0人"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        quietStartup();
        service.reply("wqflight/searchPreviousInfo", okReply(c.reply));
        open();
        EXPECT_TRUE(reveal(c.header));
        if (c.passengers == 1 && c.header == "成人1人,儿童0人") {
            EXPECT_TRUE(reveal("张三"));
            EXPECT_EQ(total(), "¥1360") << "1280.5 + 50 truncated, and 30 of insurance";
            service.delay(PCMNWE::kFlightOrderPath, 0);
            service.reply(PCMNWE::kFlightOrderPath, refusedReply());
            order();
            d.pump(1);
            press("确定");
            ASSERT_TRUE(sentOrder());
            const pf::Value sent = sentOrder()->fields;
            EXPECT_EQ(sent["poiList[0].passenger[0].passengerName"].toString(), "张三");
            EXPECT_EQ(sent["poiList[0].passenger[0].passagerType"].toString(), "ADULT");
            EXPECT_EQ(sent["poiList[0].passenger[0].certNo"].toString(), "110101");
            EXPECT_EQ(sent["poiList[0].passenger[0].passengerPhone"].toString(), "139");
            EXPECT_EQ(sent["poiList[0].passenger[0].gender"].toString(), "Male");
            // In the picker, the passenger of the last order is ticked.
            travellers({traveller("张三", "1", "P9", "110101")});
            tapOnForm("选择乘机人", 1);
            ASSERT_TRUE(d.tap(TravellerViewController::kDoneTitle));
            d.pump(1);
            EXPECT_FALSE(frontAlert().shown) << frontAlert().message;
            EXPECT_TRUE(reveal("成人1人,儿童0人"));
        }
        if (c.passengers == 0) {
            EXPECT_FALSE(d.sees("张三"));
        }
        nav->popViewController(false);
        d.pump(1);
    }
}

TEST_F(FlightOrderStartup, DefaultContactIsTheFirstOfTheList) {
    quietStartup();
    service.reply("commonContact/search", okReply(R"([{"id":"C1","msurname":"李四","mmobile":"13900000001"},)"
                                                  R"({"id":"C2","msurname":"王五","mmobile":"13900000002"}])"));
    open();
    auto row = holderOf<TRFlightPassengerCell>("联系方式:");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nameLabel()->text(), "李四");
    EXPECT_EQ(row->phoneOrIdLabel()->text(), "13900000001");
    EXPECT_EQ(row->phoneOrId()->text(), "联系方式:");
}

TEST_F(FlightOrderStartup, RepliesAfterTheFormIsGoneChangeNothing) {
    quietStartup();
    service.delay(kPointsPath, 5);
    service.reply(kPointsPath, okReply(R"({"usable_score":"9000"})"));
    open();
    std::weak_ptr<Form> weak = form;
    nav->popViewController(false);
    form.reset();
    d.pump(1);
    EXPECT_TRUE(weak.expired());
    d.pump(6);  // the delayed reply is due; nobody is left to take it
    EXPECT_FALSE(frontAlert().shown);
}

TEST_F(FlightOrderStartup, StaffRulesKeepTypeOneAndThreeAndShowTheStaffRow) {
    quietStartup();
    service.reply("staffWelfare/QueryCouponRules",
                  okReply(R"([{"coupontype":"1","couponamount":"1000","fullsubtract":"15","couponno":"S1"},)"
                          R"({"coupontype":"3","couponamount":"20"},{"coupontype":"1","couponamount":"1000",)"
                          R"("fullsubtract":"15","couponno":"S2"}])"));
    open();
    EXPECT_TRUE(reveal("员工特权:满 1000 减 15"));
    EXPECT_TRUE(d.sees("-￥15"));
    ASSERT_TRUE(choose({traveller("A", "1")}));
    order();
    ASSERT_TRUE(sentOrder());
    EXPECT_EQ(sentOrder()->fields["couponCodes"].toJson(), R"(["S2"])") << "the last of a type wins";
}

}  // namespace
}  // namespace flightorder_test
