#include "community/companions/TitleDescribeCell.h"

#include "platform/ui/Label.h"

TitleDescribeCell::TitleDescribeCell(const std::string& reuseIdentifier)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, reuseIdentifier) {
    title_label_ = std::make_shared<pf::Label>();
    contentView()->addSubview(title_label_);
}

void TitleDescribeCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    title_label_->setFrame({title_label_left_width, 0, b.width() - title_label_left_width - 10, b.height()});
}
