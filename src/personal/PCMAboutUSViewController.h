#pragma once
// PCMAboutUSViewController: "关于我们", pushed by the settings: the application's icon and version,
// the introduction "澜享汇简介：", the ways to follow the product ("关注我们": its official Weibo
// page, its WeChat public account, whose name a tap copies) and the legal notice.
//
// The share button ("shareicon") asks "share/searchShareContent" {shareType "2", memberId} under
// "数据加载中..."; the last element of an accepted reply's `data` becomes the share content (its
// title, text, link and picture, else "下载澜享汇，积分赚不停", the product's text, the download page
// and "shareImage"), spread over the five targets of the share panel (ShareTargets); the member's
// Weibo account is asked to follow the official account (a deployment setting) and the panel
// shows. A refusal or failure only hides the busy overlay.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

class CustomAlertView;
class ShareDataModel;
namespace pf {
class Image;
}

class PCMAboutUSViewController : public BaseViewController, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "关于我们";
    static constexpr const char* kShareBusyText = "数据加载中...";
    static constexpr const char* kAccountName = "澜帆旅游澜享汇";
    static constexpr const char* kDefaultShareText =
        "澜享汇，澜帆旅游集团旗下全新旅游生活方式平台。清新、便捷、好玩、还能无成本挣钱。";
    static constexpr const char* kIntroduction =
        "澜帆旅游澜享汇客户端是基于澜帆旅游全产业链客户（会员）的服务平台，我们致力于打造一个清新、便捷、超友好的移动旅游"
        "服务APP，为用户提供吃、住、行、游、购、娱等多种服务。“就是让你好玩”的口号，阐释了平台“以客户为中心”的理念，"
        "全力以赴使用户乐享全新旅游生活方式";

    void viewDidLoad() override;
    std::string typeName() const override { return "PCMAboutUSViewController"; }

    long numberOfSectionsInTableView(pf::TableView& tableView) override { return 2; }
    long numberOfRowsInSection(pf::TableView&, long) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 30; }
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0.000001; }
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;

private:
    void initUI();
    void rightButtonClick();
    void requestShareInfo();
    void shareReady(const ShareDataModel& item, const std::shared_ptr<pf::Image>& picture);
    void prosperityMyWithButton(long tag);
    double introductionHeight() const;
    std::shared_ptr<pf::View> tableHeader(double width) const;
    std::shared_ptr<pf::View> tableFooter(double width) const;
    void fillFollowCell(pf::TableViewCell& cell);

    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<CustomAlertView> customview_;
};
