#pragma once
// PCMTouchLockModifyViewController: the gesture-lock settings list ("设置"): one grouped section with
// the switch row "手势密码" and the row "修改手势密码".
//
// Each appearance shows the navigation bar, ends any change of pattern left open
// ("modifyTouchPWD" = NO) and fetches the security details ("member/detailsSecurity"), which bring
// the kept digest and "isGesture" in step with the service.
//
// The switch: turning it off, or on while a pattern is kept, saves the new state
// ("member/saveinformation" {mobile, memberId, isGesture}) and stores it only on "1000"; turning it
// on without a pattern opens the set-up screen "设置手势密码". The switch always shows the stored
// state. The change row opens the lock screen in modify mode; the new pattern is saved
// ({memberId, gesturesPassword}) and its digest stored only on "1000". A refusal shows the server's
// message, a failure "连接异常，请检查您的网络或稍后再试"; the previous state stays.
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/ViewController.h"
#include "platform/lists/TableView.h"

namespace pf {
class Switch;
}
class CLLockVC;

class PCMTouchLockModifyViewController : public pf::ViewController,
                                         public pf::TableViewDataSource,
                                         public pf::TableViewDelegate {
public:
    static constexpr const char* kCellId = "touchLockCell";
    static constexpr const char* kNoPatternMessage = "您还未设置手势密码不能修改!";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;

    std::shared_ptr<pf::TableView> tableView();

    void dealSwitch(pf::Switch& sender);
    void modifyGesturesPWD();
    void getInForMation();
    // Back: to the personal centre's settings when it is in the stack, else one level up.
    void disView();

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 10.01; }
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0.000001; }
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "PCMTouchLockModifyViewController"; }

private:
    std::weak_ptr<PCMTouchLockModifyViewController> weakSelf();
    void saveNewPattern(const std::weak_ptr<CLLockVC>& lock, const std::string& pattern);

    std::vector<std::string> titles_{"手势密码", "修改手势密码"};
    std::shared_ptr<pf::TableView> table_;
};
