#pragma once
// ZQTrendsDetailViewController: one photo post ("我的炫炫", "%@的炫炫" or "TA的炫炫") with its likers
// and its comments, 15 to a page, and an input bar at the bottom.
//
// A list opens it with its own record (setTrendModel, then setIndexPath, setVCType — 0 the feed,
// 1 a member's posts page — and the two callbacks): the screen shows that record in its detail
// form (no author block, the whole text) and asks only for the comments; going back puts the
// list's form back and has the list reload the row. A notice or a message opens it with only
// the post's id (setCtId): "dt/getContentsById" comes first. Every opener sets hiddenBottomYes.
//
// From it the member likes the post (the liker row follows 1.0 s later), comments ("发送", the
// login sheet first when nobody is logged in; the text stays in the bar unless the service took
// it), deletes an own comment or the own post (the list drops its row and the screen closes) and
// opens a liker's or commenter's home page.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/trends/ZQTrendsDetialModel.h"
#include "community/trends/ZqvTrendModel.h"
#include "core/ServiceReply.h"
#include "platform/lists/IndexPath.h"
#include "platform/lists/TableView.h"
#include "platform/ui/PopoverMenu.h"
#include "platform/ui/TextView.h"

namespace pf {
class Button;
}  // namespace pf

class CommentInputBar;
class PagedList;
class PlaceholderTextView;

class ZQTrendsDetailViewController : public BaseViewController,
                                     public pf::TableViewDataSource,
                                     public pf::TableViewDelegate,
                                     public pf::TextViewDelegate,
                                     public pf::PopoverMenuDelegate {
public:
    using Comments = std::vector<std::shared_ptr<ZQTrendsDetialModel>>;
    static constexpr const char* kListId = "trendDetail";
    static constexpr size_t kFullPage = 15;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void backHome() override;

    void setCtId(const std::string& value) { ctId_ = value; }
    void setHiddenBottomYes(bool value) { hiddenBottomYes_ = value; }
    // Takes the post (shared with the calling list) and asks for its first comment page.
    void setTrendModel(std::shared_ptr<ZqvTrendModel> model);
    void setIndexPath(const pf::IndexPath& value) { indexPath_ = value; }
    void setVCType(long value) { VCType_ = value; }
    // The calling list's table (the row is reloaded on return) and the removal of its row.
    std::function<std::shared_ptr<pf::TableView>()> returnTableView;
    std::function<void(const pf::IndexPath&)> deleteTableViewCell;

    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    bool shouldChangeTextInRange(pf::TextView& view, pf::Range range, const std::string& replacement) override;
    void didChange(pf::TextView& view) override;
    void menuPopoverDidSelectMenuItemAtIndex(pf::PopoverMenu& menu, long index) override;

    std::string typeName() const override { return "ZQTrendsDetailViewController"; }

private:
    void requestTrendData();
    void takePost();
    void setTableview();
    void setupCommitContainView();
    bool takeCommentPage(long page, const ServiceReply& reply);
    void settleCommentRefusal(const ServiceReply& reply);
    void likeComment(bool isLike, std::function<void(bool)> done);
    void addDictionaryToLikeHeaderImageArray(const pf::Value& liker, bool isLike);
    pf::Value ownLiker() const;
    void commitButtonDidClicked();
    void publishCommentWithContent(const std::string& text);
    void growInputBar();
    void deleteMyComment(const std::string& cmId);
    void deletePost();
    void menuPush();
    void showMenu();
    void openHomePage(const std::string& memberId);
    bool hasLikerRow() const { return !likeHeaderImageArray_.arr().empty(); }

    std::string ctId_;
    bool hiddenBottomYes_ = false;
    std::shared_ptr<ZqvTrendModel> trendModel_;
    std::optional<pf::IndexPath> indexPath_;
    long VCType_ = 0;

    Comments answerListArray_;
    pf::Value likeHeaderImageArray_ = pf::Value::makeArray();
    double baseLikeCellHeight_ = 0;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
    std::shared_ptr<CommentInputBar> commitContainView_;
    std::shared_ptr<PlaceholderTextView> commitTextView_;
    std::shared_ptr<pf::Button> commitButton_;
    double textViewHeight_ = 0;
    std::shared_ptr<pf::PopoverMenu> menuPopover_;
};
