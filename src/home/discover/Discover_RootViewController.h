#pragma once
// Discover_RootViewController: the discover pane "发现", the bottom pane (5) of the swipe container
// made with the plain initialiser, or a page pushed on the root stack (isPushView, set before the
// view loads: the banner and recommendation routers' type "100"). Its content and taps are
// DiscoverChannelViewController's; this screen adds:
//
// - its own bar inside the container (white, 64 high, "发现", the arrow "home_arrow_top" and a tap
//   on the bar return to the home pane); as a page the navigation bar shows the title, the table
//   fills the screen and bounces neither way;
// - loading: the container and the home pane's discover tile ask it to reload
//   (requestDiscoverData) when the member enters the pane: both requests with the network
//   reachable, else the cached replies. At load inside the container it asks only once the member
//   has moved on from the first screen ("firstLoad" not "YES"); as a page always;
// - banners open through the banner router as the channel pages' dispatch says ("discover_headView");
// - a tapped logo ("discover_productList", "discover_business_info") asks "logos/logoList.action"
//   for the company's introduction behind the busy overlay "加载中...": its `remark` becomes the
//   company's description indented by four spaces; any other outcome but an empty reply opens the
//   company card too, the description unchanged;
// - pushing the community tab bar marks the task "medal" and keeps the navigation bar as it is;
// - leaving: a swipe down while the table is at its top (a pan more than 20 points down that is no
//   more than 20 points sideways, or five times as far down as sideways), the bar's arrow or a tap
//   on the bar: the page pops, the pane turns the container to the home pane.
#include <memory>
#include <string>

#include "home/discover/DiscoverChannelViewController.h"

namespace pf {
class GestureRecognizer;
class PanGestureRecognizer;
}  // namespace pf

class Discover_RootViewController : public DiscoverChannelViewController {
public:
    static constexpr const char* kBackArrow = "home_arrow_top";
    // Directions of a pan.
    enum Direction : int { kNone = 0, kUp = 1, kDown = 2, kRight = 3, kLeft = 4 };

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Reloads banners and recommendations (the container and the home pane's discover tile).
    void requestDiscoverData();
    // The direction of a pan's translation (determineCameraDirectionIfNeeded for an undecided pan).
    static int panDirection(double tx, double ty);

    // The page pops; the pane returns to the home pane.
    void backHome() override;
    void gestureTap() override;

    void pushViewController(std::shared_ptr<pf::ViewController> vc) override;
    void EScrollerViewDidClicked(size_t index) override;
    void homeGrideViewWithItems(const std::vector<std::shared_ptr<CompanyModel>>& items, long index) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;

    std::string typeName() const override { return "Discover_RootViewController"; }

protected:
    const std::vector<Row>& rows() const override;
    double channelRowHeight() const override { return 100; }
    pf::Rect tableFrame() const override;
    bool tableBounces() const override { return false; }
    void willLoadPage() override;
    bool requestsAtLoad() const override { return isPushView || firstLoad_ != "YES"; }
    bool channelReportsFlightHome() const override { return true; }

private:
    void buildBar();
    void requestCompanyInfoWith(const std::shared_ptr<CompanyModel>& company);
    void showCompany(const std::shared_ptr<CompanyModel>& company);
    void handleSwipe(pf::PanGestureRecognizer& pan);

    std::string firstLoad_;
    std::weak_ptr<pf::GestureRecognizer> recognizer_;
    int direction_ = kNone;
    int y_ = 0;
};
