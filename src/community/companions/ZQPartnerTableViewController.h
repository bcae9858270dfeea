#pragma once
// ZQPartnerTableViewController: a page of a member's companion posts hosted by a
// ZQPartnerListCell, which says which list it is (setList) and what a tapped post does
// (selectRowPushWithSectionAndRow). It shows the posts its cell hands it (setDataList: each row's state derived from its record, "暂无约伴" when there are
// none) as PartnerTableViewCell rows without buttons ("报名中", "已完成" or "已取消"), and loads
// further pages with the load-more footer, shown when more than 9 posts are held: the page's list
// by `tabNumber` (1 "tripmate/listMyMate" for the member's own posts, else
// "tripmate/listHisProcessingMate"; 2 "tripmate/listApplyMate"; 3 "tripmate/listFavMate") with
// `memberId` `currentMbId`. An empty later page ends the list ("已显示全部约伴"); a later page that
// fails or is refused changes nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "community/companions/ZQPartenerListModel.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/controllers/ViewController.h"
#include "platform/lists/TableView.h"

class PagedList;

class ZQPartnerTableViewController : public pf::ViewController,
                                     public pf::TableViewDataSource,
                                     public pf::TableViewDelegate {
public:
    using Mates = std::vector<std::shared_ptr<ZQPartenerListModel>>;
    using RowAction = std::function<void(const std::shared_ptr<ZQPartenerListModel>& post)>;

    // Which list the page shows: the member's own (isMine) or another member's, its tab (1 the
    // launched or in-progress posts, 2 those applied to, 3 those liked) and the member.
    struct List {
        bool isMine = false;
        long tabNumber = 1;
        std::string currentMbId;
    };

    void loadView() override;
    void viewDidLoad() override;

    void setList(List list) { list_ = std::move(list); }
    RowAction selectRowPushWithSectionAndRow;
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

    List list_;
    Mates dataList_;
    std::shared_ptr<pf::TableView> table_;
    std::shared_ptr<PagedList> paged_;
};
