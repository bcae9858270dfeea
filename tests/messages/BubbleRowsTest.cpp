// The message record's row: where the time line, avatar, name and bubble lie, and what the row's
// avatar and name show for the messenger, the member and a chat sender. The 375-point screen of
// system 9 adds 1 to the fonts: the text is measured in 15 points within 375 - 160 = 215.
#include "MessagesFixture.h"

#include "messages/MessengerDefaults.h"
#include "messages/NotificationDataCell.h"
#include "messages/NotificationDataFrameModel.h"
#include "messages/NotificationDataModel.h"
#include "platform/foundation/Crypto.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace messages_test;

namespace {

struct BubbleRows : MessagesTest {
    static std::shared_ptr<NotificationDataModel> record(const std::string& text, long type, bool showTime,
                                                         const std::string& sender = "") {
        auto m = std::make_shared<NotificationDataModel>();
        m->ntfContent = text;
        m->ntfCreatTime = "2026-01-15 09:00:00";
        m->ntfPushTime = sender.empty() ? m->ntfCreatTime : sender;
        m->type = type;
        m->showTime = showTime;
        return m;
    }
    static std::shared_ptr<NotificationDataCell> cellFor(const std::shared_ptr<NotificationDataModel>& m) {
        auto cell = std::make_shared<NotificationDataCell>(pf::TableViewCellStyle::Subtitle, "row");
        cell->setFrameModel(std::make_shared<NotificationDataFrameModel>(m));
        return cell;
    }
    // The name a row shows, the row alone on the screen.
    std::string nameShown(const std::shared_ptr<NotificationDataModel>& m) {
        auto cell = cellFor(m);
        cell->setFrame({0, 100, 375, 150});
        d.window()->addSubview(cell);
        d.pump(0);
        std::string name = "(none)";
        for (const auto& label : labelsIn(cell)) {
            if (label->text() != m->ntfContent && label->text() != m->ntfCreatTime) name = label->text();
        }
        cell->removeFromSuperview();
        return name;
    }
};

TEST_F(BubbleRows, FramesByTimeLineSideAndTextLength) {
    const std::string twoLines(16 * 3, 'x');  // 16 characters of 15 points are 240: past 215
    struct Case {
        const char* name;
        std::shared_ptr<NotificationDataModel> m;
        pf::Rect icon, content;
        double height;
    } cases[] = {
        // Avatar 8 below the row's top; a one-line bubble is its text (2 × 15) + 35 wide.
        {"left, one line", record("你好", 1, false), {16, 8, 40, 40}, {64, 16, 65, 38}, 81},
        // A time line (8 + 15) moves everything 23 down: the avatar is at 31.
        {"time line", record("你好", 1, true), {16, 31, 40, 40}, {64, 39, 65, 38}, 104},
        // The member's side: the bubble ends 40 before the avatar's left edge, plus its 35.
        {"right", record("你好", 2, false), {319, 8, 40, 40}, {249, 16, 65, 38}, 81},
        // Wrapped: the whole width, 215 + 35, two lines high.
        {"wrapped", record("一二三四五六七八九十一二三四五", 1, false), {16, 8, 40, 40}, {64, 16, 250, 56}, 81},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationDataFrameModel frame(c.m);
        EXPECT_EQ(frame.iconFrame(), c.icon);
        EXPECT_EQ(frame.contentFrame(), c.content);
        EXPECT_DOUBLE_EQ(frame.cellHeight(), c.height);
    }
    // A chat picture always gets 100 × 130 + the margins, whatever its text.
    auto picture = record("一二三四五六七八九十一二三四五六七八九十", 1, false, "小王");
    picture->chartType = 2;
    EXPECT_EQ(NotificationDataFrameModel(picture).contentFrame().size, (pf::Size{135, 150}));
    // Without a time line the frame keeps the one it had: none for a new model.
    NotificationDataFrameModel reused(record("你好", 1, true));
    auto again = record("你好", 1, false);
    reused.setDataModel(again);
    EXPECT_EQ(reused.timeFrame(), (pf::Rect{0, 8, 375, 15}));
    EXPECT_EQ(NotificationDataFrameModel(again).timeFrame(), pf::Rect{});
}

TEST_F(BubbleRows, NamesAndAvatarsOfTheMessengerTheMemberAndAChatSender) {
    // Nothing stored: the messenger's and the member's default names, the placeholder avatar.
    auto left = cellFor(record("你好", 1, false));
    auto right = cellFor(record("你好", 2, false));
    EXPECT_EQ(nameShown(record("你好", 1, false)), "澜享汇");
    EXPECT_EQ(nameShown(record("你好", 2, false)), "阁下");
    ASSERT_TRUE(left->iconView()->image());
    EXPECT_EQ(left->iconView()->image()->name(), "set_news");
    ASSERT_TRUE(right->iconView()->image());
    EXPECT_EQ(right->iconView()->image()->name(), "set_news");
    EXPECT_EQ(left->contentBtn()->currentBackgroundImage()->name(), "messageLeft_bg_img");
    EXPECT_EQ(right->contentBtn()->currentBackgroundImage()->name(), "img");

    // Stored names; the uploaded picture before the address.
    defaults().setString("systemNickName", "小澜");
    defaults().setString("oneselfNickName", "少侠");
    auto pixel = pf::Image::fromPixels(3, 2, std::vector<unsigned char>(3 * 2 * 4, 200));
    const auto png = pixel->pngData();
    defaults().setString("iconImage", pf::base64Encode(std::string(png.begin(), png.end())) + "\n");
    defaults().setString("portraitUrl", service.url("/pic/messenger.png"));
    EXPECT_EQ(nameShown(record("你好", 1, false)), "小澜");
    EXPECT_EQ(nameShown(record("你好", 2, false)), "少侠");
    left = cellFor(record("你好", 1, false));
    ASSERT_TRUE(left->iconView()->image());
    EXPECT_EQ(left->iconView()->image()->pixelWidth(), 3);
    d.pump(1);
    EXPECT_EQ(service.requestCount("/pic/messenger.png"), 0u);

    // A record whose two times differ is a chat record: the sender's name from the record.
    EXPECT_EQ(nameShown(record("你好", 1, false, "小王")), "小王");
}

}  // namespace
