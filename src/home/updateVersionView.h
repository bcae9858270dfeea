#pragma once
// updateVersionView: the full-screen update prompt, and the version check of the home pane that
// decides when to show it.
//
// The prompt: a grey backdrop (100, 100, 100) at alpha 0.5 that swallows taps, the card
// picture "upBg1" centred vertically (screen width less two side margins wide, width × 756 / 492
// high). addimageSubViewWithV fills it: the version text as a centred white label on
// RGB(66, 193, 234) with corners of 5, the release notes in a read-only text view with 10-point
// line spacing, the close button "updel" (44 × 44) at the card's top right, the upgrade button
// ("upBtn", "立即升级") and the note "WIFI环境下更新不到30秒哦~". setType: 0 the close button
// removes the prompt; 1 (forced update) it removes the prompt, writes the user defaults out,
// fades the application window out over 1.0 s and then ends the program through the process-end
// hook (setProcessEndHandler; the program installs one, tests observe it; nothing ends the
// process while no hook is installed).
//
// The version check (what HomeViewController::getUserAppVersion and updataVergain call):
// getUserAppVersion posts "common/queryUserAppVersion" {bi.av application version, bi.dv "IOS"} on the
// main base; the reply is handled only while `owner` (the home pane) is alive. A failed request
// does nothing. A missing or null `alert` or `remark` counts as empty. The upgrade button opens
// the service's `url` only when it is an https address or the store's own scheme.
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
class ImageView;
class TextView;
}  // namespace pf

class ServiceRequest;
struct ServiceReply;

class updateVersionView : public pf::View {
public:
    static constexpr const char* kShownOnceKey = "isAppleShenHeOridyShow";
    static constexpr const char* kUpgradeTitle = "立即升级";
    static constexpr const char* kWifiNote = "WIFI环境下更新不到30秒哦~";
    static constexpr const char* kSecondText = "60%的用户选择了升级";
    static constexpr const char* kDefaultNotes = "有新版本是否更新";
    static constexpr double kFadeOutDuration = 1.0;

    explicit updateVersionView(const pf::Rect& frame);
    static std::shared_ptr<updateVersionView> create(const pf::Rect& frame);

    // Version text, second text (not shown), release notes.
    void addimageSubViewWithV(const std::string& version, const std::string& second, const std::string& notes);
    // 0 closable, 1 forced (closing ends the program).
    void setType(int type) { type_ = type; }
    int type() const { return type_; }
    void setUpdateBlack(std::function<void()> block) { updateBlock_ = std::move(block); }

    // What a tap on the close button / the upgrade button does.
    void closeTapped();
    void upgradeTapped();

    std::shared_ptr<pf::Button> closeButton() const { return closeButton_; }

    std::string typeName() const override { return "updateVersionView"; }

    // The end of the program after a forced update was refused. Cleared on reset.
    static void setProcessEndHandler(std::function<void()> handler);

    // ---- Version check --------------------------------------------------------------------
    // Sends the request; the reply goes to handleVersionReply while `owner` is alive.
    static std::shared_ptr<ServiceRequest> getUserAppVersion(std::weak_ptr<const void> owner);
    // The announcement step over a whole reply (alert, alertTimes, result.code).
    static void handleVersionReply(const ServiceReply& reply);
    // The update check: shows the prompt on the key window when due; returns it (nullptr if none).
    static std::shared_ptr<updateVersionView> updataVergain(const pf::Value& reply);

    // Numeric comparison of dotted versions (runs of digits as numbers): <0, 0, >0.
    static int compareVersions(const std::string& a, const std::string& b);
    // The own version compared with the offer (the application version; tests may replace it,
    // "" goes back to the default; cleared on reset).
    static std::string ownVersion();
    static void setOwnVersionForTesting(const std::string& version);
    // Whether the upgrade button may open the address: https, or the store's own scheme.
    static bool isOpenableUpdateAddress(const std::string& url);

private:
    void build();

    int type_ = 0;
    std::function<void()> updateBlock_;
    std::shared_ptr<pf::ImageView> card_;
    std::shared_ptr<pf::Label> versionLabel_;
    std::shared_ptr<pf::TextView> notesView_;
    std::shared_ptr<pf::Button> closeButton_;
    std::shared_ptr<pf::Button> upgradeButton_;
    std::shared_ptr<pf::Label> wifiLabel_;
};
