#pragma once
// PCMNotificationCenterNewViewController: the newer message centre, pushed by the home pane's
// message button and banner 801 (with isRefresh). Under the navigation bar (titled with the
// stored `messageTitle`, else "我的御用信使"; back pops without animation; "setting" opens the
// messenger settings) a segment bar "我的信使 | 星享册 | 系统消息" (W / 320 × 45 high) over a paged
// collection of three pages (NotificationTableViewController): the messenger feed without the
// system messages, the community menu, the system messages. No segment shows a dot.
//
// Every appearance: "portrait/settingMessage" (stored as MessengerDefaults says), then
// "task/toTask", whose acceptance posts "pushed/pushedList" {memberId}; the message state's
// `numberValue` becomes "0". With isRefresh the first "task/toTask" shows the loading view. An
// accepted list is kept and handed to the pages (each reload reconfigures them: they rebuild and
// ask for their counts); a refused one reloads them with the list kept before. A failed list
// shows the error page over the pages, whose "重新加载" asks again; a later good list removes it.
// Tapping segment 0 loads again; swiping between pages follows on the bar.
//
// Taps the pages hand up: menu rows 0–4 open the member's questions, companion posts, photo
// posts, "我的聊天" (contacts) and "我的通知" (notices); a feed phrase routes as the older feed's
// (MessengerRouter), the set-up wizard lying over the centre (an annual-bonus page sets isRefresh
// again; the "AAAA" task is reported 0.3 s after the tap).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "messages/NotificationTableViewController.h"
#include "platform/foundation/Value.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "widgets/ZQSegmentedView.h"

namespace pf {
class Timer;
struct Notification;
}  // namespace pf
class MessengerWizard;
struct NotificationNewDataModel;

class PCMNotificationCenterNewViewController : public BaseViewController,
                                               public pf::CollectionViewDataSource,
                                               public pf::CollectionViewDelegate,
                                               public ZQSegmentedViewDelegate {
public:
    static constexpr const char* kDefaultTitle = "我的御用信使";
    static constexpr const char* kSettingsImage = "setting";
    static constexpr const char* kAnalyticsEvent = "home_messages";
    static constexpr long kErrorPageKind = 14;
    static constexpr double kTaskDelay = 0.3;
    static inline const std::vector<std::string> kSegments{"我的信使", "星享册", "系统消息"};

    PCMNotificationCenterNewViewController();
    ~PCMNotificationCenterNewViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    // The back item pops the centre, not animated.
    void backHome() override;

    void setIsRefresh(bool refresh) { isRefresh_ = refresh; }

    // The requests of an appearance.
    void getMessage();
    void getTask();
    void getData();
    void getTaskList();
    // Opens what a page's tap asks for.
    void skipToAnotherVCFromModel(const NotificationNewDataModel& model);

    // ZQSegmentedViewDelegate
    void segmentView(ZQSegmentedView& segmentedView, long index) override;
    // pf::CollectionViewDataSource / pf::CollectionViewDelegate
    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override { return 3; }
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;

    std::string typeName() const override { return "PCMNotificationCenterNewViewController"; }

private:
    void beginLoading();
    void endLoading();
    void keyboardWillShow(const pf::Notification&);
    void keyboardWillHide(const pf::Notification&);

    bool isRefresh_ = false;
    std::optional<NotificationTableViewController::Messages> pushed_;  // the last accepted list
    std::shared_ptr<ZQSegmentedView> segmentView_;
    std::shared_ptr<pf::CollectionView> collectionView_;
    std::shared_ptr<pf::CollectionViewFlowLayout> layout_;
    std::shared_ptr<pf::View> rotateView_;
    std::shared_ptr<MessengerWizard> wizard_;
    std::shared_ptr<ServiceRequest> listRequest_;
    std::shared_ptr<pf::Timer> taskTimer_;
};
