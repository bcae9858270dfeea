#include "hotel/HotelRoomTypeCell.h"

#include "core/DisplayHelpers.h"
#include "hotel/HotelDetailRoomModel.h"
#include "platform/controllers/AlertView.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

// What a book button picture says, for those who cannot see it.
const char* bookingWordOfImage(const std::string& image) {
    if (image == "danbao") return "担保";
    if (image == "yufu") return "预付";
    return "预订";
}

}  // namespace

HotelRoomTypeCell::HotelRoomTypeCell(std::string reuseIdentifier)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
    const int k = DisplayHelpers::fontStepForScreen();
    backgroundColor = pf::Color::rgb255(243, 243, 243);
    contentView()->backgroundColor = pf::Color::rgb255(243, 243, 243);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    welfareRoomImg_ = std::make_shared<pf::ImageView>();
    breakfast_ = std::make_shared<pf::Label>();
    breakfast_->setFont(pf::Font::system(14 + k));
    breakfast_->setTextColor(pf::Color::rgb255(76, 76, 76));
    limitTimeLabel_ = std::make_shared<pf::Label>();
    limitTimeLabel_->setFont(pf::Font::system(13 + k));
    limitTimeLabel_->setTextColor(pf::Color::rgb255(102, 102, 102));
    limitTimeLabel_->numberOfLines = 0;
    limitTimeLabel_->accessibilityIdentifier = kPlanNameId;
    price_ = std::make_shared<pf::Label>();
    price_->setFont(pf::Font::boldSystem(14 + k));
    price_->setTextAlignment(pf::TextAlignment::Right);
    orderButton_ = std::make_shared<pf::Button>();
    jifendikou_ = std::make_shared<pf::Label>();
    jifendikou_->setText(kPointsBadge);
    jifendikou_->setFont(pf::Font::system(10 + k));
    jifendikou_->setTextColor(pf::Color::rgb255(255, 55, 96));
    jifendikou_->setTextAlignment(pf::TextAlignment::Center);
    redPacketView_ = std::make_shared<pf::View>();
    redPacketView_->backgroundColor = pf::Color::clear();
    separator_ = std::make_shared<pf::View>();
    separator_->backgroundColor = pf::Color::rgb255(217, 217, 217);
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{welfareRoomImg_, breakfast_, limitTimeLabel_, price_,
                                                                 jifendikou_, redPacketView_, separator_}) {
        v->userInteractionEnabled = false;
        contentView()->addSubview(v);
    }
    contentView()->addSubview(orderButton_);
    resetToLayout();
}

std::shared_ptr<HotelRoomTypeCell> HotelRoomTypeCell::hotelRoomTypeCell(std::string reuseIdentifier) {
    auto cell = std::make_shared<HotelRoomTypeCell>(std::move(reuseIdentifier));
    cell->orderButton_->addTarget(cell, &HotelRoomTypeCell::orderBtn, pf::ControlEvents::TouchUpInside);
    return cell;
}

double HotelRoomTypeCell::rowHeight() { return DisplayHelpers::screenWidth() / 320 * 60; }

void HotelRoomTypeCell::setButtonImage(const char* name) {
    orderButton_->setImage(pf::Image::named(name), pf::ControlState::Normal);
    orderButton_->accessibilityLabel = bookingWordOfImage(name);
}

void HotelRoomTypeCell::resetToLayout() {
    welfareRoomImg_->setImage(nullptr);
    breakfast_->setText(kLaidOutBreakfast);
    limitTimeLabel_->setText("");
    limitTimeLabel_->hidden = false;
    limitTimeHeight_ = kNameHeight;
    price_->setText("");
    setButtonImage(kLaidOutButtonImage);
    orderButton_->setEnabled(true);
    bottomViewHeight_ = 0;
    jifendikou_->hidden = true;
    setNeedsLayout();
}

void HotelRoomTypeCell::prepareForReuse() {
    pf::TableViewCell::prepareForReuse();
    resetToLayout();
}

void HotelRoomTypeCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    breakfast_->setFrame(pf::Rect(14, 8, 90, 20));
    welfareRoomImg_->setFrame(pf::Rect(108, 10, 40, 16));
    limitTimeLabel_->setFrame(pf::Rect(14, 30, w * 0.45, limitTimeHeight_));
    price_->setFrame(pf::Rect(w - 170, 0, 90, h));
    // The right-hand column: the button over the points badge when the badge shows.
    const double buttonX = w - 14 - kButtonWidth;
    if (bottomViewHeight_ > 0) {
        orderButton_->setFrame(pf::Rect(buttonX, h / 2 - kButtonHeight + 2, kButtonWidth, kButtonHeight));
        jifendikou_->setFrame(pf::Rect(buttonX - 4, h / 2 + 4, kButtonWidth + 8, 14));
    } else {
        orderButton_->setFrame(pf::Rect(buttonX, (h - kButtonHeight) / 2, kButtonWidth, kButtonHeight));
        jifendikou_->setFrame(pf::Rect(buttonX - 4, h / 2 + kButtonHeight / 2, kButtonWidth + 8, 0));
    }
    redPacketView_->setFrame(pf::Rect(14, h - 1, 0, 0));
    separator_->setFrame(pf::Rect(separatedLineLeading_, h - 1, std::max(0.0, w - separatedLineLeading_), 1));
}

void HotelRoomTypeCell::setSeparatedLineLeading(double leading) {
    separatedLineLeading_ = leading;
    setNeedsLayout();
}

pf::AttributedString HotelRoomTypeCell::retunLowPrice(const std::string& price) const {
    const std::string text = "¥ " + price;
    pf::TextAttributes plain;
    plain.font = price_->font();
    plain.foregroundColor = price_->textColor();
    pf::AttributedString shown(text, plain);
    pf::TextAttributes figure;
    figure.font = pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen());
    const size_t length = pf::utf16Length(text);
    shown.addAttributes(figure, pf::Range{1, length - 1});
    return shown;
}

void HotelRoomTypeCell::setHotelPolicyModel(const std::shared_ptr<HotelPolicyModel>& policy) {
    hotelPolicyModel_ = policy;
    resetToLayout();
    if (!policy) return;
    if (policy->welfareRoomYN == "Y") {
        welfareRoomImg_->setImage(pf::Image::named("welfareRoom_hotel"));
    } else if (policy->preferentialRoomYN == "Y") {
        welfareRoomImg_->setImage(pf::Image::named("preferentialRoomYN_hotel"));
    }
    breakfast_->setText(HotelPolicyModel::shownBreakfast(policy->roomBreakfast));
    if (!policy->policyName.empty()) {
        limitTimeLabel_->setText(policy->policyName);
    } else {
        limitTimeLabel_->hidden = true;
        limitTimeHeight_ = 0;
    }
    price_->setAttributedText(retunLowPrice(policy->shownPrice()));
    const bool bookable = policy->bookingFlag == "0";
    orderButton_->setEnabled(bookable);
    const std::string& kind = policy->guaranteeType;
    if (kind == "0") {
        setButtonImage("preOrder");
    } else if (kind == "1") {
        setButtonImage("danbao");
    } else if (kind == "2" || kind == "3") {
        setButtonImage("yufu");
        if (bookable) {
            bottomViewHeight_ = kButtonHeight / 2;
            jifendikou_->hidden = false;
        }
    }
    setNeedsLayout();
}

void HotelRoomTypeCell::orderBtn() {
    if (!hotelPolicyModel_) return;
    const int64_t allowance = roomModel_ ? roomModel_->welfareAllowance() : 0;
    if (hotelPolicyModel_->welfareRoomYN == "Y" && allowance < 1) {
        pf::AlertView::create("", kUsedUp, {}, "确定")->show();
        return;
    }
    if (auto d = delegate.lock()) d->hotelRoomTypeCellOrederWithRoom(roomModel_, hotelPolicyModel_);
}
