#pragma once
// QKSVInfiniteScrollingView: the load-more footer of a list, kHeight points high under the
// content: a kStripHeight strip of RGB(239,239,239) across its top, a separator line of
// RGB(217,217,217) under it (off by default), a spinner and a centred text label (`rightLabel`,
// made on first use; system 14 + the screen font step, tip colour RGB(139,139,139), tip message
// "加载中..." by default).
//
// The footer is a subview of its list (no side table) and goes away with it; while shown it
// follows the list's observable offset, content size and dragging state. The list owns the
// footer, so a handler holds its target weakly.
//
// States: 0 Stopped, 1 Triggered (the member drags past the end of the content: the offset
// passes the content height plus the bottom inset found at attaching minus the list's height,
// never above the resting top), 2 Loading (the member let go while triggered). Entering
// Loading from Triggered runs the handler when the footer is enabled and shown; scrolling back
// above the end while triggered returns to 0. Loading lasts until qkstopAnimating.
//
// No more data is an explicit state beside these: qkstopAnimatingWithMoreData(false) stops the
// footer and shows the end text; while it holds, drags past the end change nothing and never
// run the handler, until qkstopAnimatingWithMoreData(true). The label's text is the caller's
// to write and is never read back.
//
// The functions of the InfiniteScrolling namespace attach, find, show and hide the footer.
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Observable.h"
#include "platform/ui/View.h"

namespace pf {
class ActivityIndicatorView;
class Label;
class ScrollView;
}  // namespace pf

class QKSVInfiniteScrollingView : public pf::View {
public:
    enum State { Stopped = 0, Triggered = 1, Loading = 2 };
    using Handler = std::function<void()>;

    static constexpr double kHeight = 60;
    static constexpr double kStripHeight = 10;
    static constexpr const char* kEndText = "已显示全部内容";
    static constexpr const char* kDefaultTipMessage = "加载中...";

    explicit QKSVInfiniteScrollingView(const pf::Rect& frame);
    ~QKSVInfiniteScrollingView() override;

    // Moves to a state (see above). Setting the state the footer already has only applies the
    // label rule of setFirtstSOrN.
    void setState(State state);
    // Back to Stopped: the spinner stops; with the label hidden the background turns clear.
    void qkstopAnimating();
    // Stops and, without more data, enters the no-more-data state (label shown with the end
    // text); with more data leaves it (the label shows the tip message again).
    void qkstopAnimatingWithMoreData(bool moreData);

    // Settings.
    void setTipMessage(const std::string& text) { tipMessage_ = text; }
    void setTipcolor(const pf::Color& color);
    void setGrayColor(const pf::Color& color);
    void setShowSepLine(bool show);
    // The end-of-list text ("已显示全部内容" by default).
    void setEndTipString(const std::string& text) { endTipString_ = text; }
    const std::string& endTipString() const { return endTipString_; }
    // Whether the label shows when the footer is set to the state it already has.
    void setFirtstSOrN(bool show) { firstSOrN_ = show; }
    // A disabled footer ignores scrolling and never runs its handler.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    // Parts.
    const std::shared_ptr<pf::Label>& rightLabel();

    // The footer is on screen and follows its list.
    bool isShown() const { return shown_; }

    // Used by the InfiniteScrolling functions: wires the footer to its list (noting the list's
    // bottom inset), replaces the handler, shows or hides the footer.
    void attach(const std::shared_ptr<pf::ScrollView>& scrollView);
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    void setShown(bool shown);

    void layoutSubviews() override;
    std::string typeName() const override { return "QKSVInfiniteScrollingView"; }

private:
    void contentOffsetChanged();
    void draggingEnded();
    void placeUnderContent();
    double triggerOffset() const;

    std::weak_ptr<pf::ScrollView> scrollView_;
    Handler handler_;
    State state_ = Stopped;
    bool noMoreData_ = false;
    bool enabled_ = true;
    bool firstSOrN_ = false;
    bool shown_ = false;
    double originalBottomInset_ = 0;
    std::string tipMessage_ = kDefaultTipMessage;
    std::string endTipString_ = kEndText;
    std::shared_ptr<pf::View> strip_;
    std::shared_ptr<pf::View> sepLine_;
    std::shared_ptr<pf::ActivityIndicatorView> spinner_;
    std::shared_ptr<pf::Label> rightLabel_;
    pf::Color tipColor_;
    pf::Observable<pf::Point>::Token offsetToken_ = 0;
    pf::Observable<pf::Size>::Token sizeToken_ = 0;
    pf::Observable<bool>::Token draggingToken_ = 0;
};

namespace InfiniteScrolling {

// Attaches the footer to the list and shows it, the first time; an attached footer keeps its
// state and gets the new handler. Returns the footer.
std::shared_ptr<QKSVInfiniteScrollingView> qkaddInfiniteScrollingWithActionHandler(
    const std::shared_ptr<pf::ScrollView>& scrollView, QKSVInfiniteScrollingView::Handler handler);
// The attached footer, or nullptr.
std::shared_ptr<QKSVInfiniteScrollingView> qkinfiniteScrollingView(const pf::ScrollView& scrollView);
// Showing follows the list's offset and content size and adds kHeight to the bottom inset;
// hiding stops following and puts back the bottom inset found when the footer was attached.
// The current value again does nothing; nothing without a footer.
void setQkshowsInfiniteScrolling(pf::ScrollView& scrollView, bool show);
bool qkshowsInfiniteScrolling(const pf::ScrollView& scrollView);

}  // namespace InfiniteScrolling
