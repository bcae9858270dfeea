#pragma once
// The private chat against the fake service: the member "M100" (named "张三") chats with "M200"
// ("小王"). The service keeps the chat's member rules: the member named in `memberId` and
// `senderId` must be the envelope's, so a conversation is only the member's own. A page of the
// conversation lists its messages newest first in `data.root`.
#include "MessagesFixture.h"

#include "base/screens/MessagesScreens.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "messages/NotificationDataCell.h"
#include "messages/PersonCenterChatViewController.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace messages_test {

inline constexpr const char* kViewPath = "chat/viewMessages";
inline constexpr const char* kSendPath = "chat/sendMessage";
inline constexpr const char* kImagePath = "chat/sendImage";
inline constexpr const char* kDeletePath = "chat/deleteMessage";
inline constexpr const char* kPartnerId = "M200";

// One message as the service lists it; a negative length is a picture at `imageUrl`.
inline pf::Value chatMessage(const std::string& id, const std::string& content, const std::string& time,
                             const std::string& sender = kPartnerId, long length = 1, const std::string& imageUrl = "") {
    return pf::Value::makeDict({{"messageId", id},
                                {"content", content},
                                {"createDate", time},
                                {"sender", sender},
                                {"senderNick", sender == kMemberId ? "张三" : "小王"},
                                {"senderHeadUrl", ""},
                                {"length", length},
                                {"imageUrl", imageUrl}});
}
inline pf::Value picture(const std::string& id, const std::string& url, const std::string& time = "2026-01-15 09:00:00") {
    return chatMessage(id, "", time, kPartnerId, -1, url);
}

// A page, newest first.
inline pf::Value chatPage(const std::vector<pf::Value>& newestFirst) {
    pf::Value root = pf::Value::makeArray();
    for (const auto& m : newestFirst) root.push(m);
    pf::Value reply = okReply();
    reply.set("data", pf::Value::makeDict({{"root", root}}));
    return reply;
}

struct ChatTest : MessagesTest {
    std::shared_ptr<PersonCenterChatViewController> chat;

    void SetUp() override {
        MessagesTest::SetUp();
        GlobalUtils::saveMemberInformation(json(std::string(R"({"memberId":")") + kMemberId +
                                                R"(","name":"张三","mobile":"13800138000"})"));
        GlobalUtils::readMemberInformation();
        service.refuseOtherMember(kViewPath, "memberId");
        service.refuseOtherMember(kSendPath, "memberId");
        service.refuseOtherMember(kSendPath, "senderId");
        service.refuseOtherMember(kImagePath, "senderId");
        service.reply(kViewPath, chatPage({}));
        service.reply(kSendPath, okReply());
        service.reply(kImagePath, okReply());
        service.reply(kDeletePath, okReply());
    }

    // Opens the chat with "M200" by its route and lets its first page come.
    void openChat(const std::string& name = "小王") {
        ASSERT_TRUE(Router::push(*root, Routes::kPrivateChat, {.otherPersonId = kPartnerId, .otherName = name}, false));
        d.pump(1);
        chat = std::dynamic_pointer_cast<PersonCenterChatViewController>(nav->topViewController());
        ASSERT_TRUE(chat);
    }
    std::shared_ptr<pf::TableView> table() const { return chat->tableView(); }
    long rows() const { return table()->numberOfRowsInSection(0); }
    std::shared_ptr<NotificationDataCell> cell(long row) const {
        table()->scrollToRowAtIndexPath({0, row}, pf::TableViewScrollPosition::None, false);
        return std::dynamic_pointer_cast<NotificationDataCell>(table()->cellForRowAtIndexPath({0, row}));
    }
    // What each row shows, top to bottom: a text, or "图" for a picture.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (long r = 0; r < rows(); ++r) {
            auto c = cell(r);
            auto label = c ? std::dynamic_pointer_cast<pf::Label>(c->contentBtn()->viewWithTag(1000)) : nullptr;
            out.push_back(label ? label->text() : c && c->contentBtn()->viewWithTag(1001) ? "图" : "?");
        }
        return out;
    }
    // The rows whose time line shows: the message's time ("2026-01-15 09:00:00") in a line of its own.
    std::vector<long> timed() const {
        std::vector<long> out;
        for (long r = 0; r < rows(); ++r) {
            for (const auto& label : labelsIn(cell(r))) {
                const std::string& t = label->text();
                if (t.size() == 19 && t[4] == '-' && t[13] == ':' && label->bounds().height() > 0) {
                    out.push_back(r);
                    break;
                }
            }
        }
        return out;
    }
    size_t pageRequests(const std::string& page) const {
        size_t n = 0;
        for (const auto& r : service.requests(kViewPath)) n += r.fields["toPage"].asString() == page;
        return n;
    }
};

}  // namespace messages_test
