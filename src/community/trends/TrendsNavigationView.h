#pragma once
// TrendsNavigationView: the photo feed's top bar (0, 20, W, 44): "最新" and "关注" side by side
// (grey, the selected one (250, 66, 105)), the red line under the selected one on a pale line, and
// the button back to the home pane ("home_arrow_left") at the right. Tapping the unselected tab
// selects it, slides the line over in 0.3 s and runs its block; tapping the selected one does
// nothing.
#include <functional>
#include <memory>

#include "platform/ui/View.h"

namespace pf {
class Button;
}

class TrendsNavigationView : public pf::View {
public:
    static std::shared_ptr<TrendsNavigationView> trendsNavigationView();
    TrendsNavigationView();

    // YES selects "最新", NO "关注" (running the block when the selection changes).
    void setNewestButtonSelected(bool newest);

    std::function<void()> newestBtnClick;
    std::function<void()> focusBtnClick;
    std::function<void()> backBtnBtnClick;

    std::string typeName() const override { return "TrendsNavigationView"; }

private:
    void newestBtnClickAction();
    void focusBtnClickAction();
    void backBtnClickAction();
    void select(bool newest);

    std::shared_ptr<pf::Button> newestBtn_;
    std::shared_ptr<pf::Button> focusBtn_;
    std::shared_ptr<pf::Button> backBtn_;
    std::shared_ptr<pf::View> redLineView_;
    std::shared_ptr<pf::View> redSelectedLineView_;
};
