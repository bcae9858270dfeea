#pragma once
// FlightInsuranceRow: the accident insurance row of the flight order form ("航空意外险", its switch
// `insuranceSwitch` showing whether the legs are insured, and "说明" opening its information page).
// The row is hidden, and has no height, when every leg's insurance is supplied outside. The
// switch turns the insurance of the pricing; the form shows the rows anew and the price.
#include <memory>

#include "flight/order/FlightOrderSection.h"
#include "flight/order/TRAccidentInsuranceInfoCell.h"

namespace pf {
class TableView;
class TableViewCell;
}  // namespace pf
class BaseViewController;
class FlightOrderPricing;

class FlightInsuranceRow : public TRAccidentInsuranceInfoCellDelegate,
                           public std::enable_shared_from_this<FlightInsuranceRow> {
public:
    FlightInsuranceRow(FlightOrderPricing& pricing, std::weak_ptr<BaseViewController> screen,
                       std::weak_ptr<FlightOrderSectionDelegate> delegate);

    // Registers the row's cell class with the table.
    void registerIn(pf::TableView& table);
    double height() const;
    double headerHeight() const;
    std::shared_ptr<pf::TableViewCell> cell(pf::TableView& table, long row);

    // TRAccidentInsuranceInfoCellDelegate.
    void accidentInsuranceInfoCellSelectedBtnClickWithProductsModel(const std::shared_ptr<ProductsModel>& m) override;
    void accidentInsuranceInfoCellUnfoldBtnClickWithProductsModel(const std::shared_ptr<ProductsModel>& m) override;
    void addidentInforBtnClick() override;

private:
    void switchTapped();

    FlightOrderPricing& pricing_;
    std::weak_ptr<BaseViewController> screen_;
    std::weak_ptr<FlightOrderSectionDelegate> delegate_;
};
