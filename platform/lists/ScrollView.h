#pragma once
// ScrollView: a view that shows a movable window onto a larger content area. The content
// offset is the bounds origin; subviews are placed in content coordinates. A weak delegate
// hears about scrolling, dragging, deceleration and zooming; observers watch the offset, the
// content size, the insets and the dragging state.
//
// Headless dragging: simulateDrag() plays a finger drag on the main run loop in tracking
// mode, calls the delegate in the phone's order and, once the finger is up, settles to a
// valid offset (or to a page when paging is on).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/Observable.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/View.h"

namespace pf {

class ScrollView;

// Every method is optional.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView& scrollView) {}
    virtual void scrollViewWillBeginDragging(ScrollView& scrollView) {}
    // `velocity` in points per millisecond; the delegate may change *targetContentOffset.
    virtual void scrollViewWillEndDragging(ScrollView& scrollView, Point velocity, Point* targetContentOffset) {}
    virtual void scrollViewDidEndDragging(ScrollView& scrollView, bool decelerate) {}
    virtual void scrollViewWillBeginDecelerating(ScrollView& scrollView) {}
    virtual void scrollViewDidEndDecelerating(ScrollView& scrollView) {}
    // After an animated setContentOffset / scrollRectToVisible has arrived.
    virtual void scrollViewDidEndScrollingAnimation(ScrollView& scrollView) {}
    // The view that zooming scales; without one the scroll view does not zoom.
    virtual std::shared_ptr<View> viewForZoomingInScrollView(ScrollView& scrollView) { return nullptr; }
    virtual void scrollViewWillBeginZooming(ScrollView& scrollView, View* view) {}
    virtual void scrollViewDidZoom(ScrollView& scrollView) {}
    virtual void scrollViewDidEndZooming(ScrollView& scrollView, View* view, double scale) {}
    virtual bool scrollViewShouldScrollToTop(ScrollView& scrollView) { return true; }
    virtual void scrollViewDidScrollToTop(ScrollView& scrollView) {}
};

// The observing face of an Observable field: others may watch it, only its owner sets it.
template <class T>
class Watchable {
public:
    using Token = typename Observable<T>::Token;
    using Handler = typename Observable<T>::Handler;
    explicit Watchable(Observable<T>& field) : field_(field) {}
    const T& get() const { return field_.get(); }
    Token observe(std::weak_ptr<void> owner, Handler fn) { return field_.observe(std::move(owner), std::move(fn)); }
    Token observe(Handler fn) { return field_.observe(std::move(fn)); }
    void removeObserver(Token token) { field_.removeObserver(token); }

private:
    Observable<T>& field_;
};

class ScrollView : public View {
public:
    ScrollView() = default;
    explicit ScrollView(const Rect& frame) : View(frame) {}
    ~ScrollView() override;

    // Content.
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    Point contentOffset() const { return bounds().origin; }
    // Moves at once (stops an offset animation in progress).
    void setContentOffset(Point offset);
    // Animated: the offset moves over kAnimationDuration on the run loop (every mode), then the
    // delegate hears scrollViewDidEndScrollingAnimation. No-op when already there.
    void setContentOffset(Point offset, bool animated);
    EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const EdgeInsets& insets);
    EdgeInsets scrollIndicatorInsets;
    // Scrolls the least distance that shows `rect` (content coordinates).
    void scrollRectToVisible(const Rect& rect, bool animated);
    // Whether a subview stays in place on the screen while the content scrolls under it (a plain
    // list's section header or footer, which floats).
    virtual bool keepsInPlace(const View& subview) const {
        (void)subview;
        return false;
    }

    // The range of resting offsets: from (-left inset, -top inset) to the end of the content plus
    // the bottom/right insets (never below the start).
    Point minimumContentOffset() const;
    Point maximumContentOffset() const;
    Point clampedOffset(Point offset) const;

    // Behaviour.
    bool pagingEnabled = false;
    bool bounces = true;
    bool alwaysBounceVertical = false;
    bool alwaysBounceHorizontal = false;
    bool scrollEnabled = true;
    bool showsHorizontalScrollIndicator = true;
    bool showsVerticalScrollIndicator = true;
    bool scrollsToTop = true;
    bool directionalLockEnabled = false;
    bool delaysContentTouches = true;
    bool canCancelContentTouches = true;
    bool bouncesZoom = true;
    double decelerationRate = kDecelerationRateNormal;
    static constexpr double kDecelerationRateNormal = 0.998;  // velocity kept per millisecond
    static constexpr double kDecelerationRateFast = 0.99;

    // State.
    bool isTracking() const { return tracking_; }     // a finger is down on the content
    bool isDragging() const { return dragging_; }     // ... and has moved it
    bool isDecelerating() const { return decelerating_; }
    bool isZooming() const { return zooming_; }

    // The delegate is held weakly.
    void setDelegate(const std::shared_ptr<ScrollViewDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }

    // Zooming scales the delegate's viewForZoomingInScrollView; the content size follows it.
    double minimumZoomScale = 1;
    double maximumZoomScale = 1;
    double zoomScale() const { return zoomScale_; }
    void setZoomScale(double scale, bool animated = false);
    // Zooms so that `rect` (in the zoomed view's coordinates) fills the bounds, as far as allowed.
    void zoomToRect(const Rect& rect, bool animated);

    // Key-value style observation of the offset, the content size, the insets and the dragging
    // state (old and new value), called after the delegate, e.g. by refresh headers and footers.
    // Others watch; only the scroll view sets.
    Watchable<Point> observableContentOffset() { return Watchable<Point>(offsetObs_); }
    Watchable<Size> observableContentSize() { return Watchable<Size>(contentSize_); }
    Watchable<EdgeInsets> observableContentInset() { return Watchable<EdgeInsets>(contentInset_); }
    Watchable<bool> observableDragging() { return Watchable<bool>(draggingObs_); }

    // Simulated input. The finger moves by (dx, dy) in `steps` moves, each after
    // kDragStepSeconds of the run loop in tracking mode: moving the finger up (dy < 0) scrolls
    // toward the end of the content. While the finger is down the offset follows it one to one,
    // past the edges too when the view bounces. With `fling` the finger leaves at its last
    // speed (the content glides on, or the next page is taken); otherwise it stops before
    // lifting. Returns once the view has come to rest.
    void simulateDrag(double dx, double dy, int steps = 10, bool fling = false);
    // A pinch that multiplies the zoom scale by `factor` (clamped to the allowed range).
    void simulatePinch(double factor);
    // A tap on the status bar: scrolls to the top when scrollsToTop and the delegate agree.
    void simulateStatusBarTap();
    // Whether a drag along the axis moves the content: scrolling on, and the content (with its
    // insets) longer than the bounds, or bouncing always asked for on that axis.
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;

    static constexpr double kAnimationDuration = 0.3;
    static constexpr int kAnimationSteps = 10;
    static constexpr double kDragStepSeconds = 0.02;

    void setBounds(const Rect& bounds) override;
    std::string typeName() const override { return "ScrollView"; }

protected:
    // Called whenever the content offset changed, before the delegate and observers.
    virtual void contentOffsetDidChange() {}

private:
    struct AxisTarget {
        double value = 0;
        int edge = 0;  // -1: the start edge, +1: the end edge (re-read each step), 0: fixed value
    };
    Point restingTarget(Point velocity) const;
    Point resolveTarget(const AxisTarget& x, const AxisTarget& y) const;
    void stopOffsetAnimation();
    void animationStep();
    void applyZoom(double scale);

    Observable<Size> contentSize_;
    Observable<EdgeInsets> contentInset_;
    Observable<Point> offsetObs_;
    Observable<bool> draggingObs_;
    std::weak_ptr<ScrollViewDelegate> delegate_;
    bool tracking_ = false;
    bool dragging_ = false;
    bool decelerating_ = false;
    bool zooming_ = false;
    double zoomScale_ = 1;
    // Animated setContentOffset.
    std::shared_ptr<Timer> animation_;
    Point animationTarget_;
    int animationStepsLeft_ = 0;
};

}  // namespace pf
