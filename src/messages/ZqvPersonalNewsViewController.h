#pragma once
// ZqvPersonalNewsViewController: "我的消息", the member page's menu of two rows, "我的通知" and
// "我的聊天" (W / 320 × 44 high, no separators), each with its unread count from
// "snsindex/getIndexDetail" (`noticeCount`, `chatCount`; asked on every appearance, kept when
// refused or failed) as a badge, none for 0. A row opens the notices or the contacts
// (NotificationNewTableViewController). A plain screen with its own back item.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ServiceRequest.h"
#include "platform/controllers/ViewController.h"
#include "platform/lists/TableView.h"

class ZqvPersonalNewsViewController : public pf::ViewController,
                                      public pf::TableViewDataSource,
                                      public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "我的消息";
    struct Row {
        const char* image;
        const char* title;
        const char* event;
        bool notices;
    };
    static constexpr Row kRows[2] = {{"personal_icon_notification", "我的通知", "my_notice", true},
                                     {"personal_icon_friend", "我的聊天", "my_chat", false}};

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;


    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return 2; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "ZqvPersonalNewsViewController"; }

private:
    std::shared_ptr<pf::TableView> tableView_;
    int64_t notificationCount_ = 0;
    int64_t chatCount_ = 0;
    RequestScope requests_;
};
