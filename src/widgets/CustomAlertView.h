#pragma once
// CustomAlertView: the bottom share panel. Over its frame a layer of black at kDimAlpha, and at
// the bottom an RGB(245,245,245) sheet: a white grid of share targets (kItemHeight high, four to
// a line; a kIconSize icon over a system 12 title), at most two lines in view, above a
// kCancelHeight cancel button. Made with create(), which wires the grid and the button. The
// panel is made hidden; the caller adds it to a view (show() adds it to the key window when it
// has no superview) and shows it when the share content is ready. show() slides the sheet up
// in 0.5 s with the grid at its start; the cancel button or a touch that ends outside the
// targets and the button slides it down again (0.25 s) and hides it.
// Choosing a target hides the panel and then runs the selection block with its index.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/CollectionView.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
}

class CustomAlertView : public pf::View, public pf::CollectionViewDataSource, public pf::CollectionViewDelegate {
public:
    static constexpr double kShowDuration = 0.5;
    static constexpr double kHideDuration = 0.25;
    static constexpr int kColumns = 4;
    static constexpr int kMaxVisibleLines = 2;
    static constexpr double kItemHeight = 90;
    static constexpr double kIconSize = 50;
    static constexpr double kCancelHeight = 50;
    static constexpr double kDimAlpha = 0.4;
    static constexpr const char* kCellIdentifier = "ShareTargetCell";

    // initWithFrame:
    static std::shared_ptr<CustomAlertView> create(const pf::Rect& frame);

    void setCancelButtonTitle(const std::string& title);
    // Icon picture names and titles, one target per pair in the order given; the shorter list
    // decides the count. Ignored when either list is empty.
    void setTopViewDataArrayWithArray(const std::vector<std::string>& imageNames,
                                      const std::vector<std::string>& titles);
    // Run with the chosen target's 0-based index once the panel has hidden itself.
    void setSelectCollectionItemIndexBack(std::function<void(long index)> block) { selected_ = std::move(block); }

    void show();
    // Slides the sheet down and hides the panel (what the cancel button does).
    void hide() { hideThen({}); }

    // Touches that reach the panel itself (on the dimmed layer or the sheet, not on a target).
    void touchesEnded(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>&) override {}
    void touchesMoved(const std::vector<std::shared_ptr<pf::Touch>>&) override {}
    void touchesCancelled(const std::vector<std::shared_ptr<pf::Touch>>&) override {}
    std::string typeName() const override { return "CustomAlertView"; }

    // Grid data source and delegate.
    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    explicit CustomAlertView(const pf::Rect& frame);

private:
    void setUp();
    // The sheet's frame when shown.
    pf::Rect shownSheetFrame() const;
    void placeSheet(bool shown);
    double gridHeight() const;
    void hideThen(std::function<void()> then);

    std::shared_ptr<pf::View> backdrop_;
    std::shared_ptr<pf::View> sheet_;
    std::shared_ptr<pf::CollectionView> grid_;
    std::shared_ptr<pf::Button> cancel_;
    std::vector<std::string> images_;
    std::vector<std::string> titles_;
    std::function<void(long)> selected_;
    bool shown_ = false;
    bool addedByShow_ = false;
    uint64_t generation_ = 0;  // a newer show or hide supersedes an earlier hide's completion
};
