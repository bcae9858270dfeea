// The result list's bottom bar (HotelFilterBar: the area filter, the price/star/distance picker
// and the sort menu) and the scrolling that hides and shows it.
#include "base/BaseNavigationController.h"
#include "core/SharedSelf.h"
#include "hotel/HotelFilterBar.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultSortController.h"
#include "hotel/HotelResultViewController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Animation.h"

namespace {
pf::Size listBarScreen() { return pf::Screen::main().bounds().size; }
}  // namespace

// ---- The bar ----

void HotelResultViewController::buildBottomBar() {
    const pf::Size screen = listBarScreen();
    bottomView_ = filterBar_->build(pf::Rect(0, screen.height - kBottomBarHeight - 64, screen.width, kBottomBarHeight));
    view()->addSubview(bottomView_);
}

void HotelResultViewController::filterBarChanged() { requestHotelListWithPage(1); }

void HotelResultViewController::showBottomBar(bool shown) {
    if (!bottomView_ || employeeWelfare_) return;
    const double viewHeight = view()->bounds().height();
    const double target = shown ? viewHeight - kBottomBarHeight : viewHeight;
    if (bottomView_->frame().y() == target) return;
    const double screenHeight = listBarScreen().height;
    auto bar = bottomView_;
    auto list = tableView_;
    if (!shown) {
        pf::animate(kBarSeconds, [bar, target] {
            pf::Rect f = bar->frame();
            f.origin.y = target;
            bar->setFrame(f);
        });
        pf::Rect f = list->frame();
        f.size.height = screenHeight - 64;
        list->setFrame(f);
        return;
    }
    pf::animate(
        kBarSeconds,
        [bar, list, target] {
            pf::Rect f = bar->frame();
            f.origin.y = target;
            bar->setFrame(f);
            pf::Point offset = list->contentOffset();
            offset.y += kBottomBarHeight;
            list->setContentOffset(offset);
        },
        [bar, list, target, screenHeight](bool finished) {
            if (!finished || bar->frame().y() != target) return;
            pf::Rect f = list->frame();
            f.size.height = screenHeight - 64 - kBottomBarHeight;
            list->setFrame(f);
        });
}

void HotelResultViewController::scrollViewWillBeginDragging(pf::ScrollView& scrollView) {
    dragStartOffset_ = scrollView.contentOffset().y;
}

void HotelResultViewController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    if (employeeWelfare_) return;
    view()->endEditing(true);
    if (!scrollView.isDragging()) return;
    // The finger moving up (the content towards its end) hides the bar; down shows it.
    const double y = scrollView.contentOffset().y;
    if (y > dragStartOffset_) {
        showBottomBar(false);
    } else if (y < dragStartOffset_) {
        showBottomBar(true);
    }
    dragStartOffset_ = y;
}

void HotelResultViewController::scrollViewDidEndDragging(pf::ScrollView&, bool decelerate) {
    if (!decelerate && !employeeWelfare_) showBottomBar(true);
}

void HotelResultViewController::scrollViewDidEndDecelerating(pf::ScrollView&) {
    if (!employeeWelfare_) showBottomBar(true);
}

// ---- Area filter ----

void HotelResultViewController::filterBarOpenArea() {
    auto filter = std::make_shared<HotelResultSortController>();
    filter->cityId = queryModel_->cityId;
    presentViewController(std::make_shared<BaseNavigationController>(filter), true);
}

void HotelResultViewController::areaChosen(const pf::Notification& notification) {
    filterBar_->areaChosen(notification.object);
}
