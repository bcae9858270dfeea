#pragma once
// PCMNotificationCenterViewController: the messenger feed, the older message centre. The platform's
// pushed messages are shown as a chat between the member and the messenger (御用信使): the
// messenger's messages on the left, those of role "2" on the right as the member's own. The home
// pane pushes it (isRefresh) when a push arrived in the background; banner 531 and the games and
// discover panes open it too.
//
// The screen draws its own top bar (the navigation bar stays hidden while it shows): the back
// arrow (shows the bar again and pops, not animated), the title (the stored `messageTitle`, else
// "我的御用信使", read when the screen loads) and the settings button "setting" (opens the messenger
// settings; the feed's next load then neither reveals nor scrolls). Below it, the feed.
//
// Every appearance: "portrait/settingMessage" (the identity, stored as MessengerDefaults says),
// then "task/toTask", whose acceptance posts "pushed/pushedList" {memberId}; the message state's
// `numberValue` becomes "0". With isRefresh the first "task/toTask" shows the loading view. A
// refused task shows its message ("提示"); a failed list the error page, whose "重新加载" asks for the
// list again; an empty list "暂无消息". The list is mapped by MessengerFeed; bubbles follow
// MessengerBubble; a tap on a bubble's highlighted phrase routes by MessengerRouter (the wizard's
// steps, feature screens, a link, or the task completion "AAAA", sent 0.3 s after the last tap).
// A coupon message ("HYNC" with a code) copies its own code from the upper part of its bubble.
//
// Staged reveal: the stored `arrayCount` C is the row count shown last time. When the new list has
// more rows than C (plus the split messages) the newest rows after the member's last one are held
// back; the list scrolls its last row to the top, and 0.5 s later the held rows are added, the
// count stored, and the list scrolls at 100 points a second (a 0.01 s timer) to its end. A first
// visit stores the count and scrolls the last row to the top.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "messages/MessengerFeed.h"
#include "platform/lists/TableView.h"

namespace pf {
class Label;
class Timer;
struct Notification;
}  // namespace pf
class MessengerReveal;
class MessengerWizard;
class ServiceRequest;

class PCMNotificationCenterViewController : public BaseViewController,
                                            public pf::TableViewDataSource,
                                            public pf::TableViewDelegate {
public:
    static constexpr const char* kSettingsImage = "setting";
    static constexpr long kEmptyPageKind = 14;
    static constexpr double kTopBarHeight = 64;
    static constexpr double kFooterHeight = 60;
    static constexpr double kTaskDelay = 0.3;

    PCMNotificationCenterViewController();
    ~PCMNotificationCenterViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // A touch outside the wizard's text field ends editing.
    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;

    void setIsRefresh(bool refresh) { isRefresh_ = refresh; }

    // The requests of the feed, in the order of an appearance.
    void getMessage();
    void getTask();
    void getData();
    // Reports the task "AAAA" done; on "1000" the feed loads again.
    void getTaskList();
    // Routes the row of an action number (row + 100).
    void dealContentBtn(long action);
    // The newbie pop-up over the feed.
    void delayMethod();

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 0; }
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0.000001; }

    std::string typeName() const override { return "PCMNotificationCenterViewController"; }

private:
    void buildTopBar();
    void openSettings();
    void showList(MessengerFeed::Rows mapped);
    void beginLoading();
    void endLoading();
    void keyboardWillShow(const pf::Notification&);
    void keyboardWillHide(const pf::Notification&);

    bool isRefresh_ = false;
    bool isSetNews_ = false;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::View> rotateView_;
    std::shared_ptr<MessengerReveal> reveal_;
    std::shared_ptr<MessengerWizard> wizard_;
    std::shared_ptr<ServiceRequest> listRequest_;
    std::shared_ptr<pf::Timer> taskTimer_;
};
