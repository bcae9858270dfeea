#include "community/companions/AssessTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

pf::Font cancelledRowFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

std::shared_ptr<pf::Label> cancelledRowLabel(const pf::Font& font, const pf::Color& colour) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(font);
    label->setTextColor(colour);
    return label;
}

}  // namespace

std::shared_ptr<AssessTableViewCell> AssessTableViewCell::cellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<AssessTableViewCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return cell;
    }
    auto cell = std::make_shared<AssessTableViewCell>();
    cell->bookButton_->addTarget(cell, &AssessTableViewCell::singupTapped, pf::ControlEvents::TouchUpInside);
    return cell;
}

AssessTableViewCell::AssessTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    const pf::Color grey = pf::Color::rgb255(105, 105, 105);
    titleLabel = cancelledRowLabel(pf::Font::boldSystem(15 + DisplayHelpers::fontStepForScreen()),
                                   pf::Color::rgb255(26, 26, 26));
    contentView()->addSubview(titleLabel);
    circleView = std::make_shared<pf::View>();
    circleView->backgroundColor = pf::Color::rgb255(253, 55, 96);
    circleView->layer().cornerRadius = 4;
    circleView->clipsToBounds = true;
    contentView()->addSubview(circleView);
    timeLabel = cancelledRowLabel(cancelledRowFont(14), pf::Color::rgb255(153, 153, 153));
    contentView()->addSubview(timeLabel);
    likeLabel = cancelledRowLabel(cancelledRowFont(14), grey);
    likeLabel->setText("喜欢");
    contentView()->addSubview(likeLabel);
    likeNumLabel = cancelledRowLabel(cancelledRowFont(14), grey);
    contentView()->addSubview(likeNumLabel);
    bookLabel = cancelledRowLabel(cancelledRowFont(14), pf::Color::rgb255(26, 26, 26));
    bookLabel->setText("报名");
    contentView()->addSubview(bookLabel);
    bookNumLabel = cancelledRowLabel(cancelledRowFont(14), pf::Color::rgb255(26, 26, 26));
    contentView()->addSubview(bookNumLabel);
    // The application count and its word take the taps.
    bookButton_ = pf::Button::create();
    bookButton_->accessibilityLabel = "报名";
    contentView()->addSubview(bookButton_);
    alreadyBtn = pf::Button::create();
    alreadyBtn->titleLabel()->setFont(cancelledRowFont(14));
    alreadyBtn->setTitleColor(pf::Color::rgb255(102, 102, 102), pf::ControlState::Normal);
    alreadyBtn->userInteractionEnabled = false;
    contentView()->addSubview(alreadyBtn);
}

void AssessTableViewCell::singupTapped() {
    if (gotoSingup) gotoSingup();
}

void AssessTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double line = pf::TextMetrics::current().lineHeight(cancelledRowFont(14));
    titleLabel->setFrame({18, 10, w - 110, line + 4});
    circleView->setFrame({6, 10 + (line + 4 - 8) / 2, 8, 8});
    timeLabel->setFrame({18, titleLabel->frame().maxY() + 6, 120, line});
    const double y = timeLabel->frame().maxY() + 8;
    likeLabel->setFrame({18, y, 30, line});
    likeNumLabel->setFrame({likeLabel->frame().maxX() + 4, y, 40, line});
    bookLabel->setFrame({likeNumLabel->frame().maxX() + 10, y, 30, line});
    bookNumLabel->setFrame({bookLabel->frame().maxX() + 4, y, 40, line});
    bookButton_->setFrame({bookLabel->frame().minX(), y, bookNumLabel->frame().maxX() - bookLabel->frame().minX(), line});
    alreadyBtn->setFrame({w - right_Margin - 70, 10, 70, 30});
}
