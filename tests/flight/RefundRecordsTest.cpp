// The refund information reply and its passengers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/ServiceReply.h"
#include "core/orders/FlightUnBookInfoModel.h"
#include "support/Json.h"
#include "support/TestPaths.h"

namespace {

pf::Value refundReplyFile(const std::string& name) {
    std::ifstream in(TestPaths::sourceDir() + "/tests/flight/fixtures/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return pf::Value::parseJson(text.str()).value_or(pf::Value());
}

TEST(RefundRecords, RefundInformationKeepsPassengersSegmentsAndAmountsAsSent) {
    auto info = ServiceReply::fromReply(refundReplyFile("createUnBookInfo")).record<FlightUnBookInfoModel>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->channelType, "51BOOK");
    EXPECT_EQ(info->totalAmout, "3640");
    EXPECT_EQ(info->refundTicketFare, "240");
    EXPECT_EQ(info->refundTotalPoint, "0");
    EXPECT_EQ(info->couponAmount, "0.0");
    EXPECT_EQ(info->refundTotalFare, "3400");
    EXPECT_EQ(info->payType, "wxpay");
    EXPECT_DOUBLE_EQ(info->wayPayment, 2.5);
    EXPECT_EQ(info->usePonits, "0");
    ASSERT_EQ(info->fseList.size(), 2u);
    EXPECT_EQ(info->fseList[0]["disparture"].asString(), "PEK");
    EXPECT_EQ(info->fseList[0]["arrival"].asString(), "HGH");
    EXPECT_EQ(info->fseList[1]["flightNo"].asString(), "CA1832");

    // Refundable only with the refund state sent empty; a child only when typed "CHILD".
    struct Row {
        const char* name;
        bool refundable;
        bool child;
    };
    const Row rows[] = {
        {"张伟", true, false},  {"张小宇", false, true}, {"李娜", false, false},
        {"王乐", false, false}, {"赵敏", false, false},  {"钱程", false, false},
    };
    const auto& passengers = info->passengers();
    ASSERT_EQ(passengers.size(), std::size(rows));
    for (size_t i = 0; i < passengers.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(passengers[i]->passengerName, rows[i].name);
        EXPECT_EQ(passengers[i]->isRefundable(), rows[i].refundable);
        EXPECT_EQ(passengers[i]->isChild(), rows[i].child);
    }
    const auto& first = *passengers[0];
    EXPECT_EQ(first.isGB, "G");
    EXPECT_EQ(first.insureAmount, "30");
    EXPECT_EQ(first.h1, "60");
    EXPECT_EQ(first.h2, "120");
    EXPECT_EQ(first.flightCabin["classCode"].asString(), "Y");
    EXPECT_EQ(first.flightInsures.size(), 1u);
}

TEST(RefundRecords, ReplyWithoutPassengerMapHasNoPassengers) {
    auto info = FlightUnBookInfoModel::fromDictionary(harness::json(R"({"channelType": "WQ"})"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->passengers().empty());
    EXPECT_TRUE(info->fseList.isNil());
}

}  // namespace
