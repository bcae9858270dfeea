#pragma once
// ZQPartnerTableViewController: a page of a member's companion posts hosted by a
// ZQPartnerListCell (its `lastCell`, held weakly, whose isMine, tabNumber and currentMbId it reads
// and whose selectRowPushWithSectionAndRow it runs with a tapped post). It shows the posts its
// cell hands it (setDataList: each row's state derived from its record, "暂无约伴" when there are
// none) as PartnerTableViewCell rows without buttons ("报名中", "已完成" or "已取消"), and loads
// further pages with the load-more footer, shown when more than 9 posts are held: the page's list
// by tabNumber (1 "tripmate/listMyMate" for the member's own posts, else
// "tripmate/listHisProcessingMate"; 2 "tripmate/listApplyMate"; 3 "tripmate/listFavMate") with
// `memberId` currentMbId. An empty later page ends the list ("已显示全部约伴"); a later page that
// fails or is refused changes nothing.
#include <memory>
#include <vector>

#include "community/ZQPartenerListModel.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/controllers/ViewController.h"
#include "platform/lists/TableView.h"

class PagedList;
class ZQPartnerListCell;

class ZQPartnerTableViewController : public pf::ViewController,
                                     public pf::TableViewDataSource,
                                     public pf::TableViewDelegate {
public:
    using Mates = std::vector<std::shared_ptr<ZQPartenerListModel>>;

    void loadView() override;
    void viewDidLoad() override;

    void setLastCell(const std::shared_ptr<ZQPartnerListCell>& cell) { lastCell_ = cell; }
    // Stores the posts, shows "暂无约伴" when there are none and reloads.
    void setDataList(Mates list);
    // Back to page 0 and the top of the list; the footer shows when more than 9 posts are held.
    void setIsFirstComeIn(bool value);

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "ZQPartnerTableViewController"; }

private:
    std::shared_ptr<ServiceRequest> fetch(long page, ZqvNetAPIClient::Handler done);

    std::weak_ptr<ZQPartnerListCell> lastCell_;
    Mates dataList_;
    std::shared_ptr<pf::TableView> table_;
    std::shared_ptr<PagedList> paged_;
};
