#pragma once
// RivoRadialProgressActivityIndicator: the radial pull-to-refresh indicator of a list, kHeight
// points high just above the content: a ring (size, colour and width settable) around the
// picture "loading_monkey" that turns once a second while loading, and a text. It is a subview of its list (no side table), follows the list's
// observable offset and dragging state and goes away with it; the list owns it, so a handler
// holds its target weakly.
//
// States: 0 at rest (never loaded, or a pull let go early), 1 pulling, 2 past the threshold
// (kHeight beyond the list's resting top; "释放刷新"), 4 loading ("加载中.."), 5 stopped after a
// load (state 3 is not used). Letting go past the threshold, or triggerPullToRefresh, enters 4:
// the top inset grows by kHeight so the indicator stays in view, and the handler runs at once.
// stopRefreshAnimation enters 5 and gives the inset back over kInsetAnimation (0.3 s).
//
// The functions of the PullToRefresh namespace attach and drive the indicator.
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Observable.h"
#include "platform/ui/View.h"

namespace pf {
class ImageView;
class Label;
class ScrollView;
}  // namespace pf

class RivoRadialProgressActivityIndicator : public pf::View {
public:
    enum State { Idle = 0, Pulling = 1, Triggered = 2, Loading = 4, Stopped = 5 };
    using Handler = std::function<void()>;

    static constexpr double kHeight = 60;
    static constexpr double kInsetAnimation = 0.3;
    static constexpr const char* kPictureImage = "loading_monkey";
    static constexpr const char* kPullText = "下拉刷新";
    static constexpr const char* kReleaseText = "释放刷新";
    static constexpr const char* kLoadingText = "加载中..";
    static constexpr const char* kSpinKey = "rivoSpin";

    explicit RivoRadialProgressActivityIndicator(const pf::Rect& frame);
    ~RivoRadialProgressActivityIndicator() override;

    int state() const { return state_; }
    bool isAnimating() const;

    // The ring: size (30 × 30 by default), colour (RGB(240,60,70)) and line width (2 points).
    void setSize(pf::Size size);
    pf::Size size() const { return ringSize_; }
    void setBorderColor(const pf::Color& color);
    void setBorderWidth(double width);

    // Used by the PullToRefresh functions.
    void attach(const std::shared_ptr<pf::ScrollView>& scrollView);
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    void triggerRefresh();
    void stopAnimation();

    void layoutSubviews() override;
    std::string typeName() const override { return "RivoRadialProgressActivityIndicator"; }

private:
    void setState(State state);
    void contentOffsetChanged();
    void draggingEnded();
    void startLoading(bool fromCode);

    std::weak_ptr<pf::ScrollView> scrollView_;
    Handler handler_;
    State state_ = Idle;
    bool insetAdded_ = false;
    pf::Size ringSize_{30, 30};
    std::shared_ptr<pf::View> ring_;
    std::shared_ptr<pf::ImageView> picture_;
    std::shared_ptr<pf::Label> label_;
    pf::Observable<pf::Point>::Token offsetToken_ = 0;
    pf::Observable<bool>::Token draggingToken_ = 0;
};

namespace PullToRefresh {

// Attaches the indicator above the list's content and shows it, the first time; an attached
// indicator keeps its state and gets the new handler. Returns the indicator.
std::shared_ptr<RivoRadialProgressActivityIndicator> addPullToRefreshActionHandler(
    const std::shared_ptr<pf::ScrollView>& scrollView, RivoRadialProgressActivityIndicator::Handler handler);
// The attached indicator, or nullptr.
std::shared_ptr<RivoRadialProgressActivityIndicator> pullToRefreshView(const pf::ScrollView& scrollView);
// Loads as if the member had pulled (nothing while loading or without an indicator).
void triggerPullToRefresh(pf::ScrollView& scrollView);
// Stops a load (state 5, top inset given back); nothing when none runs or none is attached.
void stopRefreshAnimation(pf::ScrollView& scrollView);

}  // namespace PullToRefresh
