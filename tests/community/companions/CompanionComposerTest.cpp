// The companion post composer: its checks in order, publishing and the way back to the square,
// photos uploaded as they are picked, and the date and time offered from the reference time.
#include "CompanionComposeFixture.h"

#include "platform/vendor/MultiPhotoPicker.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "support/ViewTree.h"
#include "widgets/PhotoImageCell.h"
#include "widgets/ProgressOverlayPCM.h"

using namespace communitytest;

namespace {

class CompanionComposer : public CompanionComposeTest {};

class CompanionComposerOnItsDay : public CompanionComposeTest {
protected:
    CompanionComposerOnItsDay() : CompanionComposeTest({.virtualStart = shanghaiAt(2016, 5, 10, 9, 30)}) {}
};

}  // namespace

// Each check in its turn, from an empty form to a complete one; none sends anything.
TEST_F(CompanionComposer, ChecksTheFormInOrder) {
    open();
    service.delay(kMateUpload, 5);
    service.reply(kMateUpload, uploaded({"http://p/1.jpg"}));
    pick(1);
    // The busy overlay takes the screen's taps while the upload runs; a tap already on its way
    // to the button still arrives.
    const size_t events = pf::Analytics::shared().events().size();
    ASSERT_TRUE(d.findAs<pf::Button>("submitMate")) << d.describe();
    ASSERT_NE(d.findAs<pf::Button>("submitMate"), nullptr);
    d.findAs<pf::Button>("submitMate")->sendActionsForControlEvents(pf::ControlEvents::TouchUpInside);
    d.pump(0.1);
    EXPECT_EQ(pf::Analytics::shared().events().size(), events + 1);
    EXPECT_EQ(pf::Analytics::shared().events().back(), "submit_meet");
    EXPECT_EQ(takeAlert(), "提示/资源加载中，请稍后..");
    d.pump(6);

    struct Step {
        std::function<void()> fill;
        std::string alert;
    };
    auto self = this;
    const std::vector<Step> steps = {
        {[] {}, "提示/请选择约伴项目！"},
        // The chosen type tapped again is no choice.
        {[self] { self->tapInForm("爬山"); self->tapInForm("爬山"); }, "提示/请选择约伴项目！"},
        {[self] { self->tapInForm("其它"); }, "提示/请输入约伴项目！"},
        {[self] { self->typeInForm("mateOwnType", "一二三四五六七"); }, "提示/约伴项目超过6个字！"},
    };
    for (const auto& step : steps) {
        step.fill();
        publish();
        EXPECT_EQ(takeAlert(), step.alert);
    }
    EXPECT_EQ(fieldText("mateOwnType"), "一二三四五六");

    clearAmount();
    publish();
    EXPECT_EQ(takeAlert(), "提示/约伴人数必须大于0！");
    EXPECT_EQ(fieldText("mateAmount"), "1");
    clearAmount();
    ASSERT_TRUE(typeInForm("mateAmount", "0"));
    publish();
    EXPECT_EQ(takeAlert(), "提示/约伴人数必须大于0！");
    EXPECT_EQ(fieldText("mateAmount"), "1");
    publish();
    EXPECT_EQ(takeAlert(), "提示/请填写详细说明！");
    ASSERT_TRUE(typeInForm("tripExplain", "周末香山"));
    publish();
    EXPECT_EQ(takeAlert(), "提示/请选择费用说明！");
    EXPECT_EQ(service.requestCount(kCreateMate), 0u);

    // Six characters of its own are a type.
    service.reply(kCreateMate, reply("2001", Value::makeDict(), "帖子太多了"));
    ASSERT_TRUE(tapInForm("免费"));
    publish();
    d.pump(1);
    ASSERT_EQ(service.requestCount(kCreateMate), 1u);
    EXPECT_EQ(service.lastRequest(kCreateMate)->fields["mateType"].asString(), "一二三四五六");
    EXPECT_EQ(takeAlert(), "提示/帖子太多了");
}

// The head count typed is read by its integer value (blanks, a sign, what follows the digits):
// sent in decimal from 1, refused and set to "1" at 0 or less.
TEST_F(CompanionComposer, TheHeadCountIsReadByItsIntegerValue) {
    service.reply(kCreateMate, reply("2001", Value::makeDict(), "帖子太多了"));  // the form stays
    open();
    fillValid();
    const struct {
        const char* typed;
        const char* sent;  // nullptr: refused
    } cases[] = {
        {" 3", "3"}, {"3人", "3"}, {"+3", "3"}, {"1e3", "1"}, {"2.9", "2"}, {"1", "1"},
        {"0.9", nullptr}, {"-2", nullptr}, {"人", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        clearAmount();
        ASSERT_TRUE(typeInForm("mateAmount", c.typed)) << d.lastError();
        const size_t before = service.requestCount(kCreateMate);
        publish();
        d.pump(1);
        if (c.sent) {
            ASSERT_EQ(service.requestCount(kCreateMate), before + 1);
            EXPECT_EQ(service.lastRequest(kCreateMate)->fields["mateAmount"].asString(), c.sent);
            EXPECT_EQ(takeAlert(), "提示/帖子太多了");
        } else {
            EXPECT_EQ(service.requestCount(kCreateMate), before);
            EXPECT_EQ(takeAlert(), "提示/约伴人数必须大于0！");
            EXPECT_EQ(fieldText("mateAmount"), "1");
        }
    }
}

TEST_F(CompanionComposer, WithoutACityAsksForOne) {
    defaults().setString("currentCity", "");
    open();
    EXPECT_TRUE(d.sees("出发城市"));
    ASSERT_TRUE(tapInForm("爬山"));
    publish();
    EXPECT_EQ(takeAlert(), "提示/请填写出发城市！");
}

// The member's day, 2016-05-10, with the reference time 10:20: the whole form as the service
// receives it, the notice, and the way back to the square.
TEST_F(CompanionComposerOnItsDay, PublishesTheFormAndReturnsToTheSquare) {
    open(reply("1000", Value("2016-05-10 10:20:00")));
    fillValid();
    ASSERT_TRUE(tapInForm("逗比"));
    ASSERT_TRUE(tapInForm("帅哥"));

    // A failure, then a refusal: the form stays for another try.
    service.drop(kCreateMate);
    publish();
    d.pump(1);
    EXPECT_EQ(takeAlert(), "提示/发送数据失败，请稍后再试");
    service.reply(kCreateMate, reply("2001", Value::makeDict(), "发布太频繁"));
    publish();
    d.pump(1);
    EXPECT_EQ(takeAlert(), "提示/发布太频繁");

    service.reply(kCreateMate, reply("1000"));
    service.delay(kCreateMate, 0.5);
    publish();
    EXPECT_TRUE(d.sees("正在发布...")) << d.describe();
    d.pump(0.6);
    ASSERT_EQ(service.requestCount(kCreateMate), 3u);
    const auto sent = service.lastRequest(kCreateMate);
    EXPECT_EQ(callerFields(*sent), json(R"({"memberId":"M1","mateType":"爬山","meetAddress":"","toCity":"",
        "fromCity":"北京","startTime":"2016-05-10 16:00","feeExplain":"线下AA","tripExplain":"周末香山",
        "mateConditions":"逗比,帅哥","mateAmount":"3"})"));
    EXPECT_TRUE(sent->signatureValid);
    // No photos: `pictures` is an array without elements, which a form carries as nothing.
    EXPECT_EQ(ownFields(*sent).count("pictures"), 0u);

    EXPECT_TRUE(d.sees("发布成功"));
    EXPECT_TRUE(d.sees("小伙伴们一起帮你解决问题哦!"));
    const size_t squareLoads = service.requestCount("tripmate/searchMate");
    d.pump(0.9);
    EXPECT_TRUE(topAs<InitiateMateViewController>());
    EXPECT_EQ(service.requestCount("tripmate/searchMate"), squareLoads) << "the square waits for the notice";
    d.pump(0.3);  // dismissed at 1.0 s, faded in 0.25 s
    EXPECT_FALSE(d.sees("发布成功"));
    d.pump(1);
    EXPECT_EQ(top(), tabs);
    // The square asks for its first page again, the new post at its head.
    ASSERT_EQ(service.requestCount("tripmate/searchMate"), squareLoads + 1);
    EXPECT_EQ(callerFields(*service.lastRequest("tripmate/searchMate")), json(R"({"toPage":"0","pageSize":"10"})"));
}

TEST_F(CompanionComposer, TheDescriptionKeepsTwoHundredCharacters) {
    open();
    showRow("tripExplain");
    EXPECT_TRUE(d.sees("0/200"));
    auto explain = d.findAs<pf::TextView>("tripExplain");
    ASSERT_TRUE(explain);
    explain->pasteText(std::string(300, 'a'));
    d.pump(0.1);
    EXPECT_EQ(explain->text(), std::string(200, 'a'));
    EXPECT_TRUE(d.sees("200/200"));
    EXPECT_TRUE(d.sees("不能超过200字"));
}

TEST_F(CompanionComposer, PhotosAreUploadedAsPickedAndSentInOrder) {
    open();
    service.reply(kMateUpload, uploaded({"http://p/1.jpg", "http://p/2.jpg", "http://p/3.jpg"}));
    pick(3);
    const auto upload = service.lastRequest(kMateUpload);
    ASSERT_TRUE(upload);
    ASSERT_EQ(upload->parts.size(), 3u);
    for (const auto& part : upload->parts) EXPECT_EQ(part.name, "files");
    EXPECT_TRUE(callerFields(*upload).dict().empty());
    showRow("约伴照片3");
    EXPECT_TRUE(d.sees("约伴照片3"));

    // Deleting the second photo takes its address with it.
    ASSERT_TRUE(tapInForm("约伴照片2"));
    ASSERT_TRUE(d.pressAlertButton("删除"));
    d.pump(0.5);
    EXPECT_FALSE(d.sees("约伴照片3"));

    // An upload answering fewer addresses than photos: only the photos with one are added.
    service.reply(kMateUpload, uploaded({"http://p/4.jpg"}));
    pick(2);
    showRow("约伴照片3");
    EXPECT_FALSE(d.sees("约伴照片4"));
    service.reply(kMateUpload, uploaded({"http://p/5.jpg"}));
    pick(1);

    // Four photos leave room for two: the album picker marks no third.
    ASSERT_TRUE(tapInForm("添加照片"));
    ASSERT_TRUE(d.pressAlertButton("从相册里选择照片"));
    d.pump(1);
    ASSERT_TRUE(d.tap("photo1"));
    ASSERT_TRUE(d.tap("photo2"));
    ASSERT_TRUE(d.tap("photo3"));
    service.reply(kMateUpload, uploaded({"http://p/6.jpg", "http://p/7.jpg", "http://p/8.jpg"}));
    ASSERT_TRUE(d.tap("完成"));
    d.pump(1);
    EXPECT_EQ(service.lastRequest(kMateUpload)->parts.size(), 2u);
    // Six photos: no add cell.
    showRow("约伴照片6");
    EXPECT_TRUE(d.sees("约伴照片6"));
    EXPECT_FALSE(d.sees("添加照片"));

    fillValid();
    service.reply(kCreateMate, reply("2001"));
    publish();
    d.pump(1);
    EXPECT_EQ(service.lastRequest(kCreateMate)->fields["pictures"],
              json(R"(["http://p/1.jpg","http://p/3.jpg","http://p/4.jpg","http://p/5.jpg","http://p/6.jpg","http://p/7.jpg"])"));
}

// A replacement takes the old photo's place only once accepted; a refused or failed upload
// blocks publishing no longer than it is in flight.
TEST_F(CompanionComposer, ARefusedUploadKeepsTheOldPhotoAndLeavesPublishingPossible) {
    open();
    service.reply(kMateUpload, uploaded({"http://p/1.jpg", "http://p/2.jpg"}));
    pick(2);
    showRow("约伴照片1");
    auto picture = [this] {
        auto cell = d.findAs<PhotoImageCell>("约伴照片1");
        return harness::found(cell, "约伴照片1") ? cell->photo_image()->image() : nullptr;
    };
    const auto oldPicture = picture();
    ASSERT_TRUE(oldPicture);

    service.reply(kMateUpload, reply("2001", Value::makeDict(), "图片太大"));
    ASSERT_TRUE(tapInForm("约伴照片1"));
    ASSERT_TRUE(d.pressAlertButton("重新选择"));
    d.pump(1);
    ASSERT_TRUE(d.tap("photo9"));
    d.pump(1);
    EXPECT_TRUE(d.sees("图片太大"));
    EXPECT_EQ(noticeIcon("图片太大"), ProgressOverlayPCM::kErrorIcon);
    d.pump(3);
    showRow("约伴项目");  // the row drawn again from the form
    showRow("约伴照片1");
    EXPECT_EQ(picture(), oldPicture);

    // A failed upload of a new photo adds nothing.
    service.drop(kMateUpload);
    pick(1);
    EXPECT_FALSE(d.sees("约伴照片3"));

    fillValid();
    service.reply(kCreateMate, reply("2001"));
    publish();
    d.pump(1);
    EXPECT_EQ(takeAlert(), "提示/服务说不");
    ASSERT_EQ(service.requestCount(kCreateMate), 1u);
    EXPECT_EQ(service.lastRequest(kCreateMate)->fields["pictures"], json(R"(["http://p/1.jpg","http://p/2.jpg"])"));

    // An accepted replacement takes the place and the address.
    service.reply(kMateUpload, uploaded({"http://p/9.jpg"}));
    ASSERT_TRUE(tapInForm("约伴照片1"));
    ASSERT_TRUE(d.pressAlertButton("重新选择"));
    d.pump(1);
    ASSERT_TRUE(d.tap("photo9"));
    d.pump(1);
    EXPECT_NE(picture(), oldPicture);
    publish();
    d.pump(1);
    EXPECT_EQ(service.lastRequest(kCreateMate)->fields["pictures"], json(R"(["http://p/9.jpg","http://p/2.jpg"])"));
}

// The reference time decides the hours offered and the time shown.
TEST_F(CompanionComposer, TheReferenceTimeNarrowsTheHoursOfToday) {
    struct Case {
        Value reply;
        std::string date;
        std::string firstHour;
        size_t hours;
        std::vector<std::string> minutes;
        std::string time;
    };
    const std::vector<std::string> quarters = {"00", "15", "30", "45"};
    const std::vector<Case> cases = {
        {reply("1000", Value("2026-01-15 10:20:00")), "2026-01-15", "16", 8, quarters, "16:00"},
        {reply("1000", Value("2026-01-15 10:50:00")), "2026-01-15", "17", 7, quarters, "17:00"},
        {reply("1000", Value("2026-01-15 18:05:00")), "2026-01-16", "00", 24, quarters, "00:00"},
        {reply("1000", Value("2026-01-15 17:45:00")), "2026-01-16", "00", 24, quarters, "00:00"},
        {reply("1000", Value("2026-01-15 00:20:00")), "2026-01-15", "00", 24, {"30", "45"}, "00:30"},
        // Not accepted: every hour and "00:00".
        {reply("2001"), "2026-01-15", "00", 24, quarters, "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.toJson());
        open(c.reply);
        EXPECT_TRUE(ownFields(*service.lastRequest(kCurTime)).empty());
        EXPECT_EQ(shown("mateDate"), c.date);
        EXPECT_EQ(shown("mateTime"), c.time);
        const auto hours = offered(0);
        ASSERT_EQ(hours.size(), c.hours);
        EXPECT_EQ(hours.front(), c.firstHour);
        EXPECT_EQ(hours.back(), "23");
        EXPECT_EQ(offered(1), c.minutes);
        tabs->navigationController()->popViewController(false);
        d.pump(1);
    }
}

TEST_F(CompanionComposer, AFailedReferenceTakesTheDevicesTime) {
    open(Value());
    // The device's time is 10:00: the hours from 16.
    EXPECT_EQ(shown("mateTime"), "16:00");
    EXPECT_EQ(offered(0).front(), "16");
}

// Another day from the calendar offers 06–23; today again narrows from the reference; after a
// roll-over to tomorrow, today in the calendar shows tomorrow again.
TEST_F(CompanionComposer, TheCalendarChoosesTheDay) {
    open();
    showRow("mateDate");
    ASSERT_TRUE(d.tap("mateDate"));
    d.pump(1);
    ASSERT_TRUE(tapDay(shanghaiAt(2026, 1, 20)));
    EXPECT_TRUE(topAs<InitiateMateViewController>());
    EXPECT_EQ(shown("mateDate"), "2026-01-20");
    EXPECT_EQ(shown("mateTime"), "06:00");
    const auto hours = offered(0);
    ASSERT_EQ(hours.size(), 18u);
    EXPECT_EQ(hours.front(), "06");

    ASSERT_TRUE(d.tap("mateDate"));
    d.pump(1);
    ASSERT_TRUE(tapDay(shanghaiAt(2026, 1, 15)));
    EXPECT_EQ(shown("mateDate"), "2026-01-15");
    EXPECT_EQ(shown("mateTime"), "16:00");
}

TEST_F(CompanionComposer, AfterTheRollOverTodayShowsTomorrow) {
    open(reply("1000", Value("2026-01-15 18:05:00")));
    EXPECT_EQ(shown("mateDate"), "2026-01-16");
    showRow("mateDate");
    ASSERT_TRUE(d.tap("mateDate"));
    d.pump(1);
    ASSERT_TRUE(tapDay(shanghaiAt(2026, 1, 15)));
    EXPECT_EQ(shown("mateDate"), "2026-01-16");
    EXPECT_EQ(shown("mateTime"), "00:00");
    EXPECT_EQ(offered(0).size(), 24u);
}

// The panel's columns take effect at once; "取消" only closes it.
TEST_F(CompanionComposer, TheTimePanelsChoiceStaysOnCancel) {
    open();
    auto picker = openTimePanel();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(d.sees("取消"));
    // The time is what both columns show: the minutes turned alone keep the hour offered.
    ASSERT_TRUE(picker->pickRow(3, 1));
    d.pump(0.1);
    EXPECT_EQ(shown("mateTime"), "16:45");
    ASSERT_TRUE(picker->pickRow(2, 0));
    d.pump(0.1);
    ASSERT_TRUE(d.tap("取消"));
    d.pump(1);
    EXPECT_FALSE(d.sees("mateTimePicker"));
    EXPECT_EQ(shown("mateTime"), "18:45");

    fillValid();
    service.reply(kCreateMate, reply("2001"));
    publish();
    d.pump(1);
    EXPECT_EQ(service.lastRequest(kCreateMate)->fields["startTime"].asString(), "2026-01-15 18:45");
}
