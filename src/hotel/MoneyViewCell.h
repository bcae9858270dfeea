#pragma once
// MoneyViewCell: the points entry of the booking form: a grey rounded field (the form fills its
// text, placeholder and delegate) and, at the right, the cash value "可抵人民币%ld元" with the
// number in red. The field's keyboard carries a bar with "完成", which ends editing in the row.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
class TableView;
class TextField;
class View;
}  // namespace pf

class MoneyViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "MoneyViewCell";

    MoneyViewCell();
    static std::shared_ptr<MoneyViewCell> moneyViewCellWithTableView(pf::TableView& tableView);

    const std::shared_ptr<pf::TextField>& textFiled() const { return textFiled_; }
    const std::shared_ptr<pf::Label>& discountLabel() const { return discountLabel_; }
    // The keyboard bar, made on first use.
    std::shared_ptr<pf::View> kbToolbar();

    void setDiscountLabelStr(const std::string& text);
    static pf::Size returnSizeWithStr(const std::string& text, double fontSize);
    void hideKeyBoard();

    void layoutSubviews() override;
    std::string typeName() const override { return "MoneyViewCell"; }

private:
    std::shared_ptr<pf::TextField> textFiled_;
    std::shared_ptr<pf::Label> discountLabel_;
    std::shared_ptr<pf::View> lineView_;
    std::shared_ptr<pf::View> kbToolbar_;
};
