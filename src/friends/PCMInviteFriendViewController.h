#pragma once
// PCMInviteFriendViewController: "邀请好友赚积分", where a logged-in member earns points by bringing
// in friends: the member's invitation code over the picture "好友送积分" (a tap copies it: "提示" /
// "邀请码复制成功" / "确定"; with no code nothing is copied or said), the slogan, "戳我分享" and the
// invitation rules, over a background picture chosen by the screen mode.
//
// Entry flags: pushFormDiscover refreshes the member's common information
// ("member/queryMembCommonInfo") on every appearance and shows the code again; isTask is the task
// code the invitation completes ("&isTask=<code>" on the share link, "task/completeTask" after a
// share); isFromGameWebController goes back to the game page after a share.
//
// "戳我分享" asks "share/searchShareContent" {shareType "0", shareFunction "好友推荐功能分享",
// memberId} under "数据加载中..." and takes the last item: missing texts, link and picture fall back
// to "下载澜享汇，积分赚不停", kDefaultShareText, the download page and "shareImage". The links name
// their channel (WeChat "&channel=4", QQ and QZone "&channel=5" escaped, Weibo "&channel=6" after
// the text), the official Weibo account is followed and the share panel shows. A share the
// sharing service reports as 200 reports the task (when there is one) and goes back to the game
// page (when one opened the screen); any other code does neither.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"
#include "widgets/ShareTargets.h"

namespace pf {
class Image;
class ImageView;
class Label;
}  // namespace pf
class CustomAlertView;
class ShareDataModel;

class PCMInviteFriendViewController : public BaseViewController, public pf::TableViewDataSource {
public:
    static constexpr const char* kTitle = "邀请好友赚积分";
    static constexpr const char* kShareButton = "戳我分享";
    static constexpr const char* kShareBusyText = "数据加载中...";
    static constexpr const char* kShareFunction = "好友推荐功能分享";
    static constexpr const char* kCodePicture = "好友送积分";
    static constexpr const char* kCopiedMessage = "邀请码复制成功";
    static constexpr const char* kCodeLabelId = "invitationCode";
    // Deployment texts: the default share text and the official Weibo account.
    static constexpr const char* kDefaultShareText =
        "澜享汇，澜帆旅游集团旗下全新旅游生活方式平台。清新、便捷、好玩、还能无成本挣钱。";
    static constexpr const char* kOfficialWeiboUid = "5839204716";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void setIsFromGameWebController(bool value) { isFromGameWebController_ = value; }
    void setPushFormDiscover(bool value) { pushFormDiscover_ = value; }
    void setIsTask(const std::string& task) { isTask_ = task; }

    // The background picture for a screen mode in pixels.
    static std::string backgroundPicture(pf::Size mode);

    // pf::TableViewDataSource: the list carries only its header.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "PCMInviteFriendViewController"; }

private:
    std::shared_ptr<pf::View> makeTableHeader();
    void requestUserInfoData();
    void copybtnClick();
    void requestShareInfo();
    void shareReady(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture);
    void shareFinished(int responseCode);

    bool isFromGameWebController_ = false;
    bool pushFormDiscover_ = false;
    std::string isTask_;
    std::shared_ptr<pf::ImageView> imageview_;
    std::shared_ptr<pf::TableView> inviteTableView_;
    std::shared_ptr<pf::Label> shareCodeLabel_;
    std::shared_ptr<CustomAlertView> sharePanel_;
};
