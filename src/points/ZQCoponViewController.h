#pragma once
// ZQCoponViewController: "我的代金券", the member's vouchers: the binding row, then the vouchers
// ("coupon/list.json", asked for at every appearance), usable first, then used, then expired,
// each group in the service's order. A failed list lays the error page over the screen
// ("重新加载" asks again); a refused one shows no voucher and no message.
//
// Binding ("coupon/bindcoupon.json"): a code of spaces only asks "请输入代金券码" and sends
// nothing; any other code goes as typed. "1000" lists the vouchers again, says "绑定成功" and
// empties the field; "1026" "绑定失败，代金券已绑定", "1028" "绑定失败，代金券已过期", any other
// answer "绑定失败，请输入正确的代金券码", a failure "绑定失败，请稍后再试" (the code stays).
//
// A flight voucher opens the flight search, a hotel voucher the hotel search home, whatever its
// state. The bar's information button opens "使用说明".
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

namespace pf {
class TextField;
}
class ZQCoponAddCell;
class ZQCouponModel;

class ZQCoponViewController : public BaseViewController, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "我的代金券";
    static constexpr const char* kListId = "couponList";
    static constexpr const char* kInfoId = "coponinfo";
    static constexpr long kNoCouponPage = 3;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    long numberOfSectionsInTableView(pf::TableView&) override { return 2; }
    long numberOfRowsInSection(pf::TableView&, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView&, long) override { return 0; }
    double heightForFooterInSection(pf::TableView&, long) override { return 0; }
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView& scrollView) override;

    std::string typeName() const override { return "ZQCoponViewController"; }

private:
    void requestDetail();
    void bindCoponWithCode(const std::string& code);
    void info_click();

    using Coupons = std::vector<std::shared_ptr<ZQCouponModel>>;
    Coupons couponList_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<ZQCoponAddCell> addCell_;
    std::shared_ptr<pf::TextField> textField_;
};
