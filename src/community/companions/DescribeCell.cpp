#include "community/companions/DescribeCell.h"

#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

std::shared_ptr<DescribeCell> DescribeCell::dequeue(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<DescribeCell>(tableView.dequeueReusableCell(kReuseIdentifier))) return cell;
    return std::make_shared<DescribeCell>();
}

DescribeCell::DescribeCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const int step = DisplayHelpers::fontStepForScreen();
    const pf::Font titleFont = pf::Font::system(15 + step);
    title_ = std::make_shared<pf::Label>();
    title_->setFont(titleFont);
    title_->setTextAlignment(pf::TextAlignment::Justified);
    title_->setTextColor(pf::Color::rgb255(102, 102, 102));
    titleWidth_ = pf::TextMetrics::current().measure("出发时间：", titleFont, 200).width + 2;
    body_ = std::make_shared<pf::Label>();
    body_->setFont(pf::Font::system(14 + step));
    body_->setTextColor(pf::Color::rgb255(26, 26, 26));
    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(230, 230, 230);
    contentView()->addSubview(title_);
    contentView()->addSubview(body_);
    contentView()->addSubview(line_);
}

void DescribeCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    title_->setFrame({15, 0, titleWidth_, b.height()});
    body_->setFrame({15 + titleWidth_ + 5, 0, b.width() - titleWidth_ - 35, b.height()});
    line_->setFrame({15, b.height() - 0.5, b.width() - 30, 0.5});
}
