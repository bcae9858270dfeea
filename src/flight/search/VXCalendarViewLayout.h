#pragma once
// VXCalendarViewLayout: the month view's vertical flow layout: no insets, no spacing, 44-point
// month headers, no footers; a scroll ends where it was let go (no snapping to months).
#include "platform/lists/CollectionViewFlowLayout.h"

class VXCalendarViewLayout : public pf::CollectionViewFlowLayout {
public:
    VXCalendarViewLayout() {
        scrollDirection = pf::CollectionViewScrollDirection::Vertical;
        sectionInset = {};
        minimumInteritemSpacing = 0;
        minimumLineSpacing = 0;
        headerReferenceSize = {0, 44};
        footerReferenceSize = {0, 0};
    }
};
