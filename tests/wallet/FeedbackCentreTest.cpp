// The feedback centre: its tabs and pages, and the customer-service call.
#include "wallet/FeedbackFixture.h"

#include "core/AppSettings.h"
#include "platform/controllers/Device.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Dialler.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "wallet/PCMOnlineFeedbackHeaderView.h"

namespace wallet_test {
namespace {

const pf::Color kChosenTab = pf::Color::rgb255(253, 55, 96);

class FeedbackCentreTest : public FeedbackTest {
protected:
    // Whether the tab showing `title` is the one highlighted.
    bool chosen(const char* title) const {
        auto tab = std::dynamic_pointer_cast<pf::Label>(d.find(title));
        return tab && tab->textColor() == kChosenTab;
    }
    std::shared_ptr<pf::ScrollView> pages() const {
        for (const auto& v : d.visibleViews()) {
            if (auto c = std::dynamic_pointer_cast<pf::CollectionView>(v)) return c;
        }
        return nullptr;
    }
};

TEST_F(FeedbackCentreTest, TheTabsFollowThePagesAndAListAsksAgainWhenItComesBack) {
    openCentre();
    EXPECT_EQ(top()->title(), "意见反馈");
    for (const char* tab : {"在线反馈", "我的反馈", "全部反馈"}) EXPECT_TRUE(d.sees(tab)) << tab;
    EXPECT_TRUE(chosen("在线反馈"));
    EXPECT_EQ(service.requestCount(), 0u);

    // A scroll stopped short of the next page keeps the first tab.
    service.reply(kSearch, feedbackPage(repliedItems(12)));
    auto list = pages();
    ASSERT_TRUE(list);
    const double W = pf::Device::current().screenBounds().width();
    list->simulateDrag(-W * 0.45, 0);
    d.pump(0.5);
    EXPECT_TRUE(chosen("在线反馈"));
    EXPECT_FALSE(chosen("我的反馈"));
    list->simulateDrag(-W * 0.6, 0);
    d.pump(0.5);
    EXPECT_EQ(list->contentOffset().x, W);
    EXPECT_TRUE(chosen("我的反馈"));

    // "我的反馈", scrolled down; "全部反馈"; back to "我的反馈": its first page again, from its top.
    service.clearRequests();
    tapAndWait("全部反馈");
    tapAndWait("我的反馈");
    EXPECT_TRUE(chosen("我的反馈"));
    ASSERT_TRUE(d.dragList(0, -300, "问题1"));
    d.pump(1);
    tapAndWait("全部反馈");
    EXPECT_TRUE(chosen("全部反馈"));
    service.clearRequests();
    tapAndWait("我的反馈");
    EXPECT_EQ(listRequests("1"), std::vector<pf::Value>{pageRequest("1", 0)});
    EXPECT_TRUE(d.sees("问题1")) << "the list shows its top";
}

TEST_F(FeedbackCentreTest, SwitchingTabsPutsTheKeyboardAway) {
    openCentre();
    ASSERT_TRUE(d.typeInto(PCMOnlineFeedbackHeaderView::kDescPlaceholder, "写了一半"));
    ASSERT_TRUE(pf::Keyboard::shared().isVisible());
    service.reply(kSearch, feedbackPage({}));
    tapAndWait("我的反馈");
    EXPECT_FALSE(pf::Keyboard::shared().isVisible());
    tapAndWait("在线反馈");
    EXPECT_TRUE(d.sees("写了一半"));
}

TEST_F(FeedbackCentreTest, ContactUsDialsOnAPhoneOnly) {
    AppSettings::shared().setServiceTelephone("400-820-8820");
    const struct {
        const char* model;
        bool dials;
    } cases[] = {{"iPhone7,2", true}, {"iPhone", true}, {"iPad", false}, {"iPod touch", false}, {"iPhone Simulator", false}};
    openCentre();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        pf::Dialler::shared().reset();
        pf::Device::current().model = c.model;
        tapAndWait(PCMFeedbackListViewController::kContactTitle, 0.5);
        if (c.dials) {
            EXPECT_EQ(pf::Dialler::shared().numbers(), std::vector<std::string>{"400-820-8820"});
            EXPECT_FALSE(harness::frontAlert().shown);
        } else {
            EXPECT_TRUE(pf::Dialler::shared().numbers().empty());
            const auto alert = harness::frontAlert();
            EXPECT_EQ(alert.title, "");
            EXPECT_EQ(alert.message, "当前设备不支持电话功能！");
            EXPECT_EQ(alert.buttons, std::vector<std::string>{"确定"});
            press("确定");
        }
    }
}

}  // namespace
}  // namespace wallet_test
