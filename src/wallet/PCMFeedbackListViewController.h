#pragma once
// PCMFeedbackListViewController: the feedback centre "意见反馈", made with the plain initialiser
// and pushed. Under the tab strip "在线反馈" / "我的反馈" / "全部反馈" (W × W·50/320) the three pages
// lie side by side in a paging collection view, each a cell that holds its page's screen (a child
// screen of the centre from the first time its cell is shown).
//
// - Each time the page of "我的反馈" or "全部反馈" comes into view its list asks for its first page
//   again and shows its top.
// - A tap on a tab ends editing (the keyboard goes) and shows its page at once; a scroll of the
//   pages ends editing and highlights the tab of the page whose left edge has been passed (a
//   scroll stopped halfway between two pages keeps the first).
// - The online form's keyboard moves the whole centre (0.25 s): up by the offset it asks for when
//   that is below 0, back otherwise; the navigation bar hidden as it asks.
// - "联系我们" (RGB(235,55,96), 14 + step) calls customer service, the deployment setting
//   `serviceTelephone`: on a phone a web view loads "tel://<number>", which hands the number to
//   the dialler; on any other device (an iPad, an iPod touch, the simulator) the alert
//   "当前设备不支持电话功能！" / "确定".
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/lists/CollectionView.h"
#include "wallet/PCMImageOnlineFeedbackController.h"
#include "widgets/ZQSegmentedView.h"

namespace pf {
class CollectionViewFlowLayout;
class WebView;
}  // namespace pf
class PCMAllFeedbackModel;

class PCMFeedbackListViewController : public BaseViewController,
                                      public pf::CollectionViewDataSource,
                                      public pf::CollectionViewDelegate,
                                      public ZQSegmentedViewDelegate,
                                      public PCMImageOnlineFeedbackControllerDelegate {
public:
    static constexpr const char* kTitle = "意见反馈";
    static constexpr const char* kContactTitle = "联系我们";
    static constexpr const char* kNoPhoneText = "当前设备不支持电话功能！";
    static constexpr double kMoveDuration = 0.25;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    std::string typeName() const override { return "PCMFeedbackListViewController"; }

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override { return 3; }
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;

    void segmentView(ZQSegmentedView& segmentedView, long index) override;
    void imageOnlineFeedbackController(PCMImageOnlineFeedbackController& controller, long offset, bool hidden) override;

private:
    void contactUs();
    void callTel(const std::string& number);
    // Makes the page's screen a child of the centre, once.
    void adopt(const std::shared_ptr<BaseViewController>& page);

    std::shared_ptr<ZQSegmentedView> segmentView_;
    std::shared_ptr<pf::CollectionViewFlowLayout> layout_;
    std::shared_ptr<pf::CollectionView> collectionView_;
    std::vector<std::shared_ptr<PCMAllFeedbackModel>> mineFeedbackArray_;
    std::vector<std::shared_ptr<PCMAllFeedbackModel>> allFeedbackArray_;
    std::shared_ptr<pf::WebView> dialView_;
};
