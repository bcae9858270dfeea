#pragma once
// ZQComQuestionViewController: the questions tab of the community tab bar. It does not load by
// itself: its owner runs addRefresh (set when the view loads to request page -1).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"

class KTBTabBarController;

class ZQComQuestionViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void requestQustionListDataWithPage(long page);
    const std::vector<long>& requestedPages() const { return pages_; }
    void backHome() override;
    std::function<void()> addRefresh;
    std::weak_ptr<KTBTabBarController> weakLastVC;
    std::string typeName() const override { return "ZQComQuestionViewController"; }

private:
    std::vector<long> pages_;
};
