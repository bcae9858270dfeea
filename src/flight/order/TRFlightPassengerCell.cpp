#include "flight/order/TRFlightPassengerCell.h"

#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

TRFlightPassengerCell::TRFlightPassengerCell(const std::string& identifier, long type)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, identifier), type_(type) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    iconView_ = std::make_shared<pf::ImageView>(pf::Image::named("联系人3"));
    iconView_->hidden = true;
    captionLabel_ = std::make_shared<pf::Label>();
    captionLabel_->setText(kContactCaption);
    captionLabel_->setFont(pf::Font::system(14 + k));
    captionLabel_->setTextColor(pf::Color::rgb255(26, 26, 26));
    captionLabel_->hidden = true;
    nameLabel_ = std::make_shared<pf::Label>();
    nameLabel_->setFont(pf::Font::system(14 + k));
    nameLabel_->setTextColor(pf::Color::black());
    phoneOrIdLabel_ = std::make_shared<pf::Label>();
    phoneOrIdLabel_->setFont(pf::Font::system(14 + k));
    phoneOrIdLabel_->setTextColor(pf::Color::rgb255(102, 102, 102));
    arrowView_ = std::make_shared<pf::ImageView>(pf::Image::named("me_home_grey_arrow"));
    for (const std::shared_ptr<pf::View>& v : std::initializer_list<std::shared_ptr<pf::View>>{
             iconView_, captionLabel_, nameLabel_, phoneOrIdLabel_, arrowView_}) {
        contentView()->addSubview(v);
    }
}

std::shared_ptr<TRFlightPassengerCell> TRFlightPassengerCell::flightPassengerTable(pf::TableView& table,
                                                                                   const std::string& identifier,
                                                                                   long type) {
    if (auto reused = std::dynamic_pointer_cast<TRFlightPassengerCell>(table.dequeueReusableCell(identifier))) return reused;
    return std::make_shared<TRFlightPassengerCell>(identifier, type);
}

void TRFlightPassengerCell::setIsFromHotel(bool value) {
    isFromHotel_ = value;
    iconView_->hidden = !value;
    captionLabel_->hidden = !value;
    setNeedsLayout();
}

void TRFlightPassengerCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    const pf::Size arrow = arrowView_->image() ? arrowView_->image()->size() : pf::Size{8, 13};
    arrowView_->setFrame(pf::Rect(w - 10 - arrow.width, (h - arrow.height) / 2, arrow.width, arrow.height));
    double x = 15;
    if (isFromHotel_) {
        const pf::Size icon = iconView_->image() ? iconView_->image()->size() : pf::Size{18, 18};
        iconView_->setFrame(pf::Rect(15, (h - icon.height) / 2, icon.width, icon.height));
        captionLabel_->setFrame(pf::Rect(40, 0, 70, h));
        x = 110;
    }
    const double width = (arrowView_->frame().x() - 10 - x) / 2;
    nameLabel_->setFrame(pf::Rect(x, 0, width, h));
    phoneOrIdLabel_->setFrame(pf::Rect(x + width, 0, width, h));
}
