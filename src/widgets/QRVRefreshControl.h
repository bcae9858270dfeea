#pragma once
// QRVRefreshControl: what the pull-down header and the pull-up footer of a list share. The
// control is a subview of its scroll view and follows the list through the scroll view's
// observable offset, content size and dragging state.
//
// States (numbers as callers read them):
//   0 Idle        at rest;
//   1 Pulling     the member drags past the threshold: letting go starts a refresh;
//   2 WillRefresh asked to refresh while not in a window: refreshes once it is in one;
//   3 Refreshing  the action has been (or is about to be) called; ends with endRefreshing;
//   4 NoMoreData  footer only: the list has shown everything; pulls and taps are ignored until
//                 the footer is told there is more (endRefreshingWithMoreData(true)).
// Entering Refreshing calls the action kActionDelay seconds later (after the opening
// animation), once per refresh, unless the refresh ended in the meantime.
// Both show their text in system 14 + the screen font step, RGB(139,139,139).
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Observable.h"
#include "platform/ui/Control.h"

namespace pf {
class Label;
class ScrollView;
}  // namespace pf

class QRVRefreshControl : public pf::Control {
public:
    enum State { Idle = 0, Pulling = 1, WillRefresh = 2, Refreshing = 3, NoMoreData = 4 };
    // The action gets the control that refreshes. Callers hold their target weakly.
    using Action = std::function<void(QRVRefreshControl&)>;

    // Seconds from entering Refreshing to the action.
    static constexpr double kActionDelay = 0.35;

    ~QRVRefreshControl() override;

    int state() const { return state_; }
    bool isRefreshing() const { return state_ == Refreshing || state_ == WillRefresh; }

    // Starts refreshing as if the member had pulled: in a window at once (state 3), otherwise
    // marked (state 2) until the control is in a window.
    virtual void begainRefreshing();
    // Ends a refresh (see the header and the footer for when).
    virtual void endRefreshing() = 0;
    // Hides or shows the control; a hidden control ignores pulls and taps. Use this rather than
    // the plain `hidden` field, so the list's insets follow.
    virtual void setHidden(bool hidden);

    // Replaces the action.
    void setAction(Action action) { action_ = std::move(action); }

    // The text shown now, and its label.
    std::string stateText() const;
    const std::shared_ptr<pf::Label>& stateLabel() const { return label_; }
    // The list the control belongs to (nullptr once it is gone).
    std::shared_ptr<pf::ScrollView> scrollView() const { return scrollView_.lock(); }

    void didMoveToWindow() override;

protected:
    QRVRefreshControl(const pf::Rect& frame);
    // Wires the control to its list: observers of offset, content size and dragging.
    void attachTo(const std::shared_ptr<pf::ScrollView>& scrollView);

    // Called while the control is visible and attached.
    virtual void scrollViewContentOffsetDidChange(pf::ScrollView& scrollView) {}
    virtual void scrollViewContentSizeDidChange(pf::ScrollView& scrollView) {}
    virtual void scrollViewDraggingDidEnd(pf::ScrollView& scrollView) {}
    // The text of each state.
    virtual std::string textForState(State state) const = 0;
    // The refresh starts now (in a window): insets, look. The base sets the state and arms the
    // action (an action armed before is dropped); overrides call it.
    virtual void startRefreshing(bool fromCode);
    // Moves to a state and shows its text; subclasses refresh their look in stateDidChange.
    void setState(State state);
    virtual void stateDidChange(State previous) {}
    using pf::Control::stateDidChange;  // the control's own, without the state it left
    // Drops an armed action that has not run yet (its refresh has ended).
    void cancelPendingAction() { ++generation_; }

    std::shared_ptr<pf::Label> label_;

private:
    void fireAction(unsigned generation);

    std::weak_ptr<pf::ScrollView> scrollView_;
    Action action_;
    State state_ = Idle;
    unsigned generation_ = 0;
    pf::Observable<pf::Point>::Token offsetToken_ = 0;
    pf::Observable<pf::Size>::Token sizeToken_ = 0;
    pf::Observable<bool>::Token draggingToken_ = 0;
};
