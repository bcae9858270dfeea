#include "widgets/CSSegmentedView.h"

std::shared_ptr<CSSegmentedView> CSSegmentedView::create(const pf::Rect& frame, long tipLabelCount,
                                                         const std::vector<std::string>& titles) {
    auto view = std::make_shared<CSSegmentedView>(frame, tipLabelCount, titles);
    view->setUpTaps();
    return view;
}

void CSSegmentedView::tabTapped(long index) {
    auto keep = shared_from_this();
    if (!highlight(index, true)) return;
    if (auto d = delegate()) d->segmentView(*this, index);
}
