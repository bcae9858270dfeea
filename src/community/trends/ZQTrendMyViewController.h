#pragma once
// ZQTrendMyViewController: one member's photo posts ("dt/findMyAllList", 10 to a page) under a
// tall header (cover, avatar, name and, on new trend messages, the strip "%li条新消息") and a bar
// that is clear over the cover and solid once it has scrolled away. Opened with nothing set it is
// the logged-in member's own page ("我的炫炫"), with setMemberId another member's ("%@的炫炫" with
// the profile's name, else "TA的炫炫"). Rows are read-only ("%@人喜欢", "%@条评论"); a row opens the
// post's detail, a photo the browser. Each appearance loads page 0 (until a post is deleted in the
// detail); a pull of more than 30 points reloads it. The own page reaches the trend messages from
// the strip and from the bar's button ("消息列表").
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/trends/ZqvTrendModel.h"
#include "core/PersonalCenterHeadModel.h"
#include "core/ServiceReply.h"
#include "platform/lists/TableView.h"

class PagedList;
class ZQTrendHeaderView;
class ZqvCommunityNavigationView;

class ZQTrendMyViewController : public BaseViewController,
                                public pf::TableViewDataSource,
                                public pf::TableViewDelegate {
public:
    static constexpr const char* kListId = "memberTrends";
    static constexpr size_t kFullPage = 10;

    void setMemberId(const std::string& value) { memberId_ = value; }
    void setPersonalCenterModel(std::shared_ptr<PersonalCenterHeadModel> model) { personalCenterModel_ = std::move(model); }
    void setHeaderImageURL(const std::string& value) { headerImageURL_ = value; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(pf::ScrollView& scrollView) override;

    std::string typeName() const override { return "ZQTrendMyViewController"; }

private:
    bool ownPage() const { return memberId_.empty(); }
    void getPersonNews();
    void initNavgationView();
    void requestPage(long page);
    bool takePage(long page, const ServiceReply& reply);
    void requestEnded();
    void setupEScrollerView(const std::shared_ptr<ZqvTrendModel>& post);
    void setBarSolid(bool solid);
    void enterToMyMessageListViewController();
    void deleteTableViewCellAtIndexPath(const pf::IndexPath& indexPath);

    std::string memberId_;
    std::shared_ptr<PersonalCenterHeadModel> personalCenterModel_;
    std::string headerImageURL_;

    std::vector<std::shared_ptr<ZqvTrendModel>> trendArray_;
    bool isRequest_ = false;
    bool haveTipMessage_ = false;
    bool noRefresh_ = false;
    // A pull reloads once: the next one needs a new drag.
    bool pullArmed_ = false;
    pf::Rect orginTableHeaderFrame_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
    std::shared_ptr<ZqvCommunityNavigationView> navgationView_;
    std::shared_ptr<ZQTrendHeaderView> tableHeaderView_;
};
