#pragma once
// CSSegmentedView: a tab strip whose marker follows the tapped tab. A tap moves the marker
// and tells the delegate; tipLabelChange moves the marker without telling anyone (for a pager
// that scrolled by itself).
#include <memory>
#include <string>
#include <vector>

#include "widgets/SegmentedStrip.h"

class CSSegmentedView;

class CSSegmentedViewDelegate {
public:
    virtual ~CSSegmentedViewDelegate() = default;
    // segmentView:clickedButtonAtIndex: with the tapped tab's 0-based index.
    virtual void segmentView(CSSegmentedView& segmentedView, long index) = 0;
};

class CSSegmentedView : public SegmentedStrip {
public:
    // initWithFrame:tipLabelCount:titles: (the first tab is marked).
    static std::shared_ptr<CSSegmentedView> create(const pf::Rect& frame, long tipLabelCount,
                                                   const std::vector<std::string>& titles);

    void setDelegate(std::weak_ptr<CSSegmentedViewDelegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<CSSegmentedViewDelegate> delegate() const { return delegate_.lock(); }

    // Moves the marker to tab `index` (animated); out-of-range indexes are ignored.
    void tipLabelChange(long index) { highlight(index, true); }

    std::string typeName() const override { return "CSSegmentedView"; }

    CSSegmentedView(const pf::Rect& frame, long count, const std::vector<std::string>& titles)
        : SegmentedStrip(frame, count, titles, 0) {}

protected:
    void tabTapped(long index) override;

private:
    std::weak_ptr<CSSegmentedViewDelegate> delegate_;
};
