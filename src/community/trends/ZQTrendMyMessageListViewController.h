#pragma once
// ZQTrendMyMessageListViewController: the logged-in member's trend messages ("炫炫消息列表"), 15 to a
// page with a load-more footer. A row opens the post's detail; an avatar the sender's home page.
// A row with a message id can be swiped away and "清空" removes every message, each after its own
// confirmation; a row goes only once the service has taken its deletion. An empty list shows
// "暂无炫炫消息", a failure with no rows the network page, whose "重新加载" asks for page 0 again.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/trends/ZQTrendMessageModel.h"
#include "core/ServiceReply.h"
#include "platform/lists/TableView.h"

class PagedList;

class ZQTrendMyMessageListViewController : public BaseViewController,
                                           public pf::TableViewDataSource,
                                           public pf::TableViewDelegate {
public:
    static constexpr const char* kListId = "trendMessages";
    static constexpr size_t kFullPage = 15;

    void viewDidLoad() override;

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    bool hasCommitEditingStyle() const override { return true; }
    bool canEditRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void commitEditingStyle(pf::TableView& tableView, pf::TableViewCellEditingStyle style,
                            const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "ZQTrendMyMessageListViewController"; }

private:
    bool takePage(long page, const ServiceReply& reply);
    void clearAllMessage();
    // Sends the deletion of one message (by its id), or of every message when none is given.
    void clearTrendMessageListData(const std::optional<std::string>& snsNewsId);
    void openHomePage(const ZQTrendMessageModel& message);

    std::vector<std::shared_ptr<ZQTrendMessageModel>> messageList_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
    bool isClearing_ = false;
};
