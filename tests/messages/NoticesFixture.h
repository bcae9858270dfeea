#pragma once
// The notice and contact lists against the fake service: notices ("snsnews/snsnewsList") and
// contacts ("chat/getContactList") as the service lists them.
#include "MessagesFixture.h"

#include "base/screens/MessagesScreens.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "platform/lists/TableView.h"

namespace messages_test {

inline constexpr const char* kNoticesPath = "snsnews/snsnewsList";
inline constexpr const char* kReadPath = "snsnews/updateNewsStatus";
inline constexpr const char* kDeleteNoticePath = "snsnews/deleteSnsNews";
inline constexpr const char* kContactsPath = "chat/getContactList";
inline constexpr const char* kSystemDate = "2026-01-15 10:00:00";

inline pf::Value notice(const std::string& id, const std::string& type, const std::string& userName = "小李",
                        const std::string& title = "Q", const std::string& content = "20",
                        const std::string& createDate = "2026-01-15 09:59:30") {
    pf::Value n = pf::Value::makeDict({{"type", type},
                                       {"userName", userName},
                                       {"title", title},
                                       {"content", content},
                                       {"returnId", 77},
                                       {"isRead", 0},
                                       {"createDate", createDate},
                                       {"systemDate", kSystemDate}});
    if (!id.empty()) n.set("snsNewsId", id);
    return n;
}

inline pf::Value listOf(const std::vector<pf::Value>& items) {
    pf::Value data = pf::Value::makeArray();
    for (const auto& i : items) data.push(i);
    pf::Value reply = okReply();
    reply.set("data", data);
    return reply;
}

// `count` plain notices ("n1"…).
inline pf::Value notices(int count, int first = 1) {
    std::vector<pf::Value> items;
    for (int i = first; i < first + count; ++i) items.push_back(notice("n" + std::to_string(i), "newFocus"));
    return listOf(items);
}

struct ListsTest : MessagesTest {
    std::shared_ptr<pf::ViewController> lists;

    void SetUp() override {
        MessagesTest::SetUp();
        service.refuseOtherMember(kContactsPath, "memberId");
        service.reply(kNoticesPath, listOf({}));
        service.reply(kReadPath, okReply());
        service.reply(kDeleteNoticePath, okReply());
        service.reply(kContactsPath, listOf({}));
    }
    void openLists(bool notices, const std::string& title) {
        ASSERT_TRUE(Router::push(*root, Routes::kNoticesAndContacts, {.isNotification = notices, .titleName = title}, false));
        d.pump(1);
        lists = nav->topViewController();
    }
    std::shared_ptr<pf::TableView> table() const {
        for (const auto& v : lists->view()->subviews()) {
            if (auto t = std::dynamic_pointer_cast<pf::TableView>(v)) return t;
        }
        return nullptr;
    }
    long rows() const { return table()->numberOfRowsInSection(0); }
    template <class Cell>
    std::shared_ptr<Cell> cellAt(long row) const {
        table()->scrollToRowAtIndexPath({0, row}, pf::TableViewScrollPosition::None, false);
        return std::dynamic_pointer_cast<Cell>(table()->cellForRowAtIndexPath({0, row}));
    }
    void tapRow(long row) {
        ASSERT_TRUE(table()->tapRow({0, row}));
        d.pump(1);
    }
};

}  // namespace messages_test
