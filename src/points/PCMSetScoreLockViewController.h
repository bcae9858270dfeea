#pragma once
// PCMSetScoreLockViewController: "积分支付使用设置", the points payment password of a logged-in
// member: row 0 the switch "积分支付密码" (on while payments ask for the password, `isOnoff` not
// "1"), row 1 "积分支付密码修改" (the change screen), row 2 "找回密码" (the set-password screen).
//
// Each appearance takes the service's view ("member/detailsSecurity"). Switching the requirement
// on saves `isOnoff` "0" at once; switching it off first asks the password ("关闭开关需先输入支付密码",
// checked on the device against the kept digest; the service has no check of its own), then saves
// "1". The flag is stored only once "member/saveinformation" answers "1000" ("积分支付免密使用打开" /
// "积分支付免密使用关闭"); a refusal shows the service's message and a failure "请求失败,请稍后再试",
// both as errors, and the switch returns to the stored state. Without a password the switch opens
// "设置支付密码" and the rows say that none is set.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

namespace pf {
class Switch;
}

class PCMSetScoreLockViewController : public BaseViewController,
                                      public pf::TableViewDataSource,
                                      public pf::TableViewDelegate,
                                      public pf::TextFieldDelegate {
public:
    static constexpr const char* kTitle = "积分支付使用设置";
    static constexpr const char* kSwitchId = "scoreLockSwitch";
    static constexpr const char* kOffPrompt = "关闭开关需先输入支付密码";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    long numberOfRowsInSection(pf::TableView&, long) override { return 3; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // The switch-off prompt's field takes at most 6 characters.
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;

    std::string typeName() const override { return "PCMSetScoreLockViewController"; }

private:
    void getInForMation();
    void scoreLock(pf::Switch& sender);
    void askPasswordToSwitchOff();
    void correctStatue(const std::string& isOnoff);

    std::shared_ptr<pf::TableView> tableview_;
    std::shared_ptr<pf::Switch> mySwitch_;
};
