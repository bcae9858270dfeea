#pragma once
// PCMSetViewController: "设置", pushed by the personal centre; it needs no login to open and marks
// itself as the return point of the gesture-lock settings.
//
//   管理登录密码    the login password: set it ("设置密码") after an SMS-code login, else change it
//                  ("修改密码")                                                      login
//   积分支付设置    the points-payment settings; detail "关闭" when `isOnoff` is "1", else "开启"  login
//   手势密码设置    the gesture-lock settings                                          login
//   常用旅客/联系人 the frequent travellers (travellers tab)                             login
//   关于我们        the about page
//   清除缓存        "%.2fM" of the picture cache; "确定" on "系统将清除缓存图片和预填内容" empties
//                  the picture caches and the start picture (its name `start_image_name` and
//                  the files of Documents/Zqv_StartImages, the folder kept), then shows the
//                  new size
//
// A login row tapped while nobody is logged in raises the login sheet; a login made there returns
// the stack to its root. Every appearance asks "member/detailsSecurity" {memberId}; an accepted
// reply keeps the payment half (`paymentCode` null: `isOnoff` "0" and no digest; a digest: kept
// upper-cased in the secure store with `isOnoff`; none: nothing) and reloads.
//
// "安全退出" (only for a member logged in when the screen loads): "login_setting_loginOut", then
// "确定要退出登录么?"; "确定" sets `<memberId>admin` NO and posts "member/loginout" {membe_no,
// mobile, dvId} under "正在退出...". "1000": `usermemberid` and `usertotalscore` removed, the
// core's logout sweep (every member-scoped key and secret, `logintype` and `albumLoded` NO, the
// background album emptied, "changeHomeBgFromLocal" posted) and the stack back at its root. A
// refusal shows its message with the error icon, the member still logged in; a failure
// "网络连接链接异常，请检查网络设置".
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

class PCMSetViewController : public BaseViewController, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "设置";
    static constexpr const char* kLogoutTitle = "安全退出";
    static constexpr const char* kStartImagesFolder = "Zqv_StartImages";
    static constexpr const char* kStartImageNameKey = "start_image_name";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::string typeName() const override { return "PCMSetViewController"; }

    long numberOfSectionsInTableView(pf::TableView&) override { return 2; }
    long numberOfRowsInSection(pf::TableView&, long) override { return 3; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView&, long) override { return 10.01; }
    double heightForFooterInSection(pf::TableView&, long) override { return 0.000001; }
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

private:
    void getInForMation();
    void reportCacheSize();
    void didSelectPMPSW();
    void cleanCache();
    void clearStartAnimationImage();
    void onExitAction();
    void singlePointOfLogin();
    void loginOut();
    // Opens `open` for a logged-in member; otherwise the login sheet, after which the stack
    // returns to its root.
    void whenLoggedIn(void (*open)(PCMSetViewController&));

    std::shared_ptr<pf::TableView> tableView_;
    double imageCache_ = 0;
};
