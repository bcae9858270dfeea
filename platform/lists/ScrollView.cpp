#include "platform/lists/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/RunLoop.h"

namespace pf {
namespace {

// Finger speeds (points per millisecond) below this count as "stopped" for paging.
constexpr double kPagingFlickVelocity = 0.2;

struct Axis {
    double value;
    int edge;
};

// Where an axis comes to rest: inside [lo, hi], remembering which edge it was pulled past.
Axis restOnAxis(double desired, double lo, double hi) {
    if (desired < lo) return {lo, -1};
    if (desired > hi) return {hi, +1};
    return {desired, 0};
}

double pageOnAxis(double offset, double page, double content, double velocity, double lo, double hi) {
    if (page <= 0) return std::clamp(offset, lo, hi);
    double pos = offset / page;
    double index;
    if (velocity > kPagingFlickVelocity) {
        index = std::floor(pos + 1e-9) + 1;
    } else if (velocity < -kPagingFlickVelocity) {
        index = std::ceil(pos - 1e-9) - 1;
    } else {
        index = std::round(pos);
    }
    double last = std::max(0.0, std::ceil(content / page - 1e-9) - 1);
    index = std::clamp(index, 0.0, last);
    return std::clamp(index * page, lo, hi);
}

}  // namespace

ScrollView::~ScrollView() {
    if (animation_) animation_->invalidate();
}

void ScrollView::setContentSize(Size size) {
    if (size == contentSize_.get()) return;
    contentSize_.set(size);
}

void ScrollView::setBounds(const Rect& b) {
    Point old = bounds().origin;
    View::setBounds(b);
    if (old == b.origin) return;
    setNeedsLayout();
    contentOffsetDidChange();
    if (auto d = delegate()) d->scrollViewDidScroll(*this);
    offsetObs_.set(b.origin);
}

void ScrollView::setContentOffset(Point offset) {
    stopOffsetAnimation();
    setBounds(Rect(offset, bounds().size));
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (!animated) {
        setContentOffset(offset);
        return;
    }
    stopOffsetAnimation();
    if (offset == contentOffset()) return;
    animationTarget_ = offset;
    animationStepsLeft_ = kAnimationSteps;
    std::weak_ptr<View> weak = weak_from_this();
    animation_ = Timer::scheduled(
        kAnimationDuration / kAnimationSteps, true,
        [weak](Timer& t) {
            auto self = weak.lock();
            if (!self) {
                t.invalidate();
                return;
            }
            static_cast<ScrollView*>(self.get())->animationStep();
        },
        RunLoopMode::Common);
}

void ScrollView::animationStep() {
    auto running = animation_;
    if (!running || animationStepsLeft_ <= 0) return;
    Point cur = contentOffset();
    int n = animationStepsLeft_--;
    Point next{cur.x + (animationTarget_.x - cur.x) / n, cur.y + (animationTarget_.y - cur.y) / n};
    if (animationStepsLeft_ == 0) next = animationTarget_;
    setBounds(Rect(next, bounds().size));
    if (animation_ != running) return;  // the delegate moved the offset itself
    if (animationStepsLeft_ == 0) {
        stopOffsetAnimation();
        if (auto d = delegate()) d->scrollViewDidEndScrollingAnimation(*this);
    }
}

void ScrollView::stopOffsetAnimation() {
    if (animation_) animation_->invalidate();
    animation_.reset();
    animationStepsLeft_ = 0;
}

void ScrollView::setContentInset(const EdgeInsets& insets) {
    if (insets == contentInset_.get()) return;
    contentInset_.set(insets);
}

Point ScrollView::minimumContentOffset() const { return {0.0 - contentInset().left, 0.0 - contentInset().top}; }

Point ScrollView::maximumContentOffset() const {
    Point lo = minimumContentOffset();
    Size b = bounds().size, size = contentSize();
    EdgeInsets inset = contentInset();
    return {std::max(lo.x, size.width + inset.right - b.width),
            std::max(lo.y, size.height + inset.bottom - b.height)};
}

Point ScrollView::clampedOffset(Point p) const {
    Point lo = minimumContentOffset(), hi = maximumContentOffset();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

void ScrollView::scrollRectToVisible(const Rect& r, bool animated) {
    Point off = contentOffset();
    Size b = bounds().size;
    Rect visible = contentInset().inset(Rect(off, b));
    Point target = off;
    if (r.width() >= visible.width() || r.minX() < visible.minX()) {
        target.x += r.minX() - visible.minX();
    } else if (r.maxX() > visible.maxX()) {
        target.x += r.maxX() - visible.maxX();
    }
    if (r.height() >= visible.height() || r.minY() < visible.minY()) {
        target.y += r.minY() - visible.minY();
    } else if (r.maxY() > visible.maxY()) {
        target.y += r.maxY() - visible.maxY();
    }
    setContentOffset(clampedOffset(target), animated);
}

bool ScrollView::canScrollHorizontally() const {
    if (!scrollEnabled) return false;
    Size size = contentSize();
    EdgeInsets inset = contentInset();
    double extent = size.width + inset.left + inset.right;
    return extent > bounds().width() || (bounces && alwaysBounceHorizontal);
}

bool ScrollView::canScrollVertically() const {
    if (!scrollEnabled) return false;
    Size size = contentSize();
    EdgeInsets inset = contentInset();
    double extent = size.height + inset.top + inset.bottom;
    return extent > bounds().height() || (bounces && alwaysBounceVertical);
}

Point ScrollView::resolveTarget(const AxisTarget& x, const AxisTarget& y) const {
    Point lo = minimumContentOffset(), hi = maximumContentOffset();
    auto pick = [](const AxisTarget& a, double l, double h) { return a.edge < 0 ? l : a.edge > 0 ? h : a.value; };
    return {pick(x, lo.x, hi.x), pick(y, lo.y, hi.y)};
}

void ScrollView::simulateDrag(double dx, double dy, int steps, bool fling) {
    if (steps <= 0) steps = 1;
    if (!canScrollHorizontally()) dx = 0;
    if (!canScrollVertically()) dy = 0;
    if (dx == 0 && dy == 0) return;  // the touch never becomes a drag
    auto keep = shared_from_this();
    auto& loop = RunLoop::main();
    stopOffsetAnimation();
    loop.beginTracking();
    tracking_ = true;
    dragging_ = true;
    if (auto d = delegate()) d->scrollViewWillBeginDragging(*this);
    draggingObs_.set(true);

    Point start = contentOffset();
    Point previous = start;
    for (int i = 1; i <= steps; ++i) {
        loop.pump(kDragStepSeconds);
        Point want{start.x - dx * i / steps, start.y - dy * i / steps};
        if (!bounces) {
            Point c = clampedOffset(want);
            if (dx != 0) want.x = c.x;
            if (dy != 0) want.y = c.y;
        }
        previous = contentOffset();
        setBounds(Rect(want, bounds().size));
    }

    Point here = contentOffset();
    Point velocity;
    if (fling) velocity = {(here.x - previous.x) / (kDragStepSeconds * 1000), (here.y - previous.y) / (kDragStepSeconds * 1000)};
    Point lo = minimumContentOffset(), hi = maximumContentOffset();
    AxisTarget tx, ty;
    if (pagingEnabled) {
        Size b = bounds().size;
        Size size = contentSize();
        tx = {pageOnAxis(here.x, b.width, size.width, velocity.x, lo.x, hi.x), 0};
        ty = {pageOnAxis(here.y, b.height, size.height, velocity.y, lo.y, hi.y), 0};
        if (dx == 0) tx = {here.x, 0};
        if (dy == 0) ty = {here.y, 0};
    } else {
        double glide = decelerationRate / (1 - decelerationRate);  // ms of travel at the lift-off speed
        Axis ax = restOnAxis(here.x + velocity.x * glide, lo.x, hi.x);
        Axis ay = restOnAxis(here.y + velocity.y * glide, lo.y, hi.y);
        tx = {ax.value, ax.edge};
        ty = {ay.value, ay.edge};
    }
    Point target = resolveTarget(tx, ty);
    if (auto d = delegate()) {
        Point proposed = target;
        d->scrollViewWillEndDragging(*this, velocity, &target);
        if (!(target == proposed)) {
            Axis ax = restOnAxis(target.x, lo.x, hi.x), ay = restOnAxis(target.y, lo.y, hi.y);
            tx = {ax.value, ax.edge};
            ty = {ay.value, ay.edge};
            target = resolveTarget(tx, ty);
        }
    }
    tracking_ = false;
    dragging_ = false;
    bool decelerate = !(target == contentOffset());
    if (auto d = delegate()) d->scrollViewDidEndDragging(*this, decelerate);
    draggingObs_.set(false);

    if (decelerate) {
        decelerating_ = true;
        if (auto d = delegate()) d->scrollViewWillBeginDecelerating(*this);
        for (int left = kAnimationSteps; left > 0; --left) {
            loop.pump(kAnimationDuration / kAnimationSteps);
            // The edges are read again each step: an observer may change the insets while the
            // content springs back (a refresh header keeping itself in view).
            Point t = resolveTarget(tx, ty);
            Point cur = contentOffset();
            Point next = left == 1 ? t : Point{cur.x + (t.x - cur.x) / left, cur.y + (t.y - cur.y) / left};
            setBounds(Rect(next, bounds().size));
        }
        decelerating_ = false;
        if (auto d = delegate()) d->scrollViewDidEndDecelerating(*this);
    }
    loop.endTracking();
}

void ScrollView::applyZoom(double scale) {
    auto d = delegate();
    auto view = d ? d->viewForZoomingInScrollView(*this) : nullptr;
    if (!view) return;
    double old = zoomScale_;
    Size b = bounds().size;
    Point centre{contentOffset().x + b.width / 2, contentOffset().y + b.height / 2};
    zoomScale_ = scale;
    Size vb = view->bounds().size;
    view->setTransform(AffineTransform::scale(scale, scale));
    view->setCenter({vb.width * scale / 2, vb.height * scale / 2});
    setContentSize({vb.width * scale, vb.height * scale});
    double ratio = old > 0 ? scale / old : 1;
    setBounds(Rect(clampedOffset({centre.x * ratio - b.width / 2, centre.y * ratio - b.height / 2}), b));
    d->scrollViewDidZoom(*this);
}

void ScrollView::setZoomScale(double scale, bool animated) {
    scale = std::clamp(scale, minimumZoomScale, std::max(minimumZoomScale, maximumZoomScale));
    if (scale == zoomScale_) return;
    applyZoom(scale);
}

void ScrollView::zoomToRect(const Rect& rect, bool animated) {
    if (rect.isEmpty()) return;
    Size b = bounds().size;
    double scale = std::min(b.width / rect.width(), b.height / rect.height());
    setZoomScale(scale, animated);
    double s = zoomScale_;
    setContentOffset(clampedOffset({rect.midX() * s - b.width / 2, rect.midY() * s - b.height / 2}));
}

void ScrollView::simulatePinch(double factor) {
    auto d = delegate();
    auto view = d ? d->viewForZoomingInScrollView(*this) : nullptr;
    if (!view || !scrollEnabled) return;
    auto keep = shared_from_this();
    zooming_ = true;
    d->scrollViewWillBeginZooming(*this, view.get());
    setZoomScale(zoomScale_ * factor);
    zooming_ = false;
    d->scrollViewDidEndZooming(*this, view.get(), zoomScale_);
}

void ScrollView::simulateStatusBarTap() {
    if (!scrollsToTop) return;
    auto keep = shared_from_this();
    if (auto d = delegate(); d && !d->scrollViewShouldScrollToTop(*this)) return;
    Point top{contentOffset().x, minimumContentOffset().y};
    if (top == contentOffset()) return;
    setContentOffset(top);
    if (auto d = delegate()) d->scrollViewDidScrollToTop(*this);
}

}  // namespace pf
