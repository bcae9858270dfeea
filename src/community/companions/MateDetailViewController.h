#pragma once
// MateDetailViewController: one travel-companion post ("%@的约伴", or "TA的约伴" for a masked
// author name), made with the plain initialiser and given the post's id (setMateId, decimal
// text) before the push. The member's companion lists also set setIsComePartnerListView,
// setRowIndex (the tapped row) and setPushType (their tab: 0 launched, 1 applied, 2 liked).
//
// It loads "tripmate/getMateDetail" {mateId, memberId (the viewer, "" logged out)} on opening, on
// a pull and after each change, and shows the header (companions/MateHeadView), the avatar tabs
// (companions/SelectDetailCell, " 喜欢 %d", " 报名 %d", " 想去 %d"), the seven description rows
// ("约伴项目：" … "约伴时间：", with "暂无" / "旅游" / blanks for what is missing), the first three
// comments between "全部评论(%ld)" (or "暂无评论") and the footer "评论", and a bottom bar by
// viewer and state: the author of an ongoing post like, comment and "查看报名" (and the header's
// "取消行程"); another member like, comment and the apply button ("报名", "取消报名", and the
// two-line "取消报名\n(约主已同意)" / "取消报名\n(约主已拒绝)" in the smaller font); a cancelled
// post no bar; a completed post only "评  价". A load refused shows "提示" with the bare code, a
// failure the network error text.
//
// Acting on it: liking ("tripmate/favMate" / "tripmate/cancelFavMate" under "加载中...", reloaded on
// "1000"); applying (the form "报名参加"; once accepted the button reads "取消报名" at once and the
// post reloads 1.0 s later) and withdrawing ("您确定取消报名吗？", "tripmate/cancelApplyMate");
// the comments screen (comment button, another member's comment row, the footer); deleting an
// own comment ("您确定删除该条评论吗？", "tripmate/deleteComment", "删除评论成功！", the count kept
// until the next load); the applicants (author); the appraisals (completed post); closing the post
// ("信息提示" / "您确定要取消行程吗？", "tripmate/cancelMate", "取消约伴成功！", the opener told
// (setClosed), the screen pops); reporting ("…" menu, "举报", the report screen for a companion
// post); and
// sharing (the share button: "share/communityShare" under "数据加载中...", then the share panel).
// Member-only actions taken logged out raise the login sheet; after the login the stack returns
// to its root.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"
#include "platform/ui/PopoverMenu.h"

namespace pf {
class Button;
class Image;
struct Notification;
}  // namespace pf

class CustomAlertView;
class MateHeadView;
class ShareDataModel;
class ZQCommentMessageModel;
class ZQMateDetailMessageModel;
class ZQPartenerListModel;

class MateDetailViewController : public BaseViewController,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate,
                                 public pf::PopoverMenuDelegate {
public:
    // Posted after every successful load when opened from the member's lists, with the user
    // info {"index": the row} (the lists clear the row's unread dot).
    static constexpr const char* kPartnerListViewCellIndex = "PartnerListViewCellIndex";
    // Posted (no object) once the application form's application was accepted.
    static constexpr const char* kChangeSignUpTitle = "changeSignUpTitle";
    static constexpr const char* kListId = "mateDetail";

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void setMateId(const std::string& value) { mateId_ = value; }
    // Runs once the member closed the post here (the square that opened the detail asks for its
    // first page again).
    void setClosed(std::function<void()> closed) { closed_ = std::move(closed); }
    void setIsComePartnerListView(bool value) { IsComePartnerListView_ = value; }
    void setRowIndex(long value) { rowIndex_ = value; }
    void setPushType(unsigned long value) { pushType_ = value; }

    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void menuPopoverDidSelectMenuItemAtIndex(pf::PopoverMenu& menu, long index) override;

    std::string typeName() const override { return "MateDetailViewController"; }

private:
    void setupBottomButton();
    void setupSharePanel();
    void getDataWithMateId();
    void takeDetail(const pf::Value& data);
    void setupTableView();
    void layoutBottomBar();
    void setLikeSelected(bool selected);
    void setApplyTitle(long applyStatus);
    double returnHeadViewheight() const;
    double commentRowHeight(const ZQCommentMessageModel& comment) const;
    bool isOngoing() const;
    bool viewerIsAuthor() const;
    // The post's id as the requests send it (after a load).
    std::string mateIdText() const;
    size_t shownComments() const;
    void showErrorMessageAlert(const std::string& text);
    // True when a member is logged in; otherwise false, and the login sheet is raised, after
    // whose login the stack returns to its root.
    bool requireLogin();

    void interestedBtnClick();
    void postLikeRequestWithType(bool like);
    void registrationActivitiesClick();
    void postSignUpRequest();
    void changeSignUpTitle(const pf::Notification& note);
    void commentBtnClick();
    void lookWhoSignUpMate();
    void bottomComplateBtnClick();
    void openComments();
    void openHomePage(const std::string& memberId);
    void askToClose();
    void postCancleRequest();
    void deleteCommentRequest(size_t index);
    void menuPush();
    void rightButtonClick();
    void requestShareInfo();
    void setupShareTargets(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture);

    std::string mateId_;
    std::function<void()> closed_;
    bool IsComePartnerListView_ = false;
    long rowIndex_ = 0;
    unsigned long pushType_ = 0;

    std::shared_ptr<ZQMateDetailMessageModel> totalDataModel_;
    std::shared_ptr<ZQPartenerListModel> mateModel_;
    std::vector<std::shared_ptr<ZQCommentMessageModel>> comments_;
    std::vector<std::string> sectionValues_;
    bool ishowAnimation_ = true;
    std::shared_ptr<ServiceRequest> load_;

    std::shared_ptr<pf::TableView> tableview_;
    std::shared_ptr<pf::View> headerContainer_;
    std::shared_ptr<MateHeadView> mateHeadView_;
    std::shared_ptr<pf::View> bottomView_, bottomCompleteView_;
    std::shared_ptr<pf::Button> likeButton_, commentButton_, baoMingBtn_, looksignUp_Btn_, assessBtn_;
    double bottom_view_height_ = 0;
    std::shared_ptr<pf::PopoverMenu> menuPopover_;
    std::shared_ptr<CustomAlertView> sharePanel_;
};
