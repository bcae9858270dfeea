#include "community/ZQComQuestionViewController.h"

#include "core/SharedSelf.h"
#include "base/KTBTabBarController.h"

void ZQComQuestionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    std::weak_ptr<ZQComQuestionViewController> weak =
        sharedSelf(this);
    addRefresh = [weak] {
        if (auto self = weak.lock()) self->requestQustionListDataWithPage(-1);
    };
}

void ZQComQuestionViewController::requestQustionListDataWithPage(long page) { pages_.push_back(page); }

void ZQComQuestionViewController::backHome() {
    if (auto tab = weakLastVC.lock()) tab->gestureTap();
}
