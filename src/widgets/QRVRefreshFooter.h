#pragma once
// QRVRefreshFooter: the pull-up footer of a list, kHeight points high right under the content,
// inside the list's bottom inset (attaching adds kHeight to it). A kRingSide ring, 1.5 points
// wide in RGB(240,60,70), around the picture "loading_centerMonkey" turns once a second while
// loading; texts "更多..." at rest, "加载中..." while loading, "已显示全部内容" when there is no
// more data.
//
// Pulling past the end of the list (beyond the largest resting offset) and letting go, or a
// tap, starts a refresh; the action follows kActionDelay seconds later. In the no-more-data
// state (4) pulls, taps and begainRefreshing do nothing until endRefreshingWithMoreData(true).
// No more data is a state, not a text: the label is never read back.
// Attach it with QRVRefresh::addQRVRefreshFooterWithTarget.
#include <memory>

#include "widgets/QRVRefreshControl.h"

namespace pf {
class ImageView;
}

class QRVRefreshFooter : public QRVRefreshControl {
public:
    static constexpr double kHeight = 45;
    static constexpr double kRingSide = 30;
    static constexpr const char* kRingImage = "loading_centerMonkey";
    static constexpr const char* kIdleText = "更多...";
    static constexpr const char* kLoadingText = "加载中...";
    static constexpr const char* kNoMoreDataText = "已显示全部内容";
    // Key of the ring's turning animation.
    static constexpr const char* kSpinKey = "qrvFooterSpin";

    // A footer placed under the list's content. Used by QRVRefresh.
    static std::shared_ptr<QRVRefreshFooter> create(const std::shared_ptr<pf::ScrollView>& scrollView);

    // Ignored in the no-more-data state.
    void begainRefreshing() override;
    // Back to idle at once from a refresh (or a mark to refresh); the no-more-data state stays.
    void endRefreshing() override;
    // Ends the refresh: with more data back to idle (also out of the no-more-data state),
    // without it into the no-more-data state.
    void endRefreshingWithMoreData(bool moreData);
    // Hiding takes kHeight off the list's bottom inset, showing gives it back and puts the footer
    // under the content again.
    void setHidden(bool hidden) override;

    bool isSpinning() const;

    void layoutSubviews() override;
    std::string typeName() const override { return "QRVRefreshFooter"; }

protected:
    void scrollViewContentOffsetDidChange(pf::ScrollView& scrollView) override;
    void scrollViewContentSizeDidChange(pf::ScrollView& scrollView) override;
    void scrollViewDraggingDidEnd(pf::ScrollView& scrollView) override;
    std::string textForState(State state) const override;
    void stateDidChange(State previous) override;

private:
    explicit QRVRefreshFooter(const pf::Rect& frame);
    void tapped();
    void placeUnderContent(pf::ScrollView& scrollView);

    std::shared_ptr<pf::View> ring_;
    std::shared_ptr<pf::ImageView> picture_;
};
