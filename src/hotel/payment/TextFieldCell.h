#pragma once
// TextFieldCell: one row of the credit-card guarantee form: the title (x 20, 80 wide, 14 + step),
// the entry field from 20 points right of the title to 20 points left of the optional image
// (whose right edge is 10 points from the screen edge), and a grey (235) line across the top.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
class TableView;
class TextField;
}  // namespace pf

class TextFieldCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "TextFieldCell";

    static std::shared_ptr<TextFieldCell> textFieldCellWithTableView(pf::TableView& tableView);
    TextFieldCell();

    // Loads the named image into rightImageView ("" for none) and lays the row out again.
    void setRightImageStr(const std::string& name);
    const std::string& rightImageStr() const { return rightImageStr_; }

    std::shared_ptr<pf::Label> leftLabel() const { return leftLabel_.lock(); }
    std::shared_ptr<pf::TextField> rightTextField() const { return rightTextField_.lock(); }
    std::shared_ptr<pf::ImageView> rightImageView() const { return rightImageView_.lock(); }

    void layoutSubviews() override;
    std::string typeName() const override { return "TextFieldCell"; }

private:
    std::string rightImageStr_;
    std::weak_ptr<pf::Label> leftLabel_;
    std::weak_ptr<pf::TextField> rightTextField_;
    std::weak_ptr<pf::ImageView> rightImageView_;
    std::weak_ptr<pf::View> lineView_;
};
