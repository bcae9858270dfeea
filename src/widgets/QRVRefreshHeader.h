#pragma once
// QRVRefreshHeader: the pull-down header of a list, kHeight points high just above the content
// and behind it (the first subview of the list). Texts: "下拉刷新" at rest and while pulling,
// "释放刷新" past the threshold (kHeight beyond the list's resting top), "加载中..." while
// refreshing. Letting go past the threshold starts a refresh: the top inset grows by kHeight in
// a kInsetAnimation animation, so the header stays in view, and the action follows
// (kActionDelay). endRefreshing returns to idle kEndDelay seconds later, once however often it
// is asked; the inset then shrinks back. Attach it with QRVRefresh::addQRVRefreshHeaderWithTarget.
#include <memory>

#include "widgets/QRVRefreshControl.h"

namespace pf {
class ImageView;
}

class QRVRefreshHeader : public QRVRefreshControl {
public:
    static constexpr double kHeight = 55;
    static constexpr double kEndDelay = 0.55;
    static constexpr double kInsetAnimation = 0.35;
    static constexpr const char* kLogoImage = "pullRefreshTip";
    static constexpr const char* kPullText = "下拉刷新";
    static constexpr const char* kReleaseText = "释放刷新";
    static constexpr const char* kLoadingText = "加载中...";

    // A header placed on the list (behind its content). Used by QRVRefresh.
    static std::shared_ptr<QRVRefreshHeader> create(const std::shared_ptr<pf::ScrollView>& scrollView);

    // While refreshing with an end pending, starts a new refresh (the pending end is dropped).
    void begainRefreshing() override;
    // A refreshing header returns to idle kEndDelay seconds later; one marked to refresh (state 2)
    // returns at once; otherwise nothing.
    void endRefreshing() override;

    void layoutSubviews() override;
    std::string typeName() const override { return "QRVRefreshHeader"; }

protected:
    void scrollViewContentOffsetDidChange(pf::ScrollView& scrollView) override;
    void scrollViewDraggingDidEnd(pf::ScrollView& scrollView) override;
    std::string textForState(State state) const override;
    void startRefreshing(bool fromCode) override;

private:
    explicit QRVRefreshHeader(const pf::Rect& frame);
    void finishEnding(unsigned endGeneration);

    std::shared_ptr<pf::ImageView> logo_;
    bool insetAdded_ = false;  // the list's top inset holds the header's height
    bool endPending_ = false;
    unsigned endGeneration_ = 0;
};
