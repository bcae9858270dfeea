#pragma once
// FlightInvoiceRows: the reimbursement rows at the end of the flight order form: "报销凭证" with its
// switch `reimbursedSwitch` (on at first), which folds the itinerary notice ("暂不提供行程单邮寄，…")
// under it, and the agreement line "点击下一步表示已阅读并同意航空组合险保险条款和锂电池及危险品须知",
// whose two terms open their information pages ("航空组合险保险条款说明", "锂电池及危险品须知说明"); when
// every leg's insurance is supplied outside, the line names the battery notice only.
#include <memory>

#include "flight/order/FlightOrderSection.h"

namespace pf {
class Switch;
class TableView;
class TableViewCell;
}  // namespace pf
class BaseViewController;
class FlightOrderPricing;

class FlightInvoiceRows : public std::enable_shared_from_this<FlightInvoiceRows> {
public:
    FlightInvoiceRows(const FlightOrderPricing& pricing, std::weak_ptr<BaseViewController> screen,
                      std::weak_ptr<FlightOrderSectionDelegate> delegate);

    long rowCount() const { return unfolded_ ? 3 : 2; }
    std::shared_ptr<pf::TableViewCell> cell(pf::TableView& table, long row);

private:
    std::shared_ptr<pf::TableViewCell> switchCell(pf::TableView& table);
    std::shared_ptr<pf::TableViewCell> agreementCell();
    void switchTapped(pf::Switch& sender);
    void showInfo(const char* title, const char* file);

    const FlightOrderPricing& pricing_;
    std::weak_ptr<BaseViewController> screen_;
    std::weak_ptr<FlightOrderSectionDelegate> delegate_;
    bool unfolded_ = true;
};
