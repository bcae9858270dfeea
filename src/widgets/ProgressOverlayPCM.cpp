#include "widgets/ProgressOverlayPCM.h"

#include "platform/ui/Image.h"
#include "platform/ui/Window.h"

namespace ProgressOverlayPCM {
namespace {

std::shared_ptr<pf::View> hostOr(const std::shared_ptr<pf::View>& view) {
    if (view) return view;
    return pf::Window::keyWindow();
}

std::shared_ptr<ProgressOverlay> busyOverlayOf(const std::shared_ptr<pf::View>& host) {
    if (!host) return nullptr;
    const auto& subs = host->subviews();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(*it);
        if (overlay && overlay->isBusy()) return overlay;
    }
    return nullptr;
}

// A notice: passes touches through, hides itself after `seconds` and replaces any notice shown.
void makeNotice(ProgressOverlay& overlay, ProgressOverlayMode mode, const std::string& icon, const std::string& text,
                double seconds) {
    ProgressOverlay::hideNoticesBut(overlay);
    overlay.accessibilityIdentifier = kNoticeId;
    overlay.setBlocksTouches(false);
    overlay.setDimsBackground(false);
    overlay.setIcon(icon.empty() ? nullptr : pf::Image::named(icon));
    overlay.setMode(mode);
    overlay.setLabelText(text);
    overlay.hide(true, seconds);
}

// A notice already showing the same is not shown again over itself (a refusal per refused key).
std::shared_ptr<ProgressOverlay> notice(const std::shared_ptr<pf::View>& host, ProgressOverlayMode mode,
                                        const std::string& icon, const std::string& text, double seconds) {
    if (!host) return nullptr;
    if (auto shown = ProgressOverlay::noticeShowing(*host, mode, text, icon)) return shown;
    auto overlay = ProgressOverlay::showAddedTo(host, true);
    if (overlay) makeNotice(*overlay, mode, icon, text, seconds);
    return overlay;
}

const char* iconFor(bool success) { return success ? kSuccessIcon : kErrorIcon; }

// The busy overlay of `host` becomes the result notice; without one the notice shows alone.
void turnIntoResult(const std::shared_ptr<pf::View>& host, const std::string& text, bool success) {
    if (auto overlay = busyOverlayOf(host)) {
        makeNotice(*overlay, ProgressOverlayMode::Icon, iconFor(success), text, kResultDuration);
    } else {
        notice(host, ProgressOverlayMode::Icon, iconFor(success), text, kResultDuration);
    }
}

}  // namespace

std::shared_ptr<ProgressOverlay> showMessage(const std::string& text, const std::shared_ptr<pf::View>& view) {
    auto host = hostOr(view);
    if (!host) return nullptr;
    auto overlay = busyOverlayOf(host);
    if (!overlay) {
        overlay = ProgressOverlay::showAddedTo(host, true);
        overlay->accessibilityIdentifier = kOverlayId;
        overlay->setDimsBackground(true);
        overlay->setBlocksTouches(true);
    }
    overlay->setLabelText(text);
    return overlay;
}

std::shared_ptr<ProgressOverlay> showMessagePCM(const std::string& text) { return showMessage(text, nullptr); }

void hideHUDForView(const std::shared_ptr<pf::View>& view) {
    if (auto overlay = busyOverlayOf(hostOr(view))) overlay->hide(true);
}

void hideHUDPCM() { hideHUDForView(nullptr); }

void hideHUDForView(const std::shared_ptr<pf::View>& view, const std::string& text, bool success) {
    if (auto host = hostOr(view)) turnIntoResult(host, text, success);
}

void hideHUDPCMWithText(const std::string& text, bool success) { hideHUDForView(nullptr, text, success); }

std::shared_ptr<ProgressOverlay> currentOverlay() { return busyOverlayOf(pf::Window::keyWindow()); }

std::shared_ptr<ProgressOverlay> showSuccess(const std::string& text, double seconds) {
    return notice(pf::Window::keyWindow(), ProgressOverlayMode::Icon, kSuccessIcon, text, seconds);
}

std::shared_ptr<ProgressOverlay> showSuccess(const std::string& text) { return showSuccess(text, kNoticeDuration); }

std::shared_ptr<ProgressOverlay> showError(const std::string& text, double seconds) {
    return notice(pf::Window::keyWindow(), ProgressOverlayMode::Icon, kErrorIcon, text, seconds);
}

std::shared_ptr<ProgressOverlay> showError(const std::string& text) { return showError(text, kNoticeDuration); }

std::shared_ptr<ProgressOverlay> showErrorToView(const std::string& text, const std::shared_ptr<pf::View>& view) {
    return notice(hostOr(view), ProgressOverlayMode::Icon, kErrorIcon, text, kNoticeDuration);
}

}  // namespace ProgressOverlayPCM

namespace ViewTips {

std::shared_ptr<ProgressOverlay> showTips(const std::shared_ptr<pf::View>& view, const std::string& text) {
    auto host = view ? view : std::shared_ptr<pf::View>(pf::Window::keyWindow());
    return ProgressOverlayPCM::notice(host, ProgressOverlayMode::Text, "", text, ProgressOverlayPCM::kTipDuration);
}

}  // namespace ViewTips
