#pragma once
// ExchangeCouponHelpViewController: "使用规则", the rules of the staff flight coupons, on
// "0xefeff4" under a red bar ("navBgRed" while it shows, "navBg" again when it goes), with the
// customer-service number (the `serviceTelephone` setting): a tap on it offers the call.
#include <memory>
#include <string>

#include "base/BaseViewController.h"

namespace pf {
class Button;
}  // namespace pf

class ExchangeCouponHelpViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "使用规则";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    std::string typeName() const override { return "ExchangeCouponHelpViewController"; }

private:
    void callButton();

    std::shared_ptr<pf::Button> phoneButton_;
};
