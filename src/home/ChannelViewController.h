#pragma once
// ChannelViewController: what the channel pages (the handpicked page, the games pane, the discover
// pane and page) share: pushing the screens they open (the navigation bar shown first), the login
// gate in front of member-only targets, their banner header's lists and the banner dispatch, the
// recommendation dispatch, the slot game, and the lottery-detail requests.
//
// Banner dispatch (a tap on banner i): clickTo "APP" opens the router's target of its
// bannerType (nothing when the type has none): "220" the slot game, "211" and "L" the treasure
// draw of its productCode, "231" the happy draw of its productCode (both through the detail
// request below), "401", "402", "403", "510" and "531" behind the login gate, any other type
// directly. Any other clickTo opens the banner's web page, behind the login gate when its
// productUrl ends with "share/BonusContent".
//
// A lottery detail: after a login when nobody is logged in, the draw's state is asked for
// ("stob/searchGameDetail" or "scoreGame/searchScoreGameDetail") while no other such request has
// gone out since the page last appeared or disappeared (clickNum); "1000" opens the detail with
// the reply's `status`, another code the lottery hall (game type 0 for treasure draws, 1 for happy
// draws), a failure the alert "" / "网络连接异常，请检查网络设置" / "确定" and clickNum back to 0,
// so that the next tap asks again.
//
// Recommendation dispatch (a tapped product): nothing when the recommendation router has no
// target for it; otherwise productGenre "220" the slot game, "211" (or productType "50_") the
// treasure draw of its linkedProduct, "231" the happy draw of its linkedProduct, "401", "402",
// "403", "510" and "531" the router's screen behind the login gate, any other the router's screen.
//
// Banner lists: the banners of a "common/ad" reply, in order, leaving out those without
// `imageUrl`, so that the pictures and the banners stay index for index.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/foundation/Value.h"

class AdvertModels;
class ComProductModel;

class ChannelViewController : public BaseViewController {
public:
    static constexpr const char* kNetworkErrorMessage = "网络连接异常，请检查网络设置";
    static constexpr const char* kBonusContentSuffix = "share/BonusContent";

    // Set by the creator before the view loads: the page is pushed, not a pane.
    bool isPushView = false;

    // Shows the navigation bar (not animated) and pushes the screen.
    virtual void pushViewController(std::shared_ptr<pf::ViewController> vc);
    // The same for a logged-in member; otherwise the login sheet first, then the push.
    void pushCountrollerNeedLogin(std::shared_ptr<pf::ViewController> vc);

    // The banner dispatch (see above).
    void openBanner(const std::shared_ptr<AdvertModels>& banner);
    // The recommendation dispatch (see above).
    void recommendPushWithDataModel(const std::shared_ptr<ComProductModel>& model);
    // A treasure-draw or happy-draw detail for a product code.
    void getStatusWithProductCode(const std::string& code);
    void getHappyStatusWithProductCode(const std::string& code);
    // The slot game shipped with the application, titled "时来运转", for the member (after a
    // login when nobody is logged in).
    void pushToWebViewController();
    // A tap on a pane's own bar (paneBar).
    virtual void gestureTap() {}

    void viewWillDisappear(bool animated) override;

    // The banners of the header and their pictures, index for index.
    const std::vector<std::shared_ptr<AdvertModels>>& advertArr() const { return advertArr_; }
    const std::vector<std::string>& adImageArr() const { return adImageArr_; }

protected:
    // Whether pushes are animated (the handpicked page pushes without animation).
    virtual bool pushesAnimated() const { return true; }
    // Runs when the slot game is asked for, before the login gate.
    virtual void willOpenSlotGame() {}
    // Empties the banner lists and fills them from a "common/ad" `ads` list.
    void fillAdverts(const pf::Value& ads);
    // Runs `then` at once for a logged-in member, else after a login on the sheet.
    void afterLogin(std::function<void()> then);
    // A pane's own bar (white, 64 high, a grey line along its bottom): the title (system font 19,
    // centred), the arrow `arrowImage` ("返回", backHome) and a tap anywhere on it (gestureTap).
    std::shared_ptr<pf::View> paneBar(const std::string& title, const std::string& arrowImage);
    // Leaving a pane: a pushed page pops, a pane turns the container to the home pane.
    void leavePane();
    void returnToHomePane();
    // The 1-point grey line along the bottom of a banner header.
    static void addBottomLine(const std::shared_ptr<pf::View>& header);

    long clickNum_ = 0;

private:
    void requestDrawDetail(const std::string& code, bool happy);

    std::vector<std::shared_ptr<AdvertModels>> advertArr_;
    std::vector<std::string> adImageArr_;
};
