#include "hotel/HotelDetailWriteSelectBillTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"

HotelDetailWriteSelectBillTableViewCell::HotelDetailWriteSelectBillTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = pf::Color::white();
    title_label_ = std::make_shared<pf::Label>();
    title_label_->setText("发票");
    title_label_->setFont(pf::Font::system(12 + k));
    state_label_ = std::make_shared<pf::Label>();
    state_label_->setText("请到前台咨询");
    state_label_->setFont(pf::Font::system(12 + k));
    state_label_->setTextAlignment(pf::TextAlignment::Right);
    contentView()->addSubview(title_label_);
    contentView()->addSubview(state_label_);
}

std::shared_ptr<HotelDetailWriteSelectBillTableViewCell>
HotelDetailWriteSelectBillTableViewCell::hotelDetailWriteSelectBillTableViewCellWithTableView(pf::TableView& tableView) {
    if (auto reused =
            std::dynamic_pointer_cast<HotelDetailWriteSelectBillTableViewCell>(tableView.dequeueReusableCell(kIdentifier))) {
        return reused;
    }
    return std::make_shared<HotelDetailWriteSelectBillTableViewCell>();
}

void HotelDetailWriteSelectBillTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    const double half = (w - 20) / 2;
    title_label_->setFrame(pf::Rect(10, 0, half, h));
    state_label_->setFrame(pf::Rect(10 + half, 0, half, h));
}
