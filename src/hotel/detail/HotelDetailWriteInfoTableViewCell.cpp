#include "hotel/detail/HotelDetailWriteInfoTableViewCell.h"

#include <cstdio>

#include "core/DisplayHelpers.h"
#include "hotel/HotelDetailRoomModel.h"
#include "core/HotelModel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

HotelDetailWriteInfoTableViewCell::HotelDetailWriteInfoTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    hotelNameLabelHeight_ = DisplayHelpers::widthScale(20);
    hotelNameLabel_ = std::make_shared<pf::Label>();
    hotelNameLabel_->setFont(pf::Font::system(15 + k));
    hotelNameLabel_->setTextColor(pf::Color::black());
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::rgb255(217, 217, 217);
    auto grey = [k] {
        auto l = std::make_shared<pf::Label>();
        l->setFont(pf::Font::system(14 + k));
        l->setTextColor(pf::Color::rgb255(102, 102, 102));
        return l;
    };
    roomLabel_ = grey();
    indateLabel_ = grey();
    outdateLabel_ = grey();
    neightNumLabel_ = grey();
    arrowImageView_ = std::make_shared<pf::ImageView>(pf::Image::named("order_grey_arrow"));
    roomDetailButton_ = std::make_shared<pf::Button>();
    roomDetailButton_->accessibilityIdentifier = "roomDetailButton";
    for (const std::shared_ptr<pf::View>& v : std::initializer_list<std::shared_ptr<pf::View>>{
             hotelNameLabel_, lineView_, roomLabel_, indateLabel_, outdateLabel_, neightNumLabel_, arrowImageView_,
             roomDetailButton_}) {
        contentView()->addSubview(v);
    }
}

std::shared_ptr<HotelDetailWriteInfoTableViewCell>
HotelDetailWriteInfoTableViewCell::hotelDetailWriteInfoTableViewCellWithTableView(pf::TableView& tableView) {
    if (auto reused = std::dynamic_pointer_cast<HotelDetailWriteInfoTableViewCell>(tableView.dequeueReusableCell(kIdentifier))) {
        return reused;
    }
    auto cell = std::make_shared<HotelDetailWriteInfoTableViewCell>();
    cell->roomDetailButton_->addTarget(std::weak_ptr<HotelDetailWriteInfoTableViewCell>(cell),
                                       &HotelDetailWriteInfoTableViewCell::roomDetailButtonClick,
                                       pf::ControlEvents::TouchUpInside);
    return cell;
}

std::string HotelDetailWriteInfoTableViewCell::returnHaveBreakFast() const {
    std::string b = "(无早餐)";
    const std::string breakfast = policyModel_ ? policyModel_->roomBreakfast : "";
    if (!breakfast.empty()) {
        const std::string first = breakfast.substr(0, breakfast.find(';'));
        b = pf::hasPrefix(first, "无") ? "(无早餐)" : "(" + first + ")";
    }
    if (hotelModel_ && !hotelModel_->hotelCode.empty()) return b;
    const bool payAtHotel = policyModel_ && policyModel_->guaranteeType == "0";
    return b + (payAtHotel ? " 免费取消" : " 不可取消");
}

pf::Size HotelDetailWriteInfoTableViewCell::returnSizeWithStr(const std::string& text, double fontSize) {
    const pf::Font font = pf::Font::system(fontSize + DisplayHelpers::fontStepForScreen());
    return pf::TextMetrics::current().measure(text, font, DisplayHelpers::screenWidth() - 20);
}

void HotelDetailWriteInfoTableViewCell::setCellData() {
    hotelNameLabel_->setText(hotelModel_ ? hotelModel_->name : "");
    roomLabel_->setText((roomModel_ ? roomModel_->roomName : "") + returnHaveBreakFast());
    indateLabel_->setText(idate_ + "入住");
    outdateLabel_->setText(odate_ + "离店");
    char nights[48];
    std::snprintf(nights, sizeof nights, "共%ld晚", nights_);
    pf::AttributedString text(nights);
    text.addForegroundColor(pf::Color::rgb255(255, 0, 0), pf::Range{1, 1});
    neightNumLabel_->setAttributedText(text);
    setNeedsLayout();
}

void HotelDetailWriteInfoTableViewCell::roomDetailButtonClick() {
    if (roomDetailClick_) {
        auto block = roomDetailClick_;
        block();
    }
}

void HotelDetailWriteInfoTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    hotelNameLabel_->setFrame(pf::Rect(10, 10, w - 20, hotelNameLabelHeight_));
    lineView_->setFrame(pf::Rect(10, hotelNameLabel_->frame().maxY() + 5, hotelNameLabel_->frame().width() + 10, 1));
    const double below = lineView_->frame().maxY();
    const pf::Size arrow = arrowImageView_->image() ? arrowImageView_->image()->size() : pf::Size{8, 13};
    arrowImageView_->setFrame(pf::Rect(w - 10 - arrow.width, below + (h - below - arrow.height) / 2, arrow.width, arrow.height));
    const pf::Size in = returnSizeWithStr(indateLabel_->text(), 14);
    const pf::Size out = returnSizeWithStr(outdateLabel_->text(), 14);
    const pf::Size nights = returnSizeWithStr(neightNumLabel_->text(), 14);
    roomLabel_->setFrame(pf::Rect(10, below + 10, arrowImageView_->frame().x() - 10 - 10, in.height));
    indateLabel_->setFrame(pf::Rect(10, roomLabel_->frame().maxY() + 5, in.width, in.height));
    outdateLabel_->setFrame(pf::Rect(indateLabel_->frame().maxX() + 10, indateLabel_->frame().y(), out.width, out.height));
    neightNumLabel_->setFrame(pf::Rect(outdateLabel_->frame().maxX() + 20, indateLabel_->frame().y(), nights.width, nights.height));
    roomDetailButton_->setFrame(pf::Rect(0, below, w, h - below));
}
