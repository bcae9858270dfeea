// The photo post composer: the 200-character limit, photos uploaded as they are picked, publishing
// and the return to the latest posts.
#include "TrendsFixture.h"

#include "community/trends/ZQComShareViewController.h"
#include "community/trends/ZQSubmitTrendsViewController.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextView.h"
#include "platform/vendor/MultiPhotoPicker.h"
#include "widgets/NoticeCommon.h"

using namespace communitytest;

namespace {

constexpr const char* kTrendUpload = "dt/uploadPictures";
constexpr const char* kSaveTrend = "dt/saveContent";

class TrendComposer : public CommunityTest {
protected:
    TrendComposer() = default;
    explicit TrendComposer(const pf::ScreenDriver::Options& driver) : CommunityTest(driver) {}

    std::shared_ptr<KTBTabBarController> tabs = std::make_shared<KTBTabBarController>();
    std::shared_ptr<ZQComShareViewController> feed = std::make_shared<ZQComShareViewController>();

    void SetUp() override {
        CommunityTest::SetUp();
        std::vector<pf::LibraryPhoto> album;
        for (int i = 0; i < 12; ++i) {
            album.push_back({pf::PhotoLibrary::plainPicture(32, 24, static_cast<unsigned char>(20 * i), 90, 120),
                             "assets-library://album?id=" + std::to_string(i)});
        }
        pf::PhotoLibrary::shared().setSavedPhotos(album);
        harness::logIn("M1");
        feed->weakLastVC = tabs;
        tabs->setViewControllers({feed});
    }
    // The feed, a post's detail and back (the feed then keeps its rows), and the composer from
    // the publish button.
    void open() {
        service.reply(kAllTrends, rowsReply(trends(3)));
        push(tabs, 1);
        service.reply("cm/commentList", rowsReply({}));
        ASSERT_TRUE(d.tap("动态T1"));
        d.pump(1);
        ASSERT_TRUE(d.tap("special_navbar_back"));
        d.pump(1);
        ASSERT_TRUE(d.tap("发布炫炫"));
        d.pump(1);
        ASSERT_TRUE(topAs<ZQSubmitTrendsViewController>());
    }
    std::shared_ptr<pf::TextView> field() const { return d.findAs<pf::TextView>("trendContent"); }
    static Value uploaded(const std::vector<std::string>& addresses) {
        Value data = Value::makeArray();
        for (const auto& a : addresses) data.push(a);
        return reply("1000", data);
    }
    // Picks `count` album pictures through the add cell.
    void pick(int count) {
        ASSERT_TRUE(d.tap("添加照片")) << d.describe();
        ASSERT_TRUE(d.pressAlertButton("从相册里选择照片"));
        d.pump(1);
        for (int i = 1; i <= count; ++i) ASSERT_TRUE(d.tap("photo" + std::to_string(i))) << i;
        ASSERT_TRUE(d.tap("完成"));
        d.pump(1);
    }
};

}  // namespace

TEST_F(TrendComposer, TheTextKeepsTwoHundredCharacters) {
    open();
    EXPECT_TRUE(d.sees("0/200"));
    EXPECT_TRUE(d.sees("写下你想说的吧"));
    ASSERT_NE(field(), nullptr);
    field()->pasteText(std::string(300, 'a'));
    d.pump(0.1);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->text(), std::string(200, 'a'));
    EXPECT_TRUE(d.sees("200/200"));
    EXPECT_TRUE(d.sees("不能超过200字"));

    d.pump(2);
    ASSERT_NE(field(), nullptr);
    field()->setText(std::string(199, 'b'));
    field()->pasteText("xyz");
    d.pump(0.1);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->text(), std::string(199, 'b') + "x");
    EXPECT_TRUE(d.sees("不能超过200字"));
}

TEST_F(TrendComposer, NothingToPublishAsksForAPicture) {
    open();
    ASSERT_NE(field(), nullptr);
    field()->becomeFirstResponder();
    field()->typeText("a");
    field()->deleteBackward();
    d.pump(0.1);
    ASSERT_TRUE(d.tap("发布")) << "the button is disabled";
    d.pump(0.5);
    EXPECT_FALSE(alert());
    EXPECT_EQ(service.requestCount(kSaveTrend), 0u);
}

TEST_F(TrendComposer, PhotosAreUploadedAsPickedAndPublishedWithTheText) {
    defaults().setString("latitude", "30.5");
    defaults().setString("longitude", "104.1");
    open();
    service.reply(kTrendUpload, uploaded({"u1", "u2"}));
    pick(2);
    auto upload = service.lastRequest(kTrendUpload);
    ASSERT_TRUE(upload);
    ASSERT_EQ(upload->parts.size(), 2u);
    EXPECT_EQ(upload->parts[0].name, "files");
    EXPECT_TRUE(d.sees("炫炫照片2"));

    // An upload that answers fewer addresses than photos: only those get in, each with its own.
    service.reply(kTrendUpload, uploaded({"u3"}));
    pick(2);
    EXPECT_TRUE(d.sees("炫炫照片3"));
    EXPECT_FALSE(d.sees("炫炫照片4"));

    // A refusal keeps text and photos.
    ASSERT_TRUE(d.typeInto("trendContent", "海边"));
    service.reply(kSaveTrend, reply("2001"));
    ASSERT_TRUE(d.tap("发布"));
    d.pump(1);
    EXPECT_EQ(callerFields(*service.lastRequest(kSaveTrend)),
              json(R"({"content":"海边","pictures":"u1,u2,u3","lat":"30.5","lng":"104.1"})"));
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->alertMessage(), "炫炫发布失败,请稍后再试");
    ASSERT_TRUE(d.pressAlertButton("确定"));
    d.pump(0.5);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->text(), "海边");

    // "1000": back to the feed, latest posts, first page again.
    service.reply(kSaveTrend, reply("1000"));
    service.reply(kAllTrends, rowsReply(trends(2, "N")));
    ASSERT_TRUE(d.tap("发布"));
    d.pump(2);
    EXPECT_FALSE(topAs<ZQSubmitTrendsViewController>());
    EXPECT_FALSE(feed->isFocus);
    EXPECT_TRUE(d.sees("动态N1"));
}

TEST_F(TrendComposer, NinePhotosAtMostAndADeletionCanEmptyTheGrid) {
    open();
    service.reply(kTrendUpload, uploaded({"a", "b", "c", "d", "e", "f"}));
    pick(6);
    ASSERT_TRUE(d.tap("添加照片"));
    ASSERT_TRUE(d.pressAlertButton("从相册里选择照片"));
    d.pump(1);
    auto picker = std::dynamic_pointer_cast<pf::MultiPhotoPicker>(d.window()->rootViewController()->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->maximum(), 3);
    ASSERT_TRUE(d.tap("取消"));
    d.pump(1);
    service.reply(kTrendUpload, uploaded({"g", "h", "i"}));
    pick(3);
    EXPECT_TRUE(d.sees("炫炫照片9"));
    EXPECT_FALSE(d.sees("添加照片"));

    // Deleting the only photo with an empty text disables "发布".
    auto fresh = std::make_shared<ZQSubmitTrendsViewController>();
    push(fresh, 1);
    service.reply(kTrendUpload, uploaded({"z"}));
    pick(1);
    ASSERT_TRUE(d.tap("炫炫照片1"));
    ASSERT_TRUE(d.pressAlertButton("删除"));
    d.pump(0.5);
    EXPECT_FALSE(d.sees("炫炫照片1"));
    d.tap("发布");
    d.pump(0.5);
    EXPECT_EQ(service.requestCount(kSaveTrend), 0u) << "disabled";
}

namespace {
class TrendComposerOnASmallScreen : public TrendComposer {
protected:
    TrendComposerOnASmallScreen() : TrendComposer({.device = pf::DeviceProfile::Screen320x480}) {}
};
}  // namespace

// On a 480-point screen the navigation bar hides while the text takes the keyboard and comes
// back when the keyboard goes; on other screens it stays.
TEST_F(TrendComposerOnASmallScreen, TheBarGivesWayToTheKeyboard) {
    open();
    ASSERT_TRUE(topAs<ZQSubmitTrendsViewController>());
    ASSERT_TRUE(d.typeInto("trendContent", "好"));
    d.pump(0.5);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    ASSERT_NE(field(), nullptr);
    field()->resignFirstResponder();  // the keyboard's own done key
    d.pump(0.5);
    EXPECT_FALSE(nav->isNavigationBarHidden());
}

TEST_F(TrendComposer, OnALargerScreenTheBarStaysWithTheKeyboard) {
    open();
    ASSERT_TRUE(topAs<ZQSubmitTrendsViewController>());
    ASSERT_TRUE(d.typeInto("trendContent", "好"));
    d.pump(0.5);
    EXPECT_FALSE(nav->isNavigationBarHidden());
}
