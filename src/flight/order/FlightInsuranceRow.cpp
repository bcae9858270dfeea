#include "flight/order/FlightInsuranceRow.h"

#include "base/BaseViewController.h"
#include "flight/order/FlightInfoPage.h"
#include "flight/order/FlightOrderPricing.h"
#include "flight/order/FlightOrderStyle.h"
#include "flight/order/ProductsModel.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"

FlightInsuranceRow::FlightInsuranceRow(FlightOrderPricing& pricing, std::weak_ptr<BaseViewController> screen,
                                       std::weak_ptr<FlightOrderSectionDelegate> delegate)
    : pricing_(pricing), screen_(std::move(screen)), delegate_(std::move(delegate)) {}

void FlightInsuranceRow::registerIn(pf::TableView& table) {
    std::weak_ptr<FlightInsuranceRow> weak = shared_from_this();
    table.registerClass(TRAccidentInsuranceInfoCell::kIdentifier, [weak] {
        auto cell = TRAccidentInsuranceInfoCell::create();
        if (auto self = weak.lock()) {
            cell->switchBtn()->addTarget(self, &FlightInsuranceRow::switchTapped, pf::ControlEvents::ValueChanged);
        }
        return cell;
    });
}

double FlightInsuranceRow::height() const { return pricing_.allLegsOutsideSupplied() ? 0 : FlightOrderStyle::rowHeight(); }

double FlightInsuranceRow::headerHeight() const { return pricing_.allLegsOutsideSupplied() ? 0 : 10; }

std::shared_ptr<pf::TableViewCell> FlightInsuranceRow::cell(pf::TableView& table, long) {
    auto cell = std::static_pointer_cast<TRAccidentInsuranceInfoCell>(
        table.dequeueReusableCell(TRAccidentInsuranceInfoCell::kIdentifier));
    cell->nameLabel()->setText("航空意外险");
    cell->switchBtn()->accessibilityIdentifier = "insuranceSwitch";
    cell->switchBtn()->setOn(pricing_.isYiWaiXian());
    // No request of the form lists insurance products: the row has none.
    cell->setProductsModel(nullptr);
    cell->delegate = std::static_pointer_cast<TRAccidentInsuranceInfoCellDelegate>(shared_from_this());
    cell->hidden = pricing_.allLegsOutsideSupplied();
    return cell;
}

void FlightInsuranceRow::switchTapped() {
    pricing_.setYiWaiXian(!pricing_.isYiWaiXian());
    if (auto d = delegate_.lock()) {
        d->reloadTable();
        d->refreshPrice();
    }
}

void FlightInsuranceRow::accidentInsuranceInfoCellSelectedBtnClickWithProductsModel(
    const std::shared_ptr<ProductsModel>& m) {
    if (!m) return;
    m->isSelected = !m->isSelected;
    if (auto d = delegate_.lock()) {
        d->refreshPrice();
        d->reloadTable();
    }
}

void FlightInsuranceRow::accidentInsuranceInfoCellUnfoldBtnClickWithProductsModel(
    const std::shared_ptr<ProductsModel>& m) {
    if (!m) return;
    m->isUnfold = !m->isUnfold;
    if (auto d = delegate_.lock()) d->reloadTable();
}

void FlightInsuranceRow::addidentInforBtnClick() {
    if (auto screen = screen_.lock()) FlightInfoPage::push(*screen, "航空意外险说明", "insurance");
}
