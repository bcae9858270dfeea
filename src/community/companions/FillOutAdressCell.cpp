#include "community/companions/FillOutAdressCell.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"

std::shared_ptr<FillOutAdressCell> FillOutAdressCell::create() {
    auto cell = std::make_shared<FillOutAdressCell>();
    cell->orginBtn_->addTarget(std::weak_ptr<FillOutAdressCell>(cell), &FillOutAdressCell::orginCityBtnClick,
                               pf::ControlEvents::TouchUpInside);
    pf::NotificationCenter::defaultCenter().addObserver(cell, pf::TextField::kTextDidChangeNotification,
                                                        &FillOutAdressCell::textDidChange);
    return cell;
}

FillOutAdressCell::FillOutAdressCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    infor_Image_ = std::make_shared<pf::ImageView>();
    contentView()->addSubview(infor_Image_);
    text_body_ = std::make_shared<pf::TextField>();
    text_body_->setFont(pf::Font::system(15));
    contentView()->addSubview(text_body_);
    orginBtn_ = pf::Button::create();
    orginBtn_->hidden = true;
    contentView()->addSubview(orginBtn_);
}

void FillOutAdressCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    infor_Image_->setFrame({10, (b.height() - 18) / 2, 18, 18});
    text_body_->setFrame({text_left_width, 0, b.width() - text_left_width - 10, b.height()});
    orginBtn_->setFrame(b);
}

void FillOutAdressCell::orginCityBtnClick() {
    if (auto d = delegate.lock()) d->orginCityBtnClick();
}

void FillOutAdressCell::textDidChange(const pf::Notification& note) {
    if (note.object.get() != text_body_.get()) return;
    if (pf::utf16Length(text_body_->text()) > kLongest) text_body_->setText(pf::substringTo(text_body_->text(), kLongest));
}
