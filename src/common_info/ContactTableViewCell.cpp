#include "common_info/ContactTableViewCell.h"

#include "core/booking/ContactModel.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

std::shared_ptr<ContactTableViewCell> ContactTableViewCell::create(bool isAccount) {
    auto cell = std::make_shared<ContactTableViewCell>(isAccount);
    auto weak = weakSelf(cell.get());
    cell->selectButton->addTarget(weak, &ContactTableViewCell::selectAction, pf::ControlEvents::TouchUpInside);
    cell->arrowButton->addTarget(weak, &ContactTableViewCell::arrowAction, pf::ControlEvents::TouchUpInside);
    return cell;
}

ContactTableViewCell::ContactTableViewCell(bool isAccount)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier), isAccount_(isAccount) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = pf::Color::white();
    const pf::Font font = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
    auto content = contentView();
    selectButton = pf::Button::create();
    selectButton->hidden = isAccount;
    showTick(false);
    content->addSubview(selectButton);
    nameLabel = std::make_shared<pf::Label>();
    nameLabel->setFont(font);
    content->addSubview(nameLabel);
    phoneLabel = std::make_shared<pf::Label>();
    phoneLabel->setFont(font);
    phoneLabel->setTextColor(pf::Color::rgb255(153, 153, 153));
    phoneLabel->setTextAlignment(pf::TextAlignment::Right);
    content->addSubview(phoneLabel);
    arrowButton = pf::Button::create();
    arrowButton->setImage(pf::Image::named("me_home_grey_arrow"), pf::ControlState::Normal);
    content->addSubview(arrowButton);
    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(226, 226, 226);
    content->addSubview(line_);
}

void ContactTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    const double sw = DisplayHelpers::screenWidth();
    selectButton->setFrame({0, 0, 50, h});
    const double x = isAccount_ ? 20 : 50;
    const double labelWidth = isAccount_ ? (w - 60) / 2 : (sw - 90) / 2;
    nameLabel->setFrame({x, 0, labelWidth, h});
    phoneLabel->setFrame({x + labelWidth, 0, labelWidth, h});
    // The picture sits 10 points inside; the touch area runs 30 points on to the row's edge.
    arrowButton->setFrame({w - 40, 0, 40, h});
    line_->setFrame({0, h - 0.5, w, 0.5});
}

void ContactTableViewCell::showTick(bool ticked) {
    selectButton->setSelected(ticked);
    selectButton->setImage(pf::Image::named(ticked ? "circleBoxSelected" : "circleBoxNormal"), pf::ControlState::Normal);
}

void ContactTableViewCell::setContactModel(const std::shared_ptr<ContactModel>& model) {
    contactModel_ = model;
    if (!model) return;
    nameLabel->setText(model->msurname);
    phoneLabel->setText(model->mmobile);
    showTick(model->isSelected);
}

void ContactTableViewCell::selectAction() {
    const bool ticked = !selectButton->isSelected();
    showTick(ticked);
    auto keep = contactModel_;
    if (auto d = delegate.lock()) d->contactTableViewCellDelegate(keep, ticked);
}

void ContactTableViewCell::arrowAction() {
    auto keep = contactModel_;
    if (auto d = delegate.lock()) d->contactTableViewCell(*this, keep);
}
