// The private chats and the social notices. The chats: the fixture's contacts and conversation
// (the same one with each contact), the messages and pictures the demo member sent since, the
// messages deleted, and the contact's answer on the poll after the member's message; opening a
// conversation reads its messages. The notices: the fixture's, without those deleted, with those
// opened marked read; the counts of the message centre follow. The paths that name the member
// refuse a member other than the envelope's (`bi.mi`); a message is deleted only inside the
// member's own conversations.
#include <algorithm>

#include "app/demo/DemoAnswers.h"
#include "app/demo/DemoMember.h"
#include "platform/foundation/Strings.h"

namespace demo {

using pf::Value;

namespace {

constexpr const char* kChatSection = "chat";
constexpr const char* kChatOtherMemberCode = "2002";
constexpr const char* kChatOtherMemberText = "会员信息不符";
constexpr const char* kNoMessageText = "消息不存在";
constexpr const char* kContactAnswer = "收到，到时见！";
constexpr long kNoticesPerPage = 15;
constexpr long kFirstSentId = 100000000;  // above every fixture message's number

// The section with every key made at once, so that references into it stay good while an answer
// runs (adding a key moves the others).
Value& chatSection(const Request& r) {
    Value& section = r.state.section(kChatSection);
    for (const char* key : {"added", "deleted", "last", "read", "awaitingAnswer", "noticesDeleted", "noticesRead"}) {
        if (!section[key].isDict()) section.set(key, Value::makeDict());
    }
    if (!section.has("nextId")) section.set("nextId", kFirstSentId);
    if (!section.has("noticesCleared")) section.set("noticesCleared", false);
    return section;
}

Value& chatState(const Request& r, const char* key) { return chatSection(r).dict()[key]; }

// A refusal when one of `keys` names another member than the envelope.
std::optional<Reply> notTheMember(const Request& r, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (r.field(key) != r.field("bi.mi")) return Reply{200, envelope(kChatOtherMemberCode, kChatOtherMemberText)};
    }
    return std::nullopt;
}

// A picture named below the service's host gets its whole address.
std::string pictureAddress(const Request& r, const std::string& address) {
    return address.empty() || pf::contains(address, "://") ? address : r.root + address;
}

// The conversation of the member with `contactId`, newest first: what was sent and answered here,
// then the fixture's (with the contact as its other member), without the messages deleted.
Value conversation(const Request& r, const std::string& contactId) {
    const Value& added = chatState(r, "added")[contactId];
    const Value& deleted = chatState(r, "deleted");
    Value all = Value::makeArray();
    for (auto it = added.arr().rbegin(); it != added.arr().rend(); ++it) all.push(*it);
    if (auto fixture = r.fixtures.read("chat/viewMessages")) {
        // Each conversation's messages are numbered apart: the contact's number × 100 + the fixture's.
        const long base = wholeNumber(contactId).value_or(0) * 100;
        for (Value m : (*fixture)["data"]["root"].arr()) {
            if (m["sender"].toString() != r.field("bi.mi")) m.set("sender", contactId);
            m.set("messageId", std::to_string(base + wholeNumber(m["messageId"].toString()).value_or(0)));
            all.push(std::move(m));
        }
    }
    Value kept = Value::makeArray();
    for (Value m : all.arr()) {
        const std::string id = contactId + "/" + m["messageId"].toString();
        if (deleted[id].toBool()) continue;
        m.set("imageUrl", pictureAddress(r, m["imageUrl"].toString()));
        m.set("senderHeadUrl", pictureAddress(r, m["senderHeadUrl"].toString()));
        kept.push(std::move(m));
    }
    return kept;
}

// Adds a message of `sender` to the conversation with `contactId`; it becomes the contact's last.
void addMessage(const Request& r, const std::string& contactId, Value message) {
    Value& section = chatSection(r);
    const long id = std::max(kFirstSentId, long(section["nextId"].toInt()));
    section.set("nextId", id + 1);
    message.set("messageId", std::to_string(id));
    message.set("createDate", nowText());
    chatState(r, "added").dict()[contactId].push(message);
    const bool picture = message["length"].toInt() < 0;
    chatState(r, "last").set(contactId, Value::makeDict({{"lastMessage", picture ? "" : message["content"].toString()},
                                                         {"lastImgUrl", message["imageUrl"]},
                                                         {"lastMsgTime", message["createDate"]}}));
}

std::optional<Reply> contactList(const Request& r) {
    if (auto refusal = notTheMember(r, {"memberId"})) return refusal;
    auto fixture = r.fixture();
    if (!fixture) return std::nullopt;
    const Value& last = chatState(r, "last");
    const Value& read = chatState(r, "read");
    Value contacts = Value::makeArray();
    for (Value c : (*fixture)["data"].arr()) {
        const std::string id = c["contactId"].toString();
        for (const auto& [key, value] : last[id].dict()) c.set(key, value);
        if (read[id].toBool()) c.set("newMsgAmount", 0);
        c.set("headImgUrl", pictureAddress(r, c["headImgUrl"].toString()));
        c.set("lastImgUrl", pictureAddress(r, c["lastImgUrl"].toString()));
        contacts.push(std::move(c));
    }
    Value reply = *fixture;
    reply.set("data", std::move(contacts));
    return Reply{200, reply.toJson()};
}

// A page of the conversation; page 0 reads it. The poll after a message of the member brings the
// contact's answer.
std::optional<Reply> viewMessages(const Request& r) {
    if (auto refusal = notTheMember(r, {"memberId"})) return refusal;
    const std::string contactId = r.field("contactId");
    const long page = wholeNumber(r.field("toPage")).value_or(0);
    const long size = std::max(1L, wholeNumber(r.field("pageSize")).value_or(10));
    if (page == 0) {
        chatState(r, "read").set(contactId, true);
        Value& waiting = chatState(r, "awaitingAnswer");
        const long polls = long(waiting[contactId].toInt());
        if (polls == 1) {
            waiting.remove(contactId);
            Value contact = Value::makeDict();
            if (auto contacts = r.fixtures.read("chat/getContactList")) {
                for (const auto& c : (*contacts)["data"].arr()) {
                    if (c["contactId"].toString() == contactId) contact = c;
                }
            }
            addMessage(r, contactId, Value::makeDict({{"sender", contactId}, {"senderNick", contact["name"]},
                                                     {"senderHeadUrl", contact["headImgUrl"]}, {"content", kContactAnswer},
                                                     {"length", long(pf::utf16Length(kContactAnswer))}, {"imageUrl", ""}}));
        } else if (polls > 1) {
            waiting.set(contactId, polls - 1);
        }
    }
    const Value all = conversation(r, contactId);
    Value root = Value::makeArray();
    for (size_t i = size_t(page * size); i < all.size() && root.size() < size_t(size); ++i) root.push(all[i]);
    Value reply = r.fixtureOrSuccess();
    reply.set("data", Value::makeDict({{"root", std::move(root)}}));
    return Reply{200, accepted(std::move(reply))};
}

std::optional<Reply> sendMessage(const Request& r) {
    if (auto refusal = notTheMember(r, {"memberId", "senderId"})) return refusal;
    const std::string contactId = r.field("receiverId");
    const std::string content = r.field("content");
    addMessage(r, contactId, Value::makeDict({{"sender", r.field("bi.mi")}, {"senderNick", r.field("senderName")},
                                              {"content", content}, {"length", long(pf::utf16Length(content))},
                                              {"imageUrl", ""}}));
    // The contact answers on the poll after the page that shows the message.
    chatState(r, "awaitingAnswer").set(contactId, 2);
    return std::nullopt;
}

std::optional<Reply> sendImage(const Request& r) {
    if (auto refusal = notTheMember(r, {"senderId"})) return refusal;
    const long n = long(chatSection(r)["nextId"].toInt());
    // The form carries no name: the picture is signed with the member's, as a text is.
    const Value name = member::record(r)["name"];
    addMessage(r, r.field("receiverId"), Value::makeDict({{"sender", r.field("bi.mi")}, {"senderNick", name}, {"content", ""},
                                                          {"length", -1}, {"imageUrl", "pictures/chat_sent" + std::to_string(n) + ".png"}}));
    return std::nullopt;
}

// Deletes a message of one of the member's conversations (the fixture's contacts).
std::optional<Reply> deleteMessage(const Request& r) {
    const std::string messageId = r.field("messageId");
    if (auto contacts = r.fixtures.read("chat/getContactList")) {
        for (const auto& c : (*contacts)["data"].arr()) {
            const std::string contactId = c["contactId"].toString();
            const Value messages = conversation(r, contactId);
            for (const auto& m : messages.arr()) {
                if (m["messageId"].toString() != messageId) continue;
                chatState(r, "deleted").set(contactId + "/" + messageId, true);
                return std::nullopt;
            }
        }
    }
    return Reply{200, envelope("2001", kNoMessageText)};
}

// ---- Notices

Value notices(const Request& r) {
    Value out = Value::makeArray();
    auto fixture = r.fixtures.read("snsnews/snsnewsList");
    if (!fixture || chatSection(r)["noticesCleared"].toBool()) return out;
    const Value& deleted = chatState(r, "noticesDeleted");
    const Value& read = chatState(r, "noticesRead");
    for (Value n : (*fixture)["data"].arr()) {
        const std::string id = n["snsNewsId"].toString();
        if (deleted[id].toBool()) continue;
        if (read[id].toBool()) n.set("isRead", 1);
        n.set("headportrait", pictureAddress(r, n["headportrait"].toString()));
        out.push(std::move(n));
    }
    long unread = 0;
    for (const auto& n : out.arr()) unread += n["isRead"].toInt() == 0 ? 1 : 0;
    for (auto& n : out.arr()) n.set("notReadCount", unread);
    return out;
}

// A page of 15 when `toPage` is sent, else every notice.
std::optional<Reply> noticeList(const Request& r) {
    const Value all = notices(r);
    Value rows = all;
    if (r.fields.count("toPage")) {
        const long page = wholeNumber(r.field("toPage")).value_or(0);
        rows = Value::makeArray();
        for (size_t i = size_t(page * kNoticesPerPage); i < all.size() && rows.size() < size_t(kNoticesPerPage); ++i) rows.push(all[i]);
    }
    Value reply = r.fixtureOrSuccess();
    reply.set("data", std::move(rows));
    return Reply{200, accepted(std::move(reply))};
}

std::optional<Reply> readNotice(const Request& r) {
    chatState(r, "noticesRead").set(r.field("newsId"), true);
    return std::nullopt;
}

// One notice, or every one when none is named.
std::optional<Reply> deleteNotice(const Request& r) {
    if (!r.fields.count("snsNewsId")) {
        chatSection(r).set("noticesCleared", true);
    } else {
        chatState(r, "noticesDeleted").set(r.field("snsNewsId"), true);
    }
    return std::nullopt;
}

// The unread counts: the notices and chats as they stand, the rest the fixture's.
std::optional<Reply> indexDetail(const Request& r) {
    Value reply = r.fixtureOrSuccess();
    Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
    long unreadNotices = 0;
    const Value listed = notices(r);
    for (const auto& n : listed.arr()) unreadNotices += n["isRead"].toInt() == 0 ? 1 : 0;
    data.set("noticeCount", unreadNotices);
    long unreadChats = 0;
    if (auto contacts = r.fixtures.read("chat/getContactList")) {
        const Value& read = chatState(r, "read");
        for (const auto& c : (*contacts)["data"].arr()) {
            if (!read[c["contactId"].toString()].toBool()) unreadChats += long(c["newMsgAmount"].toInt());
        }
    }
    data.set("chatCount", unreadChats);
    reply.set("data", std::move(data));
    return Reply{200, accepted(std::move(reply))};
}

}  // namespace

void addChatAnswers(AnswerTable& table) {
    table.add("chat/getContactList", contactList);
    table.add("chat/viewMessages", viewMessages);
    table.add("chat/sendMessage", sendMessage);
    table.add("chat/sendImage", sendImage);
    table.add("chat/deleteMessage", deleteMessage);
    table.add("snsnews/snsnewsList", noticeList);
    table.add("snsnews/updateNewsStatus", readNotice);
    table.add("snsnews/deleteSnsNews", deleteNotice);
    table.add("snsindex/getIndexDetail", indexDetail);
}

}  // namespace demo
