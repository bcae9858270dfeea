#include "community/companions/InputMateNumTableViewCell.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/TextField.h"

std::shared_ptr<InputMateNumTableViewCell> InputMateNumTableViewCell::create() {
    auto cell = std::make_shared<InputMateNumTableViewCell>();
    pf::NotificationCenter::defaultCenter().addObserver(cell, pf::TextField::kTextDidChangeNotification,
                                                        &InputMateNumTableViewCell::textFieldChange);
    return cell;
}

InputMateNumTableViewCell::InputMateNumTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    textField_ = std::make_shared<pf::TextField>();
    textField_->setFont(pf::Font::system(16));
    textField_->setTextColor(pf::Color::rgb255(253, 55, 96));
    textField_->keyboardType = pf::KeyboardType::NumberPad;
    textField_->setText("1");
    textField_->accessibilityIdentifier = "mateAmount";
    contentView()->addSubview(textField_);
}

void InputMateNumTableViewCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    textField_->setFrame({15, 0, b.width() - 30, b.height()});
}

void InputMateNumTableViewCell::textFieldChange(const pf::Notification& note) {
    if (note.object.get() != textField_.get()) return;
    if (pf::utf16Length(textField_->text()) > kLongest) textField_->setText(pf::substringTo(textField_->text(), kLongest));
}
