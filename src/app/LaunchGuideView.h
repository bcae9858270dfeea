#pragma once
// LaunchGuideView: the four-page guide shown over the window on the very first launch. The
// pages sit side by side in a paging scroll view; the last page carries the enter button (the
// picture "guide_enter", which shows "立即体验"; accessibility id "LaunchGuideEnter"), which
// removes the guide and runs the completion once. What each page says is its picture's.
#include <functional>
#include <memory>

#include "platform/ui/View.h"

namespace pf {
class Button;
class ScrollView;
}  // namespace pf

class LaunchGuideView : public pf::View {
public:
    static constexpr int kPageCount = 4;

    static std::shared_ptr<LaunchGuideView> create(const pf::Rect& frame, std::function<void()> completion);

    const std::shared_ptr<pf::ScrollView>& scrollView() const { return scroll_; }

    std::string typeName() const override { return "LaunchGuideView"; }

private:
    explicit LaunchGuideView(const pf::Rect& frame) : pf::View(frame) {}
    void setUp();
    void enterTapped();
    // Removes the guide and runs the completion (once).
    void finish();

    std::shared_ptr<pf::ScrollView> scroll_;
    std::shared_ptr<pf::Button> enter_;
    std::function<void()> completion_;
    bool finished_ = false;
};
