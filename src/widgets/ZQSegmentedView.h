#pragma once
// ZQSegmentedView: a strip of equal-width label tabs (system font 16 + the screen font step,
// selected RGB(253,55,96), others RGB(102,102,102)) over a 1-point RGB(217,217,217) line, with
// a 2-point indicator under the highlighted tab.
//
// A tap on a tab (the selected one too) sets currentTipLabel, highlights the tab, moves the
// indicator (0.2 s) and then calls the delegate. tipLabelChange only highlights and moves the
// indicator: it neither changes currentTipLabel nor calls the delegate, so a screen that
// follows its pager with it keeps reading the last tapped tab there.
#include <memory>
#include <string>
#include <vector>

#include "widgets/SegmentedStrip.h"

class ZQSegmentedView;

class ZQSegmentedViewDelegate {
public:
    virtual ~ZQSegmentedViewDelegate() = default;
    // segmentView:clickedButtonAtIndex: (required).
    virtual void segmentView(ZQSegmentedView& segmentedView, long index) = 0;
};

class ZQSegmentedView : public SegmentedStrip {
public:
    // initWithFrame:tipLabelCount:titles:currentIndex: — the given index is selected when it
    // names a tab, else tab 0.
    static std::shared_ptr<ZQSegmentedView> create(const pf::Rect& frame, long tipLabelCount,
                                                   const std::vector<std::string>& titles, long currentIndex);

    // The last selected tab (by a tap, or the initial one).
    long currentTipLabel = 0;
    void setDelegate(std::weak_ptr<ZQSegmentedViewDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<ZQSegmentedViewDelegate> delegate() const { return delegate_.lock(); }

    // Highlights tab `index` with the 0.2 s indicator move; out-of-range indexes are ignored.
    void tipLabelChange(long index) { highlight(index, true); }

    std::string typeName() const override { return "ZQSegmentedView"; }

    ZQSegmentedView(const pf::Rect& frame, long count, const std::vector<std::string>& titles, long index)
        : SegmentedStrip(frame, count, titles, index) {
        currentTipLabel = highlightedIndex();
    }

protected:
    void tabTapped(long index) override;

private:
    std::weak_ptr<ZQSegmentedViewDelegate> delegate_;
};
