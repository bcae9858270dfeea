#pragma once
// RedEnvelopeViewController: the red-envelope home ("澜享汇红包"), made with the plain initialiser
// and pushed (the wallet's shortcut, the games home's floating picture, banner 403). Its three
// actions open the normal envelope form ("普通红包", event "submit_common_redpaper"), the lucky
// envelope form ("拼手气红包", "submit_random_redpaper") and the sheet of the member's envelopes
// ("我的红包"): "我收到的红包" opens the received list ("receive_redpaper_list"), "我发出的红包" the
// sent list ("send_redpaper_list"). With nobody logged in, an action raises the login sheet
// first and goes on after the login. The navigation bar is hidden while the home is on top.
#include <functional>
#include <memory>
#include <string>

#include "base/BaseViewController.h"

namespace pf {
class Button;
class View;
}  // namespace pf

class RedEnvelopeViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "澜享汇红包";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    std::string typeName() const override { return "RedEnvelopeViewController"; }

private:
    void normalRedEnvelopeAction();
    void riskyRedEnvelopeAction();
    void myRedEnvelopeAction();
    void openList(unsigned long index);
    // Runs `action` now when a member is logged in, else after the login sheet's login.
    void asMember(std::function<void(RedEnvelopeViewController&)> action);

    std::shared_ptr<pf::View> topView_;
    std::shared_ptr<pf::Button> normalRedEnvelopeButton_;
    std::shared_ptr<pf::Button> riskyRedEnvelopeButton_;
};
