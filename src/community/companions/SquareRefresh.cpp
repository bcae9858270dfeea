#include "community/companions/SquareRefresh.h"

#include "community/ScreenSearch.h"
#include "community/ZQComPartnerViewController.h"
#include "platform/controllers/NavigationController.h"

void askSquareForFirstPage(const pf::NavigationController& nav) {
    for (const auto& vc : nav.viewControllers()) {
        if (auto square = findScreenOfType<ZQComPartnerViewController>(vc)) {
            square->requestMateListDataWithPage(-1);
            return;
        }
    }
}
