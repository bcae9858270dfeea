#pragma once
// ProgressOverlay: a card in the middle of a view that tells the member something is running
// (spinner and text), or shows a short text, with or without an icon. It covers the whole
// host view; while it blocks touches nothing under it can be tapped. The card is black at 80 %
// with corner radius 10 and 20 points of padding; its text is bold 16, white, centred, and
// wraps within the host's width less 80. Spinner and icon cards are at least 100 points wide.
//
// Showing fades it in and hiding fades it out (0.3 s each when animated); a hidden overlay
// removes itself from its host. An overlay that is hiding, or has a hide scheduled, is on its
// way out: overlayForView() no longer finds it.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class ActivityIndicatorView;
class Image;
class ImageView;
class Label;
class Timer;
}  // namespace pf

enum class ProgressOverlayMode {
    Spinner,  // spinning wheel above the text (the busy overlay)
    Text,     // the text alone
    Icon,     // a 40 × 40 picture above the text (result notices)
};

class ProgressOverlay : public pf::View {
public:
    static constexpr double kFadeDuration = 0.3;
    static constexpr double kIconSide = 40;

    // An overlay over `frame`; not shown until added to a view and show() is called.
    explicit ProgressOverlay(const pf::Rect& frame);
    ~ProgressOverlay() override;

    // Creates an overlay over `view`'s visible area, adds it on top of the view and shows it.
    // nullptr when there is no view.
    static std::shared_ptr<ProgressOverlay> showAddedTo(const std::shared_ptr<pf::View>& view, bool animated);
    // The front-most overlay among `view`'s subviews that is not on its way out, or nullptr.
    static std::shared_ptr<ProgressOverlay> overlayForView(const pf::View& view);
    // Hides overlayForView(view); false when there is none.
    static bool hideForView(const std::shared_ptr<pf::View>& view, bool animated);
    // The notice `view` shows now in `mode` with `text` and the picture `icon` ("" none): an
    // overlay among its subviews that takes no touches and has not begun to fade out, or nullptr.
    // A notice asked for while the same one shows is that one, never a second over it.
    static std::shared_ptr<ProgressOverlay> noticeShowing(const pf::View& view, ProgressOverlayMode mode,
                                                          const std::string& text, const std::string& icon);
    // Removes at once every notice (an overlay that takes no touches) on any window but `kept`:
    // a notice that shows replaces the one before it, so one notice shows at a time, the latest.
    static void hideNoticesBut(const ProgressOverlay& kept);

    // What the card shows. Changing any of these re-lays the card out at once.
    void setMode(ProgressOverlayMode mode);
    void setLabelText(const std::string& text);
    void setIcon(std::shared_ptr<pf::Image> icon);  // shown in Icon mode
    // Dims the host behind the card (black at 30 %).
    void setDimsBackground(bool dims);
    // Takes every touch over the host while shown (on by default).
    void setBlocksTouches(bool blocks) { userInteractionEnabled = blocks; }

    // Fades in (when animated). Cancels a hide that is scheduled or running.
    void show(bool animated);
    // Hides now (fading out when animated), then removes the overlay from its host.
    void hide(bool animated);
    // Hides after `delay` seconds; a later hide() or hide(animated, delay) replaces this one.
    // The timer runs in the common modes, so it fires while a list is being dragged too.
    void hide(bool animated, double delay);

    // A hide has started or is scheduled.
    bool isLeaving() const { return leaving_ || hideTimer_ != nullptr; }
    // Shown in spinner mode and not on its way out.
    bool isBusy() const { return mode_ == ProgressOverlayMode::Spinner && !isLeaving(); }

    // Called once the overlay has been removed from its host after a hide.
    std::function<void()> completionBlock;

    void layoutSubviews() override;
    std::string typeName() const override { return "ProgressOverlay"; }

private:
    void cancelScheduledHide();
    void finishHide();

    ProgressOverlayMode mode_ = ProgressOverlayMode::Spinner;
    bool leaving_ = false;
    unsigned generation_ = 0;  // bumped by show/hide so that stale fade completions do nothing
    std::shared_ptr<pf::Timer> hideTimer_;
    std::shared_ptr<pf::View> card_;
    std::shared_ptr<pf::Label> label_;
    std::shared_ptr<pf::ActivityIndicatorView> spinner_;
    std::shared_ptr<pf::ImageView> iconView_;
};
