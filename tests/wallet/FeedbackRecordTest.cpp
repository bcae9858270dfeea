// A feedback item as its header shows it: the day, the fonts by screen and system, the height.
#include "wallet/FeedbackFixture.h"

#include "platform/controllers/Device.h"
#include "platform/lists/TableView.h"
#include "wallet/PCMAllFeedbackModel.h"

namespace wallet_test {
namespace {

TEST(FeedbackRecord, TheDayOfTheCreationTime) {
    const struct {
        const char* createDate;
        const char* day;
    } cases[] = {{"2016-03-05 14:22:10", "2016-03-05"}, {"2016-03-05", ""}, {"2016/03/05 14:22:10", ""}, {"", ""}};
    for (const auto& c : cases) {
        auto item = PCMAllFeedbackModel::fromDictionary(json(std::string(R"({"createDate":")") + c.createDate + "\"}"));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->createDay(), c.day) << c.createDate;
    }
}

struct Fonts {
    pf::DeviceProfile device;
    const char* system;
    double question;
    double date;
};

class FeedbackFontsTest : public FeedbackTest, public ::testing::WithParamInterface<Fonts> {
protected:
    FeedbackFontsTest() : FeedbackTest(onDevice(GetParam().device)) {}
};

TEST_P(FeedbackFontsTest, TheHeaderFollowsTheScreenAndTheSystem) {
    pf::Device::current().systemVersion = GetParam().system;
    service.reply(kSearch, feedbackPage({feedbackItem("1", "问题", R"("processingStatus":"1")"),
                                         R"({"id":"2","createDate":"2016-04-01 08:00:00","processingStatus":"1"})"}));
    openCentre();
    tapAndWait("全部反馈");
    auto question = std::dynamic_pointer_cast<pf::Label>(d.find("问题"));
    auto day = std::dynamic_pointer_cast<pf::Label>(d.find("2016-03-05"));
    ASSERT_TRUE(question && day) << d.describe();
    EXPECT_EQ(question->font().size, GetParam().question);
    EXPECT_EQ(day->font().size, GetParam().date);
    // An item without a question gets a header of 51 points.
    auto other = d.find("2016-04-01");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->superview()->superview()->frame().height(), 51);
}

INSTANTIATE_TEST_SUITE_P(Screens, FeedbackFontsTest,
                         ::testing::Values(Fonts{pf::DeviceProfile::Screen375x667, "9.3", 17, 14},
                                           Fonts{pf::DeviceProfile::Screen375x667, "8.4", 18, 15},
                                           Fonts{pf::DeviceProfile::Screen320x568, "9.3", 15, 12}),
                         [](const ::testing::TestParamInfo<Fonts>& info) {
                             return screenName(info.param.device) + "System" + info.param.system[0];
                         });

}  // namespace
}  // namespace wallet_test
