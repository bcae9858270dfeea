#include "community/companions/PingJiaTableViewCell.h"

#include "community/companions/AssessText.h"
#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"

namespace {

std::shared_ptr<pf::Button> assessRowButton(const std::string& title, const pf::Color& colour) {
    auto button = pf::Button::create();
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(colour, pf::ControlState::Normal);
    button->titleLabel()->setFont(AssessText::font(14));
    button->layer().borderWidth = 1;
    button->layer().borderColor = colour;
    button->layer().cornerRadius = 4;
    return button;
}

}  // namespace

std::shared_ptr<PingJiaTableViewCell> PingJiaTableViewCell::cellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<PingJiaTableViewCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return cell;
    }
    auto cell = std::make_shared<PingJiaTableViewCell>();
    cell->wireIcon(cell);
    cell->myassessBtn_->addTarget(cell, &PingJiaTableViewCell::myassTapped, pf::ControlEvents::TouchUpInside);
    cell->defaultBtn_->addTarget(cell, &PingJiaTableViewCell::defTapped, pf::ControlEvents::TouchUpInside);
    return cell;
}

PingJiaTableViewCell::PingJiaTableViewCell() : AssessRowBase(kReuseIdentifier) {
    myassessBtn_ = assessRowButton("写评价", pf::Color::rgb255(102, 102, 102));
    contentView()->addSubview(myassessBtn_);
    defaultBtn_ = assessRowButton("一键好评", pf::Color::rgb255(253, 55, 96));
    contentView()->addSubview(defaultBtn_);
}

void PingJiaTableViewCell::myassTapped() {
    if (myassClick) myassClick();
}

void PingJiaTableViewCell::defTapped() {
    if (defClick) defClick();
}

void PingJiaTableViewCell::layoutSubviews() {
    AssessRowBase::layoutSubviews();
    const double w = DisplayHelpers::screenWidth();
    const double y = contentView()->bounds().height() - 40;
    defaultBtn_->setFrame({w - 90, y, 80, 30});
    myassessBtn_->setFrame({w - 180, y, 80, 30});
}
