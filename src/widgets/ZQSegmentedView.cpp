#include "widgets/ZQSegmentedView.h"

std::shared_ptr<ZQSegmentedView> ZQSegmentedView::create(const pf::Rect& frame, long tipLabelCount,
                                                         const std::vector<std::string>& titles, long currentIndex) {
    auto view = std::make_shared<ZQSegmentedView>(frame, tipLabelCount, titles, currentIndex);
    view->setUpTaps();
    return view;
}

void ZQSegmentedView::tabTapped(long index) {
    auto keep = shared_from_this();
    if (!validIndex(index)) return;
    currentTipLabel = index;
    highlight(index, true);
    if (auto d = delegate()) d->segmentView(*this, index);
}
