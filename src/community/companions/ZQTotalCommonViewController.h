#pragma once
// ZQTotalCommonViewController: every comment of a travel-companion post ("全部评论"), 10 to a
// page with the load-more footer ("已显示全部回复" at the end), and the input bar at the bottom.
// Made with the plain initialiser; the opener sets the post's id as decimal text (required) and
// may hand over the detail record (kept, not read), then pushes it.
//
// "发送" posts "tripmate/createComment" under "加载中..." ("评论成功" reloads the first page;
// "评论失败" keeps the text); logged out, the login sheet comes first and the comment is sent
// after the login. A tap on one's own comment asks "您确定删除该条评论吗？" and deletes it
// ("删除评论成功！"); a refusal shows its code. An avatar opens the commenter's home page.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/companions/ZQCommentMessageModel.h"
#include "core/ServiceReply.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextView.h"

namespace pf {
class Button;
}  // namespace pf
class CommentInputBar;
class PagedList;
class PlaceholderTextView;
class ZQMateDetailMessageModel;

class ZQTotalCommonViewController : public BaseViewController,
                                    public pf::TableViewDataSource,
                                    public pf::TableViewDelegate,
                                    public pf::TextViewDelegate {
public:
    static std::shared_ptr<ZQTotalCommonViewController> create();

    void setMateId(const std::string& value) { mateId_ = value; }
    void setQuestionModel(std::shared_ptr<ZQMateDetailMessageModel> model) { questionModel_ = std::move(model); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    std::string typeName() const override { return "ZQTotalCommonViewController"; }

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    bool shouldChangeTextInRange(pf::TextView& view, pf::Range range, const std::string& replacement) override;

private:
    using Comments = std::vector<std::shared_ptr<ZQCommentMessageModel>>;

    void setupTableView();
    bool takePage(long page, const ServiceReply& reply);
    void setupCommitContainView();
    // The blank page over an empty list: "暂无评论", or the error page after a failure.
    void configBlankPage(bool failed);
    void commitButtonDidClicked();
    void publishComment(const std::string& text);
    void deleteComment(long commentId);

    std::string mateId_;
    std::shared_ptr<ZQMateDetailMessageModel> questionModel_;
    Comments dataList_;
    // Whether the first page came short (9 comments or fewer): the footer stays hidden.
    bool firstPageShort_ = false;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
    std::shared_ptr<CommentInputBar> commitContainView_;
    std::shared_ptr<pf::Button> commitButton_;
    std::shared_ptr<PlaceholderTextView> commitTextView_;
};
