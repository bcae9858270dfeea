// The flight order form's start-up: the five requests, their replies and the defaults they keep.
#include "FlightOrderFixture.h"

#include "core/orders/FlightEmplayerFullCutModel.h"
#include "widgets/TRFlightPassengerCell.h"
#include "platform/foundation/UserDefaults.h"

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
    EXPECT_TRUE(form->isYiWaiXian());
    EXPECT_TRUE(form->isUnfoldReimbursed());
    EXPECT_EQ(form->scoreToMoney(), "可抵人民币0元");
}

TEST_F(FlightOrderStartup, LoggedOutSendsOnlyStaffPointsAndCouponsWithAnEmptyId) {
    logOut();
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
        EXPECT_FALSE(form->emplayerFullCutModel());
        EXPECT_FALSE(form->isEmployeeMember());
        EXPECT_TRUE(form->passengers().empty());
        EXPECT_FALSE(form->contactModel());
        EXPECT_EQ(form->orignalVIPScore(), 0);
        EXPECT_TRUE(form->redPecket().empty());
        EXPECT_FALSE(frontAlert().shown);
        EXPECT_EQ(total(), "￥---");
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
        ASSERT_EQ(form->passengers().size(), c.passengers);
        auto header = labelIn<pf::Label>(cell(form->passengerSection(), 0), Form::kPassengerCountTag);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->text(), c.header);
        if (c.passengers == 1 && form->adultArray().size() == 1) {
            const auto& p = form->passengers().front();
            EXPECT_EQ(p->userName, "张三");
            EXPECT_EQ(p->type, "1");
            EXPECT_EQ(p->id, "P9");
            EXPECT_EQ(p->phone, "139");
            EXPECT_EQ(p->memberId, kMemberId);
            EXPECT_TRUE(p->isSelected);
            EXPECT_EQ(total(), "¥1360") << "1280.5 + 50 truncated, and 30 of insurance";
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
    ASSERT_TRUE(form->contactModel());
    EXPECT_EQ(form->contactModel()->id, "C1");
    auto row = std::dynamic_pointer_cast<TRFlightPassengerCell>(cell(form->passengerSection(), 1));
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
    ASSERT_TRUE(form->emplayerFullCutModel());
    EXPECT_EQ(form->emplayerFullCutModel()->couponno, "S2") << "the last of a type wins";
    ASSERT_TRUE(form->emplayerCutModel());
    EXPECT_EQ(form->emplayerBenefitsArray().size(), 3u);
    EXPECT_TRUE(form->isEmployeeMember());
    auto row = cell(form->staffSection(), 0);
    auto left = labelIn<pf::Label>(row, Form::kStaffLeftTag);
    auto right = labelIn<pf::Label>(row, Form::kStaffRightTag);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->text(), "员工特权:满 1000 减 15");
    EXPECT_EQ(right->text(), "-￥15");
}

}  // namespace
}  // namespace flightorder_test
