// The private chat: its pages and their order, time lines, the 15-second poll, pulling older
// pages, sending text and pictures, deleting a message, the failure page and the avatars. The
// virtual clock drives every poll.
#include "ChatFixture.h"

#include "messages/ChatTextView.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Crypto.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextView.h"
#include "platform/ui/TouchSynth.h"
#include "widgets/EaseBlankPageView.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/RivoRadialProgressActivityIndicator.h"
#include "widgets/ViewLoading.h"

using namespace messages_test;

namespace {

struct PrivateChat : ChatTest {
    // The input bar at the bottom of the chat.
    std::shared_ptr<ChatTextView> barView() const {
        for (const auto& v : chat->view()->subviews()) {
            if (auto bar = std::dynamic_pointer_cast<ChatTextView>(v)) return bar;
        }
        return nullptr;
    }
    // The input bar's text field.
    std::shared_ptr<pf::TextView> input() const { return d.findAs<pf::TextView>(ChatTextView::kTextId); }
    std::string barText() const {
        auto field = input();
        return field ? field->text() : "";
    }
    void send(const std::string& text) {
        ASSERT_NE(input(), nullptr);
        if (!input()->isFirstResponder()) {
            ASSERT_TRUE(d.tap(ChatTextView::kTextId)) << d.lastError();
        }
        if (!text.empty()) {
            ASSERT_TRUE(d.type(text));
        }
        ASSERT_TRUE(d.pressReturn());
        d.pump(1);
    }
    // Drags the list down from wherever it stands until it is well past its top.
    void pull() {
        ASSERT_TRUE(d.dragList(0, table()->contentOffset().y + 150)) << d.lastError();
        d.pump(0);
    }
    // Whether the pull's indicator shows that a page is loading.
    bool pullLoading() const { return d.sees(RivoRadialProgressActivityIndicator::kLoadingText); }
    void longPressBubble(long row) {
        auto bubble = cell(row)->contentBtn();
        pf::TouchSynth::longPress(d.window(), bubble->convertPointTo({bubble->bounds().midX(), bubble->bounds().midY()}, nullptr));
        d.pump(0.5);
    }
    // Ten messages from `first` on, a minute apart, newest first.
    static std::vector<pf::Value> tenFrom(int first) {
        std::vector<pf::Value> page;
        for (int id = first + 9; id >= first; --id) {
            page.push_back(chatMessage(std::to_string(id), "消息" + std::to_string(id), pf::format("2026-01-15 08:%02d:00", id)));
        }
        return page;
    }
};

TEST_F(PrivateChat, OpeningAsksForTheNewestPageAndShowsItOldestFirst) {
    service.reply(kViewPath, chatPage({chatMessage("10", "十", "2026-01-15 09:10:01"),
                                       chatMessage("9", "九", "2026-01-15 09:05:00", kMemberId),
                                       chatMessage("8", "八", "2026-01-15 09:00:00")}));
    openChat();
    auto sent = service.lastRequest(kViewPath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(ownFields(*sent), (std::set<std::string>{"memberId", "contactId", "toPage", "pageSize"}));
    EXPECT_EQ(sent->fields["memberId"].asString(), kMemberId);
    EXPECT_EQ(sent->fields["contactId"].asString(), kPartnerId);
    EXPECT_EQ(sent->fields["toPage"].asString(), "0");
    EXPECT_EQ(sent->fields["pageSize"].asString(), "10");
    EXPECT_EQ(chat->title(), "小王");
    // Oldest at the top, ids by their value ("10" after "9"); the member's own on the right.
    EXPECT_EQ(shown(), (std::vector<std::string>{"八", "九", "十"}));
    EXPECT_GT(cell(1)->contentBtn()->frame().x(), cell(0)->contentBtn()->frame().x());
    // 300 seconds after the one before share its time line, 301 do not; the oldest shows one.
    EXPECT_EQ(timed(), (std::vector<long>{0, 2}));

    // The next poll brings a new message and the last one again, changed: one row each.
    service.reply(kViewPath, chatPage({chatMessage("11", "十一", "2026-01-15 09:11:00"),
                                       chatMessage("10", "十（改）", "2026-01-15 09:10:01")}));
    d.pump(15);
    EXPECT_EQ(shown(), (std::vector<std::string>{"八", "九", "十（改）", "十一"}));
}

TEST_F(PrivateChat, TimeLinesAcrossTheYearAndUnderATitleOfItsOwn) {
    service.reply(kViewPath, chatPage({chatMessage("3", "c", "2026-01-01 00:06:00"), chatMessage("2", "b", "2026-01-01 00:01:00"),
                                       chatMessage("1", "a", "2025-12-31 23:58:00")}));
    openChat("");
    EXPECT_EQ(chat->title(), "聊天");
    // 180 seconds over the new year share a line; the next is 300 later, so it shares it too.
    EXPECT_EQ(timed(), (std::vector<long>{0}));
}

TEST_F(PrivateChat, ThePollWaitsForRowsThenAsksForTheNewestPageEvery15Seconds) {
    openChat();
    d.pump(31);
    EXPECT_EQ(pageRequests("0"), 1u);  // an empty conversation is not polled

    // The first message sent arrives through the send's page 0, which arms the poll.
    service.reply(kViewPath, chatPage({chatMessage("1", "你好", "2026-01-15 10:00:31", kMemberId)}));
    send("你好");
    EXPECT_EQ(pageRequests("0"), 2u);
    EXPECT_EQ(shown(), std::vector<std::string>{"你好"});
    d.pump(15);
    EXPECT_EQ(pageRequests("0"), 3u);
    d.pump(15);
    EXPECT_EQ(pageRequests("0"), 4u);
    // Closing the chat stops it.
    nav->popViewController(false);
    d.pump(31);
    EXPECT_EQ(pageRequests("0"), 4u);
}

TEST_F(PrivateChat, SendingPostsTheTextAndAsksForTheNewestPage) {
    openChat();
    send("  ");  // blanks are a text
    auto sent = service.lastRequest(kSendPath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(ownFields(*sent), (std::set<std::string>{"memberId", "senderId", "senderName", "receiverId", "content"}));
    EXPECT_EQ(sent->fields["memberId"].asString(), kMemberId);
    EXPECT_EQ(sent->fields["senderId"].asString(), kMemberId);
    EXPECT_EQ(sent->fields["senderName"].asString(), "张三");
    EXPECT_EQ(sent->fields["receiverId"].asString(), kPartnerId);
    EXPECT_EQ(sent->fields["content"].asString(), "  ");
    EXPECT_EQ(pageRequests("0"), 2u);
    EXPECT_EQ(barText(), "");
    send("");  // an empty bar sends nothing
    EXPECT_EQ(service.requestCount(kSendPath), 1u);
}

TEST_F(PrivateChat, ASendTheServiceDoesNotTakeGoesBackIntoTheBar) {
    openChat();
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* says;
    } cases[] = {
        {"refused", [this] { service.reply(kSendPath, json(harness::FakeService::kOtherMemberReply)); }, "会员信息不符"},
        {"failed", [this] { service.drop(kSendPath); }, "网络连接异常,请检查网络设置"},
        {"too large", [this] { service.replyRaw(kSendPath, 413, "Payload Too Large", "text/plain"); },
         "网络连接异常,请检查网络设置"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        send("明天见");
        EXPECT_EQ(barText(), "明天见");
        EXPECT_EQ(pageRequests("0"), 1u);
        EXPECT_EQ(noticeIcon(c.says), ProgressOverlayPCM::kErrorIcon) << "the member is told";
        d.pump(3);
        ASSERT_TRUE(d.clear(ChatTextView::kTextId)) << d.lastError();
    }
    // A bar the member has typed in again keeps what is there.
    service.delay(kSendPath, 2);
    send("第一句");
    ASSERT_TRUE(d.type("第二句"));
    d.pump(3);
    EXPECT_EQ(barText(), "第二句");
}

TEST_F(PrivateChat, APullAsksForTheNextOlderPageAndPausesThePollUntilItsReply) {
    service.reply(kViewPath, chatPage(tenFrom(11)));
    openChat();
    service.reply(kViewPath, chatPage(tenFrom(1)));
    service.delay(kViewPath, 40);
    pull();
    EXPECT_EQ(pageRequests("1"), 1u);
    d.pump(1);
    EXPECT_TRUE(pullLoading());
    d.pump(38);
    EXPECT_EQ(pageRequests("0"), 1u);  // no poll while the older page loads
    d.pump(2);
    EXPECT_EQ(rows(), 20);
    EXPECT_EQ(shown().front(), "消息1");
    EXPECT_FALSE(pullLoading());
    service.delay(kViewPath, 0);
    service.reply(kViewPath, chatPage(tenFrom(11)));
    d.pump(15);
    EXPECT_EQ(pageRequests("0"), 2u);  // the poll again, asking page 0 (the counter back at 0)
    // After the poll a pull asks page 1 again and adds nothing twice.
    service.reply(kViewPath, chatPage(tenFrom(1)));
    pull();
    d.pump(1);
    EXPECT_EQ(pageRequests("1"), 2u);
    EXPECT_EQ(rows(), 20);
}

TEST_F(PrivateChat, AnOlderPageRefusedOrFailedStopsThePullAndThePollGoesOn) {
    service.reply(kViewPath, chatPage(tenFrom(11)));
    openChat();
    struct Case {
        const char* name;
        std::function<void()> script;
    } cases[] = {
        {"refused", [this] { service.reply(kViewPath, refusedReply("稍后再试")); }},
        {"failed", [this] { service.drop(kViewPath); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        pull();
        d.pump(1);
        EXPECT_FALSE(pullLoading());
        EXPECT_EQ(rows(), 10);
        const size_t polls = pageRequests("0");
        service.reply(kViewPath, chatPage(tenFrom(11)));
        d.pump(15);
        EXPECT_EQ(pageRequests("0"), polls + 1);
    }
}

TEST_F(PrivateChat, ALongPressDeletesAMessageWhenTheServiceConfirms) {
    service.reply(kViewPath, chatPage({chatMessage("2", "第二", "2026-01-15 09:01:00"), chatMessage("1", "第一", "2026-01-15 09:00:00")}));
    openChat();
    // Refused: the row stays; the poll goes on afterwards.
    service.reply(kDeletePath, refusedReply("不能删除他人的消息", "2004"));
    longPressBubble(0);
    ASSERT_TRUE(d.sees("删除")) << d.describe();
    press("删除");
    d.pump(1);
    ASSERT_TRUE(service.lastRequest(kDeletePath));
    EXPECT_EQ(ownFields(*service.lastRequest(kDeletePath)), std::set<std::string>{"messageId"});
    EXPECT_EQ(service.lastRequest(kDeletePath)->fields["messageId"].asString(), "1");
    EXPECT_EQ(rows(), 2);
    // Confirmed: the row goes.
    service.reply(kDeletePath, okReply());
    longPressBubble(1);
    press("删除");
    d.pump(1);
    EXPECT_EQ(service.lastRequest(kDeletePath)->fields["messageId"].asString(), "2");
    EXPECT_EQ(shown(), std::vector<std::string>{"第一"});
    const size_t polls = pageRequests("0");
    d.pump(15);
    EXPECT_EQ(pageRequests("0"), polls + 1);
    // "取消" deletes nothing.
    longPressBubble(0);
    press("取消");
    EXPECT_EQ(service.requestCount(kDeletePath), 2u);
}

TEST_F(PrivateChat, APageZeroFailureShowsTheReloadPageAndHidesTheBar) {
    service.reply(kViewPath, chatPage(tenFrom(1)));
    openChat();
    const double H = pf::Screen::main().bounds().height();
    service.drop(kViewPath);
    d.pump(15);
    ASSERT_TRUE(d.sees("重新加载")) << d.describe();
    EXPECT_EQ(barView()->frame().y(), H - 64);
    EXPECT_EQ(table()->frame().height(), H - 64);
    const size_t asked = pageRequests("0");
    d.pump(31);
    EXPECT_EQ(pageRequests("0"), asked);  // no poll behind the failure page

    service.reply(kViewPath, chatPage(tenFrom(1)));
    ASSERT_TRUE(d.tap("重新加载"));
    d.pump(1);
    EXPECT_FALSE(d.sees("重新加载"));
    EXPECT_EQ(barView()->frame().y(), H - 64 - 50);
    EXPECT_EQ(table()->frame().height(), H - 64 - 50);
    EXPECT_EQ(rows(), 10);
    d.pump(15);
    EXPECT_EQ(pageRequests("0"), asked + 2);
}

TEST_F(PrivateChat, AnAvatarOpensItsMembersHomePage) {
    service.reply(kViewPath, chatPage({chatMessage("2", "我的", "2026-01-15 09:01:00", kMemberId),
                                       chatMessage("1", "他的", "2026-01-15 09:00:00")}));
    openChat();
    struct Case {
        long row;
        std::string page;
    } cases[] = {{0, std::string("self=0 pcm=1 ") + kPartnerId}, {1, "self=1 pcm=1 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(d.tapView(cell(c.row)->iconView())) << d.lastError();
        d.pump(1);
        EXPECT_EQ(memberPageOnTop(nav->topViewController()), c.page);
        nav->popViewController(false);
        d.pump(0.5);
    }
}

TEST_F(PrivateChat, APictureGoesOutAsAtMostHalfAMegabyteAndThePollRunsAgainAfterTheCamera) {
    // A noisy picture, far above half a megabyte as JPEG at full quality.
    std::vector<unsigned char> rgba(1200 * 1200 * 4);
    unsigned state = 7;
    for (auto& byte : rgba) byte = (unsigned char)((state = state * 1103515245u + 12345u) >> 16);
    auto photo = pf::Image::fromPixels(1200, 1200, rgba);
    ASSERT_GT(photo->jpegData(1.0).size(), 524288u);
    auto& library = pf::PhotoLibrary::shared();
    library.setCameraAvailable(true);
    library.queueCameraShot({photo, {}});

    service.reply(kViewPath, chatPage({chatMessage("1", "在吗", "2026-01-15 09:00:00")}));
    openChat();
    ASSERT_TRUE(d.tap(ChatTextView::kMoreImage)) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(d.tap(ChatTextView::kCameraImage)) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.tap(pf::ImagePickerController::kShutterTitle)) << d.describe();
    d.pump(1);
    auto sent = service.lastRequest(kImagePath);
    ASSERT_TRUE(sent);
    EXPECT_EQ(ownFields(*sent), (std::set<std::string>{"senderId", "receiverId", "imgStr"}));
    EXPECT_EQ(sent->fields["senderId"].asString(), kMemberId);
    EXPECT_EQ(sent->fields["receiverId"].asString(), kPartnerId);
    auto bytes = pf::base64Decode(sent->fields["imgStr"].asString());
    ASSERT_TRUE(bytes);
    EXPECT_LE(bytes->size(), 524288u);
    EXPECT_GT(bytes->size(), 100000u);
    EXPECT_EQ(pageRequests("0"), 2u);  // the send's
    // The camera covered the chat; the poll runs again now that it shows.
    d.pump(15);
    EXPECT_EQ(pageRequests("0"), 3u);

    // The album: a saved photo goes out the same way.
    ASSERT_TRUE(d.tap(ChatTextView::kMoreImage)) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(d.tap(ChatTextView::kPictureImage)) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.tap("photo1")) << d.describe();
    d.pump(1);
    EXPECT_EQ(service.requestCount(kImagePath), 2u);
}

// A picture still past half a megabyte at the lowest quality is never sent over the limit: the
// send fails as the network's failure says. One that cannot be read sends nothing.
TEST_F(PrivateChat, APictureThatCannotBeBroughtUnderTheLimitOrReadIsNotSent) {
    std::vector<unsigned char> rgba(3000 * 3000 * 4);
    unsigned state = 11;
    for (auto& byte : rgba) byte = (unsigned char)((state = state * 1103515245u + 12345u) >> 16);
    auto noise = pf::Image::fromPixels(3000, 3000, rgba);
    ASSERT_GT(noise->jpegData(0.1).size(), 524288u);
    auto& library = pf::PhotoLibrary::shared();
    library.setCameraAvailable(true);
    library.queueCameraShot({noise, {}});
    library.queueCameraShot({std::make_shared<pf::Image>("", pf::Size{40, 40}), {}});  // no pixels to encode

    openChat();
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(d.tap(ChatTextView::kMoreImage)) << d.lastError();
        d.pump(0.5);
        ASSERT_TRUE(d.tap(ChatTextView::kCameraImage)) << d.lastError();
        d.pump(1);
        ASSERT_TRUE(d.tap(pf::ImagePickerController::kShutterTitle)) << d.describe();
        d.pump(0.2);
        EXPECT_EQ(service.requestCount(kImagePath), 0u);
        EXPECT_EQ(d.sees("网络连接异常,请检查网络设置"), shot == 0) << d.describe();
        d.pump(3);
    }
}

TEST_F(PrivateChat, WithoutACameraTheMemberIsToldSo) {
    openChat();
    ASSERT_TRUE(d.tap(ChatTextView::kMoreImage)) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(d.tap(ChatTextView::kCameraImage)) << d.lastError();
    d.pump(0.5);
    auto alert = frontAlert();
    ASSERT_TRUE(alert.shown);
    EXPECT_EQ(alert.title, "");
    EXPECT_EQ(alert.message, "模拟器中无法打开照相机,请在真机中使用");
    press("确认");
    EXPECT_EQ(service.requestCount(kImagePath), 0u);
}

}  // namespace
