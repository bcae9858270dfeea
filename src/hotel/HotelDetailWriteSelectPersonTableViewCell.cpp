#include "hotel/HotelDetailWriteSelectPersonTableViewCell.h"

#include "core/booking/TravellerModel.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

HotelDetailWriteSelectPersonTableViewCell::HotelDetailWriteSelectPersonTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    deleteButton_ = std::make_shared<pf::Button>();
    deleteButton_->setBackgroundImage(pf::Image::named("12"), pf::ControlState::Normal);
    deleteButton_->accessibilityLabel = "删除入住人";
    auto label = [](double size) {
        auto l = std::make_shared<pf::Label>();
        l->setFont(pf::Font::system(size));
        l->setTextColor(pf::Color::black());
        return l;
    };
    state_name_ = label(12 + k);
    state_name_->setText("姓名:");
    state_cer_ = label(12 + k);
    state_cer_->accessibilityIdentifier = "guestCertType";
    name_ = label(14 + k);
    certificateNum_ = label(14 + k);
    certificateNum_->accessibilityIdentifier = "guestCertNo";
    arrowImageView_ = std::make_shared<pf::ImageView>(pf::Image::named("contactHotel"));
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::rgb255(219, 219, 219);
    for (const std::shared_ptr<pf::View>& v : std::initializer_list<std::shared_ptr<pf::View>>{
             deleteButton_, state_name_, name_, state_cer_, certificateNum_, arrowImageView_, lineView_}) {
        contentView()->addSubview(v);
    }
}

std::shared_ptr<HotelDetailWriteSelectPersonTableViewCell>
HotelDetailWriteSelectPersonTableViewCell::hotelDetailWriteSelectPersonTableViewCellWithTableView(pf::TableView& tableView) {
    if (auto reused =
            std::dynamic_pointer_cast<HotelDetailWriteSelectPersonTableViewCell>(tableView.dequeueReusableCell(kIdentifier))) {
        return reused;
    }
    auto cell = std::make_shared<HotelDetailWriteSelectPersonTableViewCell>();
    cell->deleteButton_->addTarget(std::weak_ptr<HotelDetailWriteSelectPersonTableViewCell>(cell),
                                   &HotelDetailWriteSelectPersonTableViewCell::deleteClick, pf::ControlEvents::TouchUpInside);
    return cell;
}

void HotelDetailWriteSelectPersonTableViewCell::setTravellerModel(const std::shared_ptr<TravellerModel>& traveller) {
    travellerModel_ = traveller;
    const std::string certType = traveller ? traveller->certType : "";
    name_->setText(traveller ? traveller->userName : "");
    certificateNum_->setText(!certType.empty() && traveller ? traveller->certNo : "");
    state_cer_->setText(GlobalUtils::hotelCertNameWithCertType(certType) + ":");
    setNeedsLayout();
}

void HotelDetailWriteSelectPersonTableViewCell::deleteClick() {
    if (deleteButtonClick) {
        auto block = deleteButtonClick;
        block(index_);
    }
}

void HotelDetailWriteSelectPersonTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    lineView_->setFrame(pf::Rect(10, 0, w - 10, 1));
    auto del = pf::Image::named("12");
    const pf::Size d = del ? del->size() : pf::Size{20, 20};
    deleteButton_->setFrame(pf::Rect(10, (h - d.height) / 2, d.width, d.height));
    const pf::Size arrow = arrowImageView_->image() ? arrowImageView_->image()->size() : pf::Size{20, 20};
    arrowImageView_->setFrame(pf::Rect(w - 10 - arrow.width, (h - arrow.height) / 2, arrow.width, arrow.height));
    const double x = deleteButton_->frame().maxX() + 10;
    state_name_->setFrame(pf::Rect(x, 0, 90, h / 2));
    state_cer_->setFrame(pf::Rect(x, h / 2, 90, h / 2));
    const double valueX = state_name_->frame().maxX();
    const double valueWidth = arrowImageView_->frame().x() - valueX;
    name_->setFrame(pf::Rect(valueX, 0, valueWidth, h / 2));
    certificateNum_->setFrame(pf::Rect(valueX, h / 2, valueWidth, h / 2));
}
