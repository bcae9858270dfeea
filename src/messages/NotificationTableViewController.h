#pragma once
// NotificationTableViewController: one page of the three-segment message centre, hosted by a
// NotificationCollectionViewCell, in one of three states:
//   "0" the messenger feed without the system messages (rows as the older feed shows them, with
//       its slow reveal of new rows, the system messages counted apart; "暂无消息" when empty);
//   "1" the community menu: "我的问答", "我的约伴", "我的炫炫", "我的聊天", "我的通知", each with its
//       unread count as a badge (W / 320 × 60 high);
//   "2" the system messages (titled "系统消息") in reply order, the last one scrolled to the top.
// setDataList takes the messages of the centre's last good "pushed/pushedList" reply (rebuilding
// the rows; none: the rows stay) and asks "snsindex/getIndexDetail" for the counts (kept when
// refused or failed).
// The page opens nothing itself: a tap on a feed phrase or a menu row goes up to its cell as a
// NotificationNewDataModel (onSelect).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ServiceRequest.h"
#include "messages/MessengerFeed.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/Value.h"
#include "platform/lists/TableView.h"

class MessengerReveal;
class NotificationDataModel;
struct NotificationNewDataModel;

class NotificationTableViewController : public pf::ViewController,
                                        public pf::TableViewDataSource,
                                        public pf::TableViewDelegate {
public:
    static constexpr long kEmptyPageKind = 14;
    static constexpr double kFooterHeight = 60;

    struct MenuRow {
        const char* image;
        const char* title;
    };
    static constexpr MenuRow kMenu[5] = {{"personal_big_question", "我的问答"},
                                         {"personal_big_arrangefriend", "我的约伴"},
                                         {"xuan", "我的炫炫"},
                                         {"personal_big_chart", "我的聊天"},
                                         {"personal_big_notification", "我的通知"}};

    NotificationTableViewController();
    ~NotificationTableViewController() override;

    // A page taken for another state starts at the top of its list (a reused page keeps no
    // scroll of the feed it showed).
    void setState(const std::string& state);
    const std::string& state() const { return state_; }
    using Messages = std::vector<std::shared_ptr<NotificationDataModel>>;
    // The messages of the centre's last good list reply; none builds nothing.
    void setDataList(const std::optional<Messages>& messages);
    // What was tapped: a feed phrase (state "0") or a menu row (state "1"); the cell hosting the
    // page passes it up.
    std::function<void(const NotificationNewDataModel& model)> onSelect;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    std::shared_ptr<pf::TableView> tableView();

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "NotificationTableViewController"; }

private:
    void changeFromDictionary(const Messages& messages);
    void getPersonNews();
    void feedTapped(long action);

    std::string state_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<MessengerReveal> reveal_;
    MessengerFeed::Frames otherArrayFrame_;
    int64_t counts_[5] = {0, 0, 0, 0, 0};
    RequestScope requests_;
};
