// The order centre's hotel order row: status texts and icons, the payment buttons, the amounts
// and days it shows, and what its buttons report.
#include <gtest/gtest.h>

#include "core/BuildPaths.h"
#include "core/orders/PCMOrderListModel.h"
#include "widgets/PCMOrderTableViewCell1.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Sandbox.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "support/Json.h"
#include "support/ScreenFixture.h"

namespace {

std::shared_ptr<PCMOrderListModel> hotelOrder(const std::string& status, const std::string& total = "1299.6",
                                              const std::string& chain = "锦澜") {
    return PCMOrderListModel::fromDictionary(pf::Value::makeDict(
        {{"orderNum", "TH1"},
         {"orderType", "2"},
         {"orderStatus", status},
         {"productName", "澜庭酒店"},
         {"totalAmount", total},
         {"hotelbean", pf::Value::makeDict({{"chainName", chain},
                                            {"roomName", "高级大床房"},
                                            {"startDate", "2016-03-06"},
                                            {"endDate", "2016-03-08"}})}}));
}

struct Heard : OrderDelegate {
    std::vector<bool> taps;
    void order(PCMOrderTableViewCell1&, bool isPay, const std::shared_ptr<PCMOrderListModel>& item) override {
        if (item) taps.push_back(isPay);
    }
};

class HotelOrderRow : public harness::ScreenTest {
protected:
    std::shared_ptr<pf::TableView> table = std::make_shared<pf::TableView>(pf::Rect(0, 0, 375, 600));

    std::shared_ptr<PCMOrderTableViewCell1> row(const std::shared_ptr<PCMOrderListModel>& item) {
        auto cell = PCMOrderTableViewCell1::cellToTableView(*table);
        cell->setDataMode(item);
        return cell;
    }
};

}  // namespace

TEST_F(HotelOrderRow, StatusTextsIconsAndPaymentButtons) {
    struct Case {
        const char* status;
        const char* text;
        const char* icon;
    };
    const Case cases[] = {
        {"1", "待支付", "checkIn2"}, {"2", "已支付", "checkIn1"},   {"3", "已预订", "checkIn1"},
        {"6", "退订失败", "checkIn2"}, {"8", "已取消", "checkIn0"},  {"9", "", "checkIn1"},
        {"13", "已完成", "checkIn1"}, {"19", "预订失败", "checkIn2"}, {"20", "未入住", "checkIn0"},
        {"21", "退款中", "checkIn0"}, {"22", "已退款", "checkIn1"},   {"4", "", ""},
        {"14", "", ""},              {"", "", ""},
        // A status counts by its integer value: the digits it starts with, after blanks and a sign.
        {" 1", "待支付", "checkIn2"}, {"1.0", "待支付", "checkIn2"}, {"1e3", "待支付", "checkIn2"},
        {"+13", "已完成", "checkIn1"}, {"8号", "已取消", "checkIn0"}, {"-1", "", ""},
    };
    // One reused row goes through every status: the payment buttons follow each order.
    auto cell = row(hotelOrder("1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        cell->setDataMode(hotelOrder(c.status));
        EXPECT_EQ(cell->orderStatusBtn->titleForState(pf::ControlState::Normal), c.text);
        auto image = cell->checkInStatusView->image();
        EXPECT_EQ(image ? image->name() : std::string(), c.icon);
        const bool awaiting = std::string(c.text) == "待支付";
        EXPECT_EQ(cell->payControlsShown(), awaiting);
        const double expected = (awaiting ? 220 : 181) * 375.0 / 320 + 10;
        EXPECT_DOUBLE_EQ(PCMOrderTableViewCell1::rowHeightFor(*hotelOrder(c.status)), expected);
    }
}

TEST_F(HotelOrderRow, AmountDaysAndLogo) {
    auto cell = row(hotelOrder("2"));
    EXPECT_EQ(cell->roomTypePriceLab->text(), "￥ 1299") << "the total's integer value, as it is paid";
    EXPECT_EQ(cell->checkInLab->text(), "03月06日 周日");
    EXPECT_EQ(cell->checkOutLab->text(), "03月08日 周二");
    EXPECT_EQ(cell->hotelNameLab->text(), "澜庭酒店");
    EXPECT_EQ(cell->roomTypeNameLab->text(), "高级大床房");
    EXPECT_EQ(cell->hotelLogoView->image()->name(), "hotelLog");
    EXPECT_EQ(PCMOrderTableViewCell1::stringWithLogo("澜帆酒店北京"), "hotelLog1");
    EXPECT_EQ(PCMOrderTableViewCell1::stringWithLogo("澜帆"), "") << "shorter than the brand word";
    EXPECT_EQ(PCMOrderTableViewCell1::stringWithLogo("北京锦澜"), "") << "the brand later in the name";
    EXPECT_EQ(PCMOrderTableViewCell1::dayText("2016/03/06"), "");
}

TEST_F(HotelOrderRow, ButtonsReportToTheirHostOnly) {
    auto cell = row(hotelOrder("1"));
    cell->setFrame(pf::Rect(0, 0, 375, PCMOrderTableViewCell1::rowHeightFor(*hotelOrder("1"))));
    // Without a delegate or a delete block nothing happens.
    cell->payBtn->sendActionsForControlEvents(pf::ControlEvents::TouchUpInside);
    cell->deleteBtn.lock()->sendActionsForControlEvents(pf::ControlEvents::TouchUpInside);
    auto heard = std::make_shared<Heard>();
    int deletes = 0;
    cell->setDelegate(heard);
    cell->setDeleteButtonClick([&deletes] { ++deletes; });
    cell->payBtn->sendActionsForControlEvents(pf::ControlEvents::TouchUpInside);
    cell->cancelBtn->sendActionsForControlEvents(pf::ControlEvents::TouchUpInside);
    cell->deleteBtn.lock()->sendActionsForControlEvents(pf::ControlEvents::TouchUpInside);
    EXPECT_EQ(heard->taps, (std::vector<bool>{true, false}));
    EXPECT_EQ(deletes, 1);
}
