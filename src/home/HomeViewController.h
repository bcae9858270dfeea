#pragma once
// HomeViewController: the home hub, centre pane 1 of the swipe container. One is made each time
// the root is built.
//
// The pane shows the background picture in use (the photo store's current picture, else
// "home_background"), the device artwork, the member's points (logged in) or the invitation
// "注册澜享汇赠送1000积分" with the login button (logged out), the message icon with its unread
// badge, the important-messages button and the tiles: games (pane 4), discover (pane 5), wallet
// (pane 3), community (pane 2, enterSelect, no reload), personal centre, background picker and
// the selection tile (which does nothing yet). A pane switch stores `firstLoad` = "NO", asks
// the target pane to reload and switches through the first root menu of the stack. The member's
// button left of the points (useButtonClick) opens the personal centre; dragging the artwork
// pulls it like a rubber band (handleSpringAnimation).
//
// Every appearance shows the login state and, for a logged-in member, asks for the points
// ("score/queryScore" on the points base), the badge ("task/isTask") and the messenger settings
// ("portrait/settingMessage"). An accepted balance is shown as written after the null markers read
// as "0" ("1250.555" shows 1250.555); a refused or empty points reply, or a balance that is no
// plain decimal within the ceiling (PointsBalance::isBalance: "-10", "1e3"), keeps the stored and
// shown balance; a failure shows the stored one. The stored balance (`usertotalscore`, as the login
// or the last accepted query kept it) is shown as written too, its null markers read as "0".
//
// Notifications: "changeHomeBgFromLocal" reloads the background; "loginView" raises the login
// sheet; "csregisterView" {status} raises the registration / find-password sheet (one at a time:
// a second notice shows the open one again); "KgetUserAppVersion" runs the version check.
//
// Forced logout: the pane observes "outOfLogin", "singlePointOfLogin" and "auroraNews". Each
// keeps the member id and mobile for the logout request, removes the stored member at once (its
// id, records, digests and every member-scoped key: GlobalUtils::removeMemberScopedState, so a
// program ended before the logout finishes starts logged out), stores the reason "9998", "8000"
// or "9000" in NotificationManager's isTask and asks the application delegate to rebuild the root. The new home pane finishes the
// logout when it loads: "9998" wipes at once; "8000" and "9000" post "member/loginout"
// (`membe_no`, `mobile`, `dvId`, as kept before the removal) and wipe whatever the answer, so no
// member data survives a forced logout. The wipe ends, for "8000" / "9000", with the alert
// "提示" / kOtherDeviceMessage / "确认" (tag 8000) whose button raises the login sheet (which
// offers the last mobile number).
#include <functional>
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/foundation/Value.h"

namespace pf {
struct Notification;
class Button;
class GestureRecognizer;
class Image;
class ImageView;
class Label;
}  // namespace pf
class PCMAccountScoreModel;

class HomeViewController : public BaseViewController {
public:
    // Posted by the login and registration sheets.
    static constexpr const char* kRegisterNotification = "csregisterView";
    static constexpr const char* kLoginNotification = "loginView";

    static constexpr long kOtherDeviceAlertTag = 8000;
    static constexpr long kGuideFirstTag = 1001;
    static constexpr long kGuideSecondTag = 1002;
    static constexpr const char* kInviteText = "注册澜享汇赠送1000积分";
    static constexpr const char* kImportantMessagesTitle = "重要消息";
    static constexpr const char* kWalletInviteText = "注册即有机会赢取iPhone6s";
    static constexpr const char* kGuideLoadedKey = "guideOPLoaded";
    static constexpr const char* kDefaultBackground = "home_background";
    // The games tile's height, the layout's own (not scaled with the screen).
    static constexpr double kGameTileHeight = 80;

    HomeViewController();
    ~HomeViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // ---- Points, badge and messenger settings ----
    void loginTotalScore();
    // After a login made on the wallet pane.
    void walletLogin();
    void getTotalScore();
    void getNewsPoint();
    void getMessage();

    // ---- Tiles and buttons ----
    void enterAmusement();
    void enterSearch();
    void enterWallet();
    void enterSelection();
    void enterSelect();
    void enterMe();
    void enterSkin();
    void enterScore();
    void loginBtn();
    void messageButtonClick();
    void useButtonClick();
    void handleSpringAnimation(pf::GestureRecognizer& g);

    // ---- Background and guide ----
    void performChangeFromLocal(const pf::Notification& n);
    void HomeGuide();

    // ---- Sheets raised by notification ----
    void performLoginView(const pf::Notification& n);
    void performRegisterView(const pf::Notification& n);
    // Raises the login sheet over the home pane; a successful login pops the stack to its root.
    void showLoginView();

    // ---- Forced logout ----
    void performOutOfLogin(const pf::Notification& n);
    void performSinglePointOfLogin(const pf::Notification& n);
    void performAuroraNews(const pf::Notification& n);
    // The logout request ("member/loginout"); wipes on any outcome.
    void singlePointOfLogin();
    // The wipe: the logout sweep, the return to pane 1, then the alert for "8000" / "9000".
    void onExitAction();

    void clickedButtonAtIndex(pf::AlertView& alert, long index) override;

    // The artwork and guide pictures for a screen mode size in pixels.
    static std::string artworkNameForModeSize(double width, double height);
    static std::pair<std::string, std::string> guideNamesForModeSize(double width, double height);
    // The points text rule: "0" for an empty value, else the first of "(null)", "<null>",
    // "null" found replaced by "0" everywhere.
    static std::string cleanedScore(const pf::Value& value);

    // The version check ("KgetUserAppVersion"): asks the service and shows the update prompt
    // when due (updateVersionView).
    void getUserAppVersion();

    // ---- The floating campaign entry ----
    // The campaign of the start-up reply (user default `HouZiHongBao`): [title, address, picture
    // address or "noImage"]; empty or missing: no campaign. The entry is a square picture of side
    // W × 65 / 320 made on the first appearance at (W − side, H × 2 / 3) (the picture loaded
    // from the record, "HouZiHongBao" until it arrives or for "noImage"); every appearance shows
    // it only while there is a campaign. It can be dragged anywhere below the top 64 points, and
    // a tap (or "chufaTiaozhuanHouzi", posted by the start advert) opens the campaign page
    // titled with the title at the address with "dvType=IOS" added to its query, with the share
    // type of its query; a logged-out member logs in first.
    static constexpr const char* kCampaignKey = "HouZiHongBao";
    static constexpr const char* kCampaignImage = "HouZiHongBao";
    static constexpr const char* kCampaignNotification = "chufaTiaozhuanHouzi";
    static constexpr double kCampaignTopMargin = 64;
    void setupPanGestureView();
    // true (hide) without a campaign.
    bool gestureViewShowOrNot() const;
    void handlePan(pf::GestureRecognizer& g);
    void handleSingleTap();
    void tiaoZhuanHouziqianbao(const pf::Notification& n);

    std::string typeName() const override { return "HomeViewController"; }

private:
    std::shared_ptr<HomeViewController> self();
    bool showPointsArea(int presentFontSize, const std::string& points, const char* invite);
    void buildViews();
    void sizeLayout();
    void wireTiles();
    void showBackground(bool fromNotification);
    void createBadge();
    void switchToPane(int state);
    void pushPersonalCentre(bool animated);
    void forcedLogout(const char* reason);
    void finishPendingLogout();
    void observeMessages(bool on);
    void pushCampaignPage();

    bool appeared_ = false;
    long messageToken_ = 0;
    bool observingMessages_ = false;

    std::shared_ptr<pf::ImageView> homeBackground_, imgaeView_, messageImage_, scoreAccess_;
    std::shared_ptr<pf::ImageView> amusementAccess_, selectionAccess_, searchAccess_, walletAccess_, meAccess_,
        skinAccess_, communityAccess_;
    std::shared_ptr<pf::Label> scoreLabel_, numberlabel_;
    std::shared_ptr<pf::Button> loginBtn_, messageButton_, userButton_;
    std::shared_ptr<PCMAccountScoreModel> scoreModel_;
    std::weak_ptr<pf::ImageView> gestureView_;  // owned by the pane's view
};
