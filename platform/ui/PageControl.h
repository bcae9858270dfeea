#pragma once
// PageControl: a row of dots, one per page, the current one highlighted. A tap on the right
// half moves to the next page and on the left half to the previous one (ValueChanged).
#include "platform/ui/Control.h"

namespace pf {

class PageControl : public Control {
public:
    PageControl() = default;
    explicit PageControl(const Rect& frame) : Control(frame) {}

    long numberOfPages() const { return pages_; }
    void setNumberOfPages(long n);
    long currentPage() const { return current_; }
    // Clamped to the pages.
    void setCurrentPage(long page);
    bool hidesForSinglePage = false;
    bool defersCurrentPageDisplay = false;
    Color pageIndicatorTintColor = Color::white().withAlpha(0.2);
    Color currentPageIndicatorTintColor = Color::white();

    // Whether the dots show (none with hidesForSinglePage and fewer than two pages).
    bool showsDots() const { return pages_ > 1 || (pages_ == 1 && !hidesForSinglePage); }
    // 7-point dots 9 points apart, 37 points high.
    static Size sizeForNumberOfPages(long n) { return {n > 0 ? n * 16.0 - 9 : 0, 37}; }
    Size sizeThatFits(Size) const override { return sizeForNumberOfPages(pages_); }

    void draw(DrawContext& ctx) const override;
    std::string typeName() const override { return "PageControl"; }
    // "2/5" (one-based current page), "" when no dots show.
    std::string displayText() const override;

protected:
    void endTracking(const Touch& touch) override;

private:
    long pages_ = 0;
    long current_ = 0;
};

}  // namespace pf
