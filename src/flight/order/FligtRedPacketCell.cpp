#include "flight/order/FligtRedPacketCell.h"

#include "core/Amounts.h"
#include "core/SharedSelf.h"
#include "flight/order/FlightCouponModel.h"
#include "flight/search/FlightNumbers.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

std::shared_ptr<FligtRedPacketCell> FligtRedPacketCell::create() {
    auto cell = std::make_shared<FligtRedPacketCell>();
    cell->setUp();
    return cell;
}

FligtRedPacketCell::FligtRedPacketCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto content = contentView();
    iconImageView_ = std::make_shared<pf::ImageView>(pf::Image::named("redPacketIcon"));
    title_ = std::make_shared<pf::Label>();
    title_->setTextColor(pf::Color::rgb255(26, 26, 26));
    endTime_ = std::make_shared<pf::Label>();
    endTime_->setTextColor(pf::Color::rgb255(153, 153, 153));
    useBtn_ = pf::Button::create();
    useBtn_->setImage(pf::Image::named(kUnselectedImage), pf::ControlState::Normal);
    useBtn_->setImage(pf::Image::named(kSelectedImage), pf::ControlState::Selected);
    useBtn_->accessibilityLabel = "使用";
    ruleBtn_ = pf::Button::create();
    ruleBtn_->setTitle(kRulesTitle, pf::ControlState::Normal);
    ruleBtn_->setTitleColor(pf::Color::rgb255(66, 193, 234), pf::ControlState::Normal);
    ruleBtn_->titleLabel()->setFont(pf::Font::system(11));
    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(210, 210, 210);
    for (const std::shared_ptr<pf::View>& v : std::initializer_list<std::shared_ptr<pf::View>>{
             iconImageView_, title_, endTime_, ruleBtn_, useBtn_, line_}) {
        content->addSubview(v);
    }
}

void FligtRedPacketCell::setUp() {
    auto self = sharedSelf(this);
    useBtn_->addTarget(self, &FligtRedPacketCell::useBtnClick, pf::ControlEvents::TouchUpInside);
    ruleBtn_->addTarget(self, &FligtRedPacketCell::useInfo, pf::ControlEvents::TouchUpInside);
}

std::string FligtRedPacketCell::titleText(const FlightCouponModel& coupon) {
    const auto& c = coupon.coupon();
    return c.ticketMainTitle + "  (" + (c.hasMinimumSpend() ? "满减" : "直减") + FlightNumbers::asWritten(c.discount) + "元)";
}

std::string FligtRedPacketCell::expiryText(const FlightCouponModel& coupon) {
    const std::string& end = coupon.endeffectTime();
    return "过期时间 " + pf::substring(end, 0, 11);
}

void FligtRedPacketCell::setDataDic(std::shared_ptr<FlightCouponModel> coupon) {
    dataDic_ = std::move(coupon);
    if (!dataDic_) return;
    title_->setText(titleText(*dataDic_));
    endTime_->setText(expiryText(*dataDic_));
}

void FligtRedPacketCell::useBtnClick() {
    auto d = delegate.lock();
    if (!d) return;
    auto keep = sharedSelf(this);
    const long price = dataDic_ ? Amounts::integerValue(dataDic_->coupon().discount) : 0;
    if (!useBtn_->isSelected()) {
        useBtn_->setSelected(true);
        d->useRedPacketForPrice(price, type, index);
    } else {
        useBtn_->setSelected(false);
        d->deuseRedPacketForPrice(price, type, index);
    }
}

void FligtRedPacketCell::useInfo() {
    if (auto d = delegate.lock()) d->showUseInfoAboutType(type != 0 ? 4 : 3);
}

void FligtRedPacketCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double w = b.width();
    const double h = b.height();
    iconImageView_->setFrame({15, (h - 20) / 2, 20, 20});
    title_->setFrame({42, 2, std::max(0.0, w - 42 - 110), h / 2 - 2});
    endTime_->setFrame({42, h / 2, std::max(0.0, w - 42 - 110), h / 2 - 2});
    ruleBtn_->setFrame({w - 105, (h - 24) / 2, 55, 24});
    useBtn_->setFrame({w - 45, (h - 30) / 2, 30, 30});
    line_->setFrame({10, h - 0.5, std::max(0.0, w - 20), 0.5});
}
