#pragma once
// TRUseAccountBalance: the points amount row of the flight order form: the field
// `MoneyTextField` (placeholder and delegate set by the form; border 0.5 in (242, 242, 242),
// corners 5) and `discountLabel`, which follows every edit with "可抵人民币%ld元" (the field's
// whole number ÷ 500, the number in red; the amount on a second line where one has no room: the
// field gives the label room for "可抵人民币"). The change button gives the field the keyboard; the
// finish button hands the field to the delegate when it answers.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"
#include "platform/ui/AttributedString.h"

namespace pf {
class Button;
class Label;
class TextField;
}  // namespace pf

class TRUseAccountBalanceDelegate {
public:
    virtual ~TRUseAccountBalanceDelegate() = default;
    virtual bool answersUseAccountBalanceFinish() const { return false; }
    virtual void useAccountBalanceFinishBtnClickedWithTextField(pf::TextField& field) {}
};

class TRUseAccountBalance : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "TRUseAccountBalanceCell";

    static std::shared_ptr<TRUseAccountBalance> create();
    TRUseAccountBalance();

    const std::shared_ptr<pf::TextField>& MoneyTextField() const { return moneyTextField_; }
    const std::shared_ptr<pf::Label>& discountLabel() const { return discountLabel_; }
    std::weak_ptr<TRUseAccountBalanceDelegate> delegate;

    // The label for the field's text: "可抵人民币%ld元", the number red.
    static pf::AttributedString moneyText(long yuan);

    void guanLianMoney();
    void changeBtnClicked();
    void finishBtnClicked();

    void layoutSubviews() override;
    std::string typeName() const override { return "TRUseAccountBalance"; }

private:
    std::shared_ptr<pf::TextField> moneyTextField_;
    std::shared_ptr<pf::Label> discountLabel_;
    std::shared_ptr<pf::Label> titleLabel_;
};
