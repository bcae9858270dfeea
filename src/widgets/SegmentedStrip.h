#pragma once
// SegmentedStrip: the common body of the tab strips (CSSegmentedView, ZQSegmentedView): on white,
// equal label tabs across the frame (system 16 + the screen font step, selectedColor() for the
// highlighted tab, normalColor() for the others), a 1-point lineColor() line along the bottom
// and a 2-point indicator, one tab wide, under the highlighted tab. Each tab takes taps; the
// strip decides what a tap means. The strips are made with create(), which wires the taps.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace pf {
class Label;
}

class SegmentedStrip : public pf::View {
public:
    static constexpr double kIndicatorHeight = 2;
    static constexpr double kLineHeight = 1;
    static constexpr double kIndicatorAnimation = 0.2;
    static pf::Color selectedColor() { return pf::Color::rgb255(253, 55, 96); }
    static pf::Color normalColor() { return pf::Color::rgb255(102, 102, 102); }
    static pf::Color lineColor() { return pf::Color::rgb255(217, 217, 217); }

    long tipLabelCount() const { return long(labels_.size()); }
    // The tab shown as selected (coloured, with the indicator under it).
    long highlightedIndex() const { return highlighted_; }
    // The indicator's frame under tab `index`.
    pf::Rect indicatorFrame(long index) const;

    void layoutSubviews() override;

protected:
    // `titles` beyond the count are ignored; missing ones are empty. `index` is the tab to
    // highlight first (0 when out of range).
    SegmentedStrip(const pf::Rect& frame, long count, const std::vector<std::string>& titles, long index);
    // Makes the tabs tappable (needs the strip to be owned by a shared_ptr).
    void setUpTaps();
    virtual void tabTapped(long index) = 0;
    // Colours tab `index` and moves the indicator under it (0.2 s when animated). False when
    // `index` names no tab.
    bool highlight(long index, bool animated);
    bool validIndex(long index) const { return index >= 0 && index < tipLabelCount(); }

private:
    void placeTabs();

    std::vector<std::shared_ptr<pf::Label>> labels_;
    std::shared_ptr<pf::View> indicator_;
    std::shared_ptr<pf::View> line_;
    long highlighted_ = 0;
};
