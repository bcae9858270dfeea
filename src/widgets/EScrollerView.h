#pragma once
// EScrollerView: the endless banner carousel. Each entry is a picture: an address (http or
// https scheme) loaded through the image loader over the placeholder "default_img_banner", or
// the name of a picture in the application's resources. With more than one entry the pages
// wrap around (a copy of the last page sits before the first and a copy of the first after the
// last) and the carousel moves on by itself every 4 seconds: a default-mode timer that exists
// only while the carousel is in a window and waits while the member drags. One entry gives a
// still page; no entry shows the placeholder; neither has a timer. A tap reports the page's
// index into the given entries to the delegate. The page control, kPageControlHeight high along
// the bottom (current dot RGB(253,55,96), the others white), takes no taps. Made with create(),
// which wires the scroll view's delegate and the tap.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/ScrollView.h"
#include "platform/ui/View.h"

namespace pf {
class ImageView;
class PageControl;
class Timer;
}  // namespace pf

class EScrollerViewDelegate {
public:
    virtual ~EScrollerViewDelegate() = default;
    // `index` is 0-based, into the entries the carousel was made with.
    virtual void EScrollerViewDidClicked(size_t index) = 0;
};

class EScrollerView : public pf::View, public pf::ScrollViewDelegate {
public:
    static constexpr double kAutoScrollInterval = 4.0;
    static constexpr double kPageControlHeight = 20;
    static constexpr const char* kPlaceholderImage = "default_img_banner";

    // initWithFrameRect:ImageArray:
    static std::shared_ptr<EScrollerView> create(const pf::Rect& frame, const std::vector<std::string>& images);
    ~EScrollerView() override;

    void setDelegate(std::weak_ptr<EScrollerViewDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<EScrollerViewDelegate> delegate() const { return delegate_.lock(); }

    // An entry with an http or https scheme (any case) is an address; anything else a name.
    static bool isAddress(const std::string& entry);

    const std::vector<std::string>& images() const { return images_; }
    // The entry on screen (0 with no entries).
    size_t currentIndex() const { return current_; }
    bool isTimerArmed() const;
    const std::shared_ptr<pf::ScrollView>& scrollView() const { return scrollView_; }
    // The page image views in content order (with the wrap-around copies when there are any).
    const std::vector<std::shared_ptr<pf::ImageView>>& pageViews() const { return pages_; }

    // Moves to the next entry, animated (what the timer does).
    void showNextPage();

    void didMoveToWindow() override;
    void setFrame(const pf::Rect& frame) override;
    void layoutSubviews() override;
    std::string typeName() const override { return "EScrollerView"; }

    // Scroll view delegate.
    void scrollViewWillBeginDragging(pf::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(pf::ScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(pf::ScrollView& scrollView) override;

    explicit EScrollerView(const pf::Rect& frame, std::vector<std::string> images);

private:
    void setUp();
    bool wraps() const { return images_.size() > 1; }
    void layoutPages();
    void pageDidSettle();
    void armTimer();
    void disarmTimer();
    void timerFired(pf::Timer& timer);
    void tapped();

    std::vector<std::string> images_;
    std::weak_ptr<EScrollerViewDelegate> delegate_;
    std::shared_ptr<pf::ScrollView> scrollView_;
    std::shared_ptr<pf::PageControl> pageControl_;
    std::vector<std::shared_ptr<pf::ImageView>> pages_;
    std::shared_ptr<pf::Timer> timer_;
    size_t current_ = 0;
};
