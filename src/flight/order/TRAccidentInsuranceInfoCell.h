#pragma once
// TRAccidentInsuranceInfoCell: the row of an accident-insurance product on the flight order
// form: name, price and cover-limit texts, the form's insurance switch, a select and an unfold
// button, a notice button and a separator. The row shows nothing of its product: the form sets
// the name, wires the switch, and hands the product and itself as delegate; every tap goes to
// the delegate (nothing when none is set).
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
class Switch;
}  // namespace pf
class ProductsModel;

// Every method is optional.
class TRAccidentInsuranceInfoCellDelegate {
public:
    virtual ~TRAccidentInsuranceInfoCellDelegate() = default;
    virtual void accidentInsuranceInfoCellSelectedBtnClickWithProductsModel(const std::shared_ptr<ProductsModel>&) {}
    virtual void accidentInsuranceInfoCellUnfoldBtnClickWithProductsModel(const std::shared_ptr<ProductsModel>&) {}
    virtual void addidentInforBtnClick() {}
};

class TRAccidentInsuranceInfoCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "TRAccidentInsuranceInfoCell";
    static constexpr const char* kPriceText = "¥30/份";
    static constexpr const char* kQuotaText = "最高保额260万";
    static constexpr const char* kNoticeTitle = "说明";

    static std::shared_ptr<TRAccidentInsuranceInfoCell> create();
    TRAccidentInsuranceInfoCell();

    const std::shared_ptr<ProductsModel>& productsModel() const { return productsModel_; }
    void setProductsModel(std::shared_ptr<ProductsModel> model) { productsModel_ = std::move(model); }
    std::weak_ptr<TRAccidentInsuranceInfoCellDelegate> delegate;

    const std::shared_ptr<pf::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<pf::Label>& price_label() const { return priceLabel_; }
    const std::shared_ptr<pf::Label>& quota_label() const { return quotaLabel_; }
    const std::shared_ptr<pf::Switch>& switchBtn() const { return switchBtn_; }
    const std::shared_ptr<pf::Button>& selectedBtn() const { return selectedBtn_; }
    const std::shared_ptr<pf::Button>& unfoldBtn() const { return unfoldBtn_; }
    const std::shared_ptr<pf::Button>& noticeBtn() const { return noticeBtn_; }

    void selectedBtnClick();
    void unfoldBtnClick();
    void accidentInforBtn();

    void layoutSubviews() override;
    std::string typeName() const override { return "TRAccidentInsuranceInfoCell"; }

private:
    void setUp();

    std::shared_ptr<ProductsModel> productsModel_;
    std::shared_ptr<pf::Label> nameLabel_, priceLabel_, quotaLabel_;
    std::shared_ptr<pf::Switch> switchBtn_;
    std::shared_ptr<pf::Button> selectedBtn_, unfoldBtn_, noticeBtn_;
    std::shared_ptr<pf::View> lineview_;
};
