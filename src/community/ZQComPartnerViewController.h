#pragma once
// ZQComPartnerViewController: the companions square, first tab of the community tab bar. The
// application core asks it for a first load each time the tab is selected; the companions
// subsystem fills in the list.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"

class KTBTabBarController;

class ZQComPartnerViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    // Loads one page; -1 is a first load (page 0 with the loading view).
    void requestMateListDataWithPage(long page);
    const std::vector<long>& requestedPages() const { return pages_; }
    // The back action: the tab bar's gestureTap.
    void backHome() override;
    std::weak_ptr<KTBTabBarController> weakLastVC;
    std::string typeName() const override { return "ZQComPartnerViewController"; }

private:
    std::vector<long> pages_;
};
