#pragma once
// PCMNotificationSetViewController: "消息设置", the messenger settings, pushed by the settings button
// of either message centre. Four rows show the current values: "信使头像" (the uploaded picture,
// else the one at `portraitUrl`), "栏目名称", "信使昵称" and "我的尊称" (the stored names, else
// "我的御用信使", "澜享汇" and "阁下"). Every appearance (also when the name editor closes) posts
// "portrait/settingMessage" and stores what it brings (an empty value keeps the stored one).
// The picture row picks a picture (MessengerPicturePicker) and uploads it under "更新中..." with
// "portrait/saveportrait" {mumberId, PortraitUrl}; accepted, it is kept as `iconImage`, "更新成功"
// shows and the row shows it. Each name row opens the name editor with its title.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

class MessengerPicturePicker;

class PCMNotificationSetViewController : public BaseViewController,
                                         public pf::TableViewDataSource,
                                         public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "消息设置";
    static constexpr const char* kBusyText = "更新中...";
    static constexpr const char* kUpdatedText = "更新成功";
    static constexpr const char* kArrowImage = "me_home_grey_arrow";
    static constexpr const char* kCancelBackground = "quxiao";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    long numberOfRowsInSection(pf::TableView& tableView, long section) override { return 4; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 0.00001; }
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0.00001; }
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "PCMNotificationSetViewController"; }

private:
    void refresh();
    void upload(const std::string& base64);

    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<MessengerPicturePicker> picturePicker_;
};
