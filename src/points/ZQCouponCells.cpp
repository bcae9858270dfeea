#include "points/ZQCouponCells.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "points/ZQCouponModel.h"

namespace {

const pf::Color kCouponRed = pf::Color::rgb255(255, 0, 88);
const pf::Color kCouponGrey = pf::Color::rgb255(131, 131, 131);
const pf::Color kCouponBackground = pf::Color::rgb255(241, 242, 243);

double couponWidth() { return pf::Screen::main().bounds().size.width; }
pf::Font couponFont(double size) { return pf::Font::system(size + DisplayHelpers::fontStepForScreen()); }

std::shared_ptr<pf::Label> couponLabel(double size, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>(pf::Rect());
    label->setFont(couponFont(size));
    label->setTextColor(color);
    return label;
}

struct Kind {
    const char* usableIcon;
    const char* spentIcon;
    const char* rules;
    const char* place;
};
const Kind* kindOf(const std::string& couponType) {
    static const Kind kFlight{"fligh_blue", "fligh_grey", "若退票则该代金券不能退回", "购买机票"};
    static const Kind kHotel{"hotail_red", "hotail_grey", "若退订则该代金券不能退回", "入住酒店"};
    if (couponType == "1") return &kFlight;
    if (couponType == "2") return &kHotel;
    return nullptr;
}

}  // namespace

// ---- The binding row ----

ZQCoponAddCell::ZQCoponAddCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "ZQCoponAddCell") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const double w = couponWidth();
    textField_ = std::make_shared<pf::TextField>(pf::Rect(15, 7, w - 110, 30));
    textField_->setPlaceholder("请输入代金券码");
    textField_->setFont(couponFont(14));
    textField_->accessibilityIdentifier = kFieldId;
    contentView()->addSubview(textField_);
    addBtn_ = std::make_shared<pf::Button>(pf::Rect(w - 80, 7, 65, 30));
    addBtn_->setBackgroundImage(pf::Image::named("couponbtnbg"), pf::ControlState::Normal);
    addBtn_->backgroundColor = kCouponRed;
    addBtn_->setTitle(kAddTitle, pf::ControlState::Normal);
    addBtn_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    addBtn_->titleLabel()->setFont(couponFont(15));
    addBtn_->layer().cornerRadius = 3;
    addBtn_->layer().masksToBounds = true;
    // The button belongs to the row, so its action may name the row itself.
    addBtn_->addAction([this](pf::Control&) { addCopon(); }, pf::ControlEvents::TouchUpInside);
    contentView()->addSubview(addBtn_);
    auto line = std::make_shared<pf::View>(pf::Rect(0, 43.5, w, 0.5));
    line->backgroundColor = pf::Color::lightGray();
    contentView()->addSubview(line);
}

void ZQCoponAddCell::addCopon() {
    if (addBtnClick) addBtnClick(textField_->text());
}

// ---- A voucher ----

ZQCouponCell::ZQCouponCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = kCouponBackground;
    contentView()->backgroundColor = kCouponBackground;
    leftViewWidth_ = 100 * couponWidth() / 320;
    couponBackgroundView_ = std::make_shared<pf::ImageView>(pf::Rect());
    contentView()->addSubview(couponBackgroundView_);
    couponPriceLabel_ = couponLabel(36, kCouponRed);
    couponPriceLabel_->setTextAlignment(pf::TextAlignment::Center);
    couponDetailLabel_ = couponLabel(14, pf::Color::black());  // reads on the red and the grey
    couponDetailLabel_->setTextAlignment(pf::TextAlignment::Center);
    couponTitleButton_ = std::make_shared<pf::Button>(pf::Rect());
    couponTitleButton_->userInteractionEnabled = false;
    couponTitleButton_->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Left;
    // 4 points right of the icon: the title moves by 4 and keeps its whole width.
    couponTitleButton_->titleEdgeInsets = pf::EdgeInsets{0, 4, 0, -4};
    couponTitleButton_->titleLabel()->setFont(couponFont(14));
    codeLabel_ = couponLabel(12, kCouponGrey);
    useSpaceLabel_ = couponLabel(12, kCouponGrey);
    rulesLabel_ = couponLabel(12, kCouponGrey);
    expireLabel_ = couponLabel(12, kCouponGrey);
    couponUseImage_ = std::make_shared<pf::ImageView>(pf::Rect());
    for (const auto& v : std::initializer_list<std::shared_ptr<pf::View>>{
             couponPriceLabel_, couponDetailLabel_, couponTitleButton_, codeLabel_, useSpaceLabel_, rulesLabel_,
             expireLabel_, couponUseImage_}) {
        contentView()->addSubview(v);
    }
}

void ZQCouponCell::setCouponModel(const std::shared_ptr<ZQCouponModel>& coupon) {
    couponModel_ = coupon;
    if (!coupon) return;
    const auto batch = coupon->ezyCouponRuleCanalEntity ? coupon->ezyCouponRuleCanalEntity
                                                        : std::make_shared<ZQRuleCanalEntityModel>();
    const auto kind = batch->ezyCoupon ? batch->ezyCoupon : std::make_shared<ZQEzyCouponModel>();
    const bool usable = coupon->isuse == "2";
    const pf::Color tone = usable ? kCouponRed : kCouponGrey;
    // The face value and minimum show by their integer value written out ("50.5" and "50元" show
    // 50, "99999999999" as it is; none or below zero 0).
    const std::string face = Amounts::shownIntegerValue(kind->discount);

    pf::AttributedString price("￥" + face);
    price.addForegroundColor(tone, {0, price.length()});
    price.addFont(couponFont(17), {0, 1});
    price.addFont(couponFont(40), {1, price.length() - 1});
    couponPriceLabel_->setAttributedText(price);

    if (kind->useType == "1") {
        couponDetailLabel_->setText("满" + Amounts::shownIntegerValue(kind->moneyHightline) + "减" + face);
    } else if (kind->useType == "2") {
        couponDetailLabel_->setText("付款时可用");
    } else {
        couponDetailLabel_->setText("");
    }
    couponDetailLabel_->backgroundColor = tone;

    codeLabel_->setText("券码  " + coupon->stringCode);
    expireLabel_->setText("请于 " + batch->endeffectTime.substr(0, 10) + " 前使用");
    couponTitleButton_->setTitle(kind->ticketMainTitle, pf::ControlState::Normal);
    couponTitleButton_->setTitleColor(tone, pf::ControlState::Normal);

    couponBackgroundView_->setImage(pf::Image::named(usable ? "couponbg_red" : "couponbg_grey"));
    const char* stamp = usable ? "circle_use" : coupon->isuse == "1" ? "circle_useout" : "circle_timeout";
    couponUseImage_->setImage(pf::Image::named(stamp));

    const Kind* k = kindOf(kind->couponType);
    couponTitleButton_->setImage(k ? pf::Image::named(usable ? k->usableIcon : k->spentIcon) : nullptr,
                                 pf::ControlState::Normal);
    rulesLabel_->setText(k ? k->rules : "");
    useSpaceLabel_->setText(k ? pf::format("仅能在%s时使用", k->place) : std::string());
    setNeedsLayout();
}

void ZQCouponCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Size size = contentView()->bounds().size;
    const pf::Rect ticket(10, 8, size.width - 20, size.height - 8);
    couponBackgroundView_->setFrame(ticket);
    const double left = ticket.origin.x;
    couponPriceLabel_->setFrame(pf::Rect(left, ticket.origin.y + 14, leftViewWidth_, 50));
    couponDetailLabel_->setFrame(pf::Rect(left + 10, ticket.origin.y + 70, leftViewWidth_ - 20, 22));
    const double x = left + leftViewWidth_ + 10;
    const double width = ticket.maxX() - x - 10;
    couponTitleButton_->setFrame(pf::Rect(x, ticket.origin.y + 8, width - 50, 22));
    codeLabel_->setFrame(pf::Rect(x, ticket.origin.y + 34, width, 16));
    useSpaceLabel_->setFrame(pf::Rect(x, ticket.origin.y + 52, width, 16));
    rulesLabel_->setFrame(pf::Rect(x, ticket.origin.y + 70, width, 16));
    expireLabel_->setFrame(pf::Rect(x, ticket.origin.y + 88, width, 16));
    couponUseImage_->setFrame(pf::Rect(ticket.maxX() - 56, ticket.origin.y + 4, 50, 50));
}
