#pragma once
// NotificationNewTableViewController: the member's social notices (isNotification) or chat
// contacts, titled by the opener ("我的通知", "我的聊天"); a plain screen with its own back item
// ("special_navbar_back", 30 × 30, pops animated).
//
// Notices ("snsnews/snsnewsList", 15 a page; page 0 on every appearance, with the loading view;
// the footer asks the next page): one sentence each (SysMessageModel), its relative time and an
// unread dot. The footer says "more" exactly when a page brought 15 and hides while fewer than 14
// are listed; no notices: "暂无消息数据" and no "清空". A failed page shows the error page ("重新加载"
// asks that page again), hides the footer and "清空". A tap marks the notice read
// ("snsnews/updateNewsStatus", outcome ignored) and opens what it is about; a swipe offers "删除"
// ("snsnews/deleteSnsNews" under "正在删除...": "删除成功" / "删除失败" / "删除失败,请检查网络");
// "清空" asks "确定清空所有通知吗？" and deletes every notice the same way. A notice without an
// identifier is neither marked nor deleted (without one the service would clear every notice).
//
// Contacts ("chat/getContactList", on every appearance, with the loading view): newest last
// message first, a picture message as "[图片]", the unread dot; a row opens the private chat, the
// avatar the contact's home page (the member's own when the contact is the member). No paging, no
// deletion; an empty list shows "暂无消息数据", a failed one the error page, whose reload asks again.
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceRequest.h"
#include "platform/controllers/ViewController.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
}
class MessageModel;
class PagedList;
struct ServiceReply;
class SysMessageModel;

class NotificationNewTableViewController : public pf::ViewController,
                                           public pf::TableViewDataSource,
                                           public pf::TableViewDelegate {
public:
    static constexpr const char* kClearTitle = "清空";
    static constexpr const char* kClearQuestion = "确定清空所有通知吗？";
    static constexpr const char* kDeleting = "正在删除...";
    static constexpr const char* kDeleted = "删除成功";
    static constexpr const char* kDeleteRefused = "删除失败";
    static constexpr const char* kDeleteFailed = "删除失败,请检查网络";
    static constexpr long kEmptyPageKind = 19;
    static constexpr size_t kPageSize = 15;
    static constexpr size_t kFooterRows = 14;  // the footer shows from this many notices on

    void setIsNotification(bool value) { isNotification_ = value; }
    void setTitleName(const std::string& value) { titleName_ = value; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::shared_ptr<pf::TableView> tableView();
    RequestScope& requests() { return requests_; }

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    bool hasCommitEditingStyle() const override { return true; }
    bool canEditRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void commitEditingStyle(pf::TableView& tableView, pf::TableViewCellEditingStyle style, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "NotificationNewTableViewController"; }

private:
    bool takeNotices(long page, const ServiceReply& reply);
    void noticesNotTaken(const ServiceReply& reply);
    void showEmptyNotices();
    using Contacts = std::vector<std::shared_ptr<MessageModel>>;
    static Contacts listedContacts(Contacts contacts);
    void loadContacts();
    void openContactPage(long row);
    void deleteNotice(const std::string& snsNewsId);
    void askToClear();
    void clearNotices();
    void deletionAnswered(const ServiceReply& reply, const std::string& snsNewsId);

    bool isNotification_ = false;
    std::string titleName_;
    std::vector<std::shared_ptr<SysMessageModel>> notices_;
    std::vector<std::shared_ptr<MessageModel>> contacts_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
    std::shared_ptr<pf::Button> clearButton_;
    RequestScope requests_;
};
