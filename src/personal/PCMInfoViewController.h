#pragma once
// PCMInfoViewController: "我的信息", the member's profile, made with the plain initialiser; the
// opener may give a task code (`setIsTask`, sent as `isTask` with the profile updates so that the
// service credits the task) and the one-section form of the member home page (`setIsZqv`).
//
// Rows: 头像 (action sheet: album or camera, the picture cut to a 90-point square and uploaded
// as Base64 with "member/uploadHeadImg"; kept as `headImage` with the new `avatarUrl` once the
// service answers "1000", else the stored avatar stays), 昵称 and 邮箱 (the field editors, modal),
// 账号, 性别 (男 "0" / 女 "1"), 生日 (a date panel; "确定" sends "yyyy-MM-dd"), then 入会日期 and
// 入会序位 and 收货地址 (the delivery addresses). With isZqv: one section of six rows, the last
// 感情状况 ("snsindex/updateInfo" {isSingle "1"…"6"}, no task code). Sex, birthday and
// relationship go under "加载中" and say "修改成功"; a refusal shows the service's message.
//
// Opened with a task code and a complete profile (nickname, sex, birthday, e-mail, avatar
// address), the screen sends the profile as saved with the code once; `remark` "0" in the reply
// shows "您的信息已完善，赚了50积分！", whose "确认" leaves the screen.
//
// "安全退出" (for a member logged in when the screen loads) logs out on the device only: after
// "确定要退出登录么?" the same local clean-up as the settings logout, then the root.
//
// The profile saves are made outside the screen's requests: once the service has answered, the
// device keeps what it changed even when the member has left the screen meanwhile.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/lists/TableView.h"

namespace pf {
class DatePicker;
class ImageView;
}  // namespace pf
struct ServiceReply;

class PCMInfoViewController : public BaseViewController,
                              public pf::TableViewDataSource,
                              public pf::TableViewDelegate,
                              public pf::ImagePickerControllerDelegate,
                              public pf::NavigationControllerDelegate {
public:
    static constexpr const char* kTitle = "我的信息";
    static constexpr const char* kBusyText = "加载中";
    static constexpr const char* kChangedText = "修改成功";
    static constexpr const char* kNoCamera = "模拟器中无法打开照相机,请在真机中使用";
    static constexpr const char* kTaskDone = "您的信息已完善，赚了50积分！";
    static constexpr const char* kLogoutTitle = "安全退出";
    static constexpr const char* kBirthdayPanelId = "birthdayPanel";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setIsTask(const std::string& value) { isTask_ = value; }
    void setIsZqv(bool value) { isZqv_ = value; }
    std::string typeName() const override { return "PCMInfoViewController"; }

    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView&, long) override { return 10; }
    double heightForFooterInSection(pf::TableView&, long) override { return 0.000001; }
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    void didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& info) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController& picker) override;
    void willShowViewController(pf::NavigationController& nav, pf::ViewController& vc, bool animated) override;

private:
    void buildTable();
    void buildBirthdayPanel();
    void showBirthdayPanel(bool shown);
    void checkTask();
    void chooseAvatarSource();
    void presentPicker(pf::ImagePickerSourceType source);
    void uploadAvatar(const std::string& picture);
    void chooseSex();
    void chooseSingle();
    void saveBirthday();
    // The profile update with the saved values, sex and birthday as given, under "加载中"; on
    // "1000" the sex row (or every row) shows the saved record again.
    void updateProfile(const std::string& sex, const std::string& birthday, bool allRows);
    void presentEditor(const std::shared_ptr<pf::ViewController>& editor);
    void onExitAction();
    std::string detailFor(long section, long row) const;
    void reloadRow(long section, long row);

    std::string isTask_;
    bool isZqv_ = false;
    std::vector<std::vector<std::string>> titles_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::View> birthdayPanel_;
    std::shared_ptr<pf::DatePicker> datePicker_;
    bool birthdayShown_ = false;
};
