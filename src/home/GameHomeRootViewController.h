#pragma once
// GameHomeRootViewController: the games pane "娱乐": the top pane (4) of the swipe container, and
// a page of its own pushed on the root stack (isPushView, set before the view loads: the wallet,
// the personal centre, the routers' type "200"), where the pane's own bar is hidden and the
// navigation bar shows the title.
//
// From the top: the pane's own bar (white, 64 high, "娱乐", the arrow "home_arrow_bottom" that
// returns to the home pane, as does a tap on the bar), the banner header (W × W/2, the picture
// "gameroot_back" until banners are shown), then on the background "game_home_bg" the points
// strip ("我的积分：<points>", "积分不够花？" and "立即充值") and the 2 × 2 grid of game tiles:
// 1000 the slot game, 1001 the happy-draw hall and 1002 the treasure-draw hall behind the login
// gate, 1003 nothing. On a screen 480 points high the grid is a centred square of side
// H − W/2 − 64. The floating button "game_bouns" (W·58/320 square, made with the first header)
// can be dragged within the pane below its bar; a tap opens the red envelopes behind the login
// gate. "立即充值" opens the points top-up (recharge type 0) behind the login gate.
//
// Banners (requestGameHomeData: the swipe container and the home pane ask as the pane comes in;
// the pushed page asks when its view is built): "common/ad" with scope "3" when the network is
// reachable, the list cached under "GameDefaultAdvertPath" otherwise. A list with pictures
// replaces the header by a carousel; an empty one leaves the header as it is. A banner tap
// ("enter_banner") opens as ChannelViewController says.
//
// Points: each time the pane comes into view (the pushed page's every appearance; the pane's
// appearance while it is the one on screen, and every swipe or tile that brings it in) it shows
// "0" without a member, else the stored balance (`usertotalscore`) and asks "score/queryScore" on
// the points base; an accepted reply's
// `usable_score` is stored and shown (cleaned: "<null>" shows "0"). A refused or empty reply
// keeps the stored and shown balance, as the home pane does; a failure changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "home/ChannelViewController.h"
#include "widgets/EScrollerView.h"

namespace pf {
class Button;
class GestureRecognizer;
class ImageView;
class Label;
class View;
}  // namespace pf

class GameHomeRootViewController : public ChannelViewController, public EScrollerViewDelegate {
public:
    static constexpr const char* kTitle = "娱乐";
    static constexpr const char* kAdvertCache = "GameDefaultAdvertPath";
    static constexpr const char* kDefaultHeader = "gameroot_back";
    static constexpr const char* kBackground = "game_home_bg";
    static constexpr const char* kBackArrow = "home_arrow_bottom";
    static constexpr const char* kFloatingImage = "game_bouns";
    static constexpr const char* kRechargeTitle = "立即充值";
    static constexpr const char* kRechargePrompt = "积分不够花？";
    static constexpr const char* kBalancePrefix = "我的积分：";
    static constexpr long kFirstTileTag = 1000;
    static constexpr long kDefaultHeaderTag = 4000;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Reloads the banner header.
    void requestGameHomeData();
    // After a login made on the wallet pane: the stored balance at once, then the points request.
    void walletLogin();
    // The stored balance at once, then the points request ("0" and nothing asked without a member).
    void refreshBalance();
    void getTotalScore();
    // The pushed page pops; the pane returns to the home pane.
    void backHome() override;
    void gestureTap() override;

    void EScrollerViewDidClicked(size_t index) override;

    std::string typeName() const override { return "GameHomeRootViewController"; }

protected:
    void willOpenSlotGame() override;

private:
    void buildBar();
    void buildBackground();
    void buildStrip();
    void buildTiles();
    void showTotalScore();
    // The balance as stored: "(null)" read as 0, "0" for nothing.
    static std::string storedScore();
    void buildHeader();
    void setupFloatingButton();
    void tileTapped(long tag);
    void recharge();
    void handlePan(pf::GestureRecognizer& g);
    pf::Rect headerFrame() const;
    double pushMargin() const { return isPushView ? -64 : 0; }

    std::string totalScore_;
    std::shared_ptr<pf::View> bar_;
    std::shared_ptr<pf::ImageView> backgroundView_;
    std::shared_ptr<pf::View> scoreView_;
    std::shared_ptr<pf::Label> scoreLabel_;
    std::shared_ptr<pf::View> contentView_;
    std::weak_ptr<pf::ImageView> defaultHeader_;
    std::weak_ptr<EScrollerView> carousel_;
    std::weak_ptr<pf::ImageView> gestureView_;
};
