#pragma once
// Progress overlays of the whole application: the busy overlay while a request runs, and the
// short notices (text with a tick or a cross) that report a result.
//
// One window rule: every overlay whose view is not given goes to the key window, and the
// hide operations look for the busy overlay there. A window (or view) has at most one busy
// overlay: showing another one while it is up only changes its text. Busy overlays dim the
// background and take every touch; notices take none and hide themselves.
#include <memory>
#include <string>

#include "widgets/ProgressOverlay.h"

namespace pf {
class View;
}

namespace ProgressOverlayPCM {

// Accessibility ids of the busy overlay and of the notices.
inline constexpr const char* kOverlayId = "ProgressOverlayPCM";
inline constexpr const char* kNoticeId = "ProgressOverlayPCM.notice";
// Icons of the notices (40 × 40).
inline constexpr const char* kSuccessIcon = "common_tips_ok";
inline constexpr const char* kErrorIcon = "common_tips_failed";
// How long notices stay.
inline constexpr double kNoticeDuration = 2.0;  // showSuccess, showError, showErrorToView
inline constexpr double kResultDuration = 1.0;  // a busy overlay turned into a result
inline constexpr double kTipDuration = 1.5;     // ViewTips::showTips

// Shows the busy overlay with `text` on the key window (or changes the text of the one shown)
// and returns it; nullptr without a key window. It stays until hidden.
std::shared_ptr<ProgressOverlay> showMessagePCM(const std::string& text);
// Hides the key window's busy overlay (fading out); nothing when none is shown.
void hideHUDPCM();
// Turns the key window's busy overlay into a result notice (tick when success, cross
// otherwise) hidden after 1 s. Without a busy overlay the notice is shown on its own.
void hideHUDPCMWithText(const std::string& text, bool success);
// The key window's busy overlay, or nullptr.
std::shared_ptr<ProgressOverlay> currentOverlay();

// Notices on the key window: the text with a tick or a cross, hidden after 2 s or after the
// given number of seconds. A notice leaves a busy overlay alone. A failure never shows the
// tick: showError(text, seconds) is the error notice with its own duration. A notice asked for
// while the same one (text and icon) shows on its view, and has not begun to fade, is that one:
// it is not shown again over itself. Any other notice showing (on any window, a tip included)
// goes at once as a new one shows: one notice at a time, the latest, as the latest is the one
// that tells why the last key or request was refused.
std::shared_ptr<ProgressOverlay> showSuccess(const std::string& text);
std::shared_ptr<ProgressOverlay> showSuccess(const std::string& text, double seconds);
std::shared_ptr<ProgressOverlay> showError(const std::string& text);
std::shared_ptr<ProgressOverlay> showError(const std::string& text, double seconds);
// The error notice on `view` (the key window when nullptr), hidden after 2 s.
std::shared_ptr<ProgressOverlay> showErrorToView(const std::string& text, const std::shared_ptr<pf::View>& view);

// The busy overlay on `view` (the key window when nullptr); as showMessagePCM for that view.
std::shared_ptr<ProgressOverlay> showMessage(const std::string& text, const std::shared_ptr<pf::View>& view);
// Hides the busy overlay of `view` (the key window when nullptr), fading out.
void hideHUDForView(const std::shared_ptr<pf::View>& view);
// Turns the busy overlay of `view` into a result notice ("common_tips_ok" / "common_tips_failed")
// hidden after 1 s; without a busy overlay the notice is shown on its own.
void hideHUDForView(const std::shared_ptr<pf::View>& view, const std::string& text, bool success);

}  // namespace ProgressOverlayPCM

// The text-only tip of any view.
namespace ViewTips {

// Shows `text` alone on `view` (the key window when nullptr), fading in, hidden after 1.5 s.
std::shared_ptr<ProgressOverlay> showTips(const std::shared_ptr<pf::View>& view, const std::string& text);

}  // namespace ViewTips
