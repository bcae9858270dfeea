#include "flight/order/TRAccidentInsuranceInfoCell.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"

std::shared_ptr<TRAccidentInsuranceInfoCell> TRAccidentInsuranceInfoCell::create() {
    auto cell = std::make_shared<TRAccidentInsuranceInfoCell>();
    cell->setUp();
    return cell;
}

TRAccidentInsuranceInfoCell::TRAccidentInsuranceInfoCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int step = DisplayHelpers::screenFontStep();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto content = contentView();
    nameLabel_ = std::make_shared<pf::Label>();
    nameLabel_->setFont(pf::Font::system(12 + step));
    nameLabel_->setTextColor(pf::Color::rgb255(26, 26, 26));
    priceLabel_ = std::make_shared<pf::Label>();
    priceLabel_->setFont(pf::Font::system(12 + step));
    priceLabel_->setTextColor(pf::Color::rgb255(253, 55, 96));
    priceLabel_->setText(kPriceText);
    quotaLabel_ = std::make_shared<pf::Label>();
    quotaLabel_->setFont(pf::Font::system(11 + step));
    quotaLabel_->setTextColor(pf::Color::rgb255(153, 153, 153));
    quotaLabel_->setText(kQuotaText);
    switchBtn_ = std::make_shared<pf::Switch>();
    selectedBtn_ = pf::Button::create();
    unfoldBtn_ = pf::Button::create();
    noticeBtn_ = pf::Button::create();
    noticeBtn_->setImage(pf::Image::named("in"), pf::ControlState::Normal);
    noticeBtn_->accessibilityLabel = kNoticeTitle;
    lineview_ = std::make_shared<pf::View>();
    lineview_->backgroundColor = pf::Color::rgb255(210, 210, 210);
    for (const std::shared_ptr<pf::View>& v :
         std::initializer_list<std::shared_ptr<pf::View>>{nameLabel_, priceLabel_, quotaLabel_, noticeBtn_,
                                                          selectedBtn_, unfoldBtn_, switchBtn_, lineview_}) {
        content->addSubview(v);
    }
}

void TRAccidentInsuranceInfoCell::setUp() {
    auto self = sharedSelf(this);
    selectedBtn_->addTarget(self, &TRAccidentInsuranceInfoCell::selectedBtnClick, pf::ControlEvents::TouchUpInside);
    unfoldBtn_->addTarget(self, &TRAccidentInsuranceInfoCell::unfoldBtnClick, pf::ControlEvents::TouchUpInside);
    noticeBtn_->addTarget(self, &TRAccidentInsuranceInfoCell::accidentInforBtn, pf::ControlEvents::TouchUpInside);
}

void TRAccidentInsuranceInfoCell::selectedBtnClick() {
    if (auto d = delegate.lock()) d->accidentInsuranceInfoCellSelectedBtnClickWithProductsModel(productsModel_);
}

void TRAccidentInsuranceInfoCell::unfoldBtnClick() {
    if (auto d = delegate.lock()) d->accidentInsuranceInfoCellUnfoldBtnClickWithProductsModel(productsModel_);
}

void TRAccidentInsuranceInfoCell::accidentInforBtn() {
    if (auto d = delegate.lock()) d->addidentInforBtnClick();
}

void TRAccidentInsuranceInfoCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double w = b.width();
    const double h = b.height();
    nameLabel_->setFrame({15, 0, 80, h});
    noticeBtn_->setFrame({95, (h - 24) / 2, 24, 24});
    priceLabel_->setFrame({125, 0, 60, h});
    quotaLabel_->setFrame({185, 0, std::max(0.0, w - 66 - 185), h});
    switchBtn_->setFrame({w - 66, (h - 31) / 2, 51, 31});
    selectedBtn_->setFrame({0, 0, 0, 0});
    unfoldBtn_->setFrame({0, 0, 0, 0});
    lineview_->setFrame({10, h - 0.5, std::max(0.0, w - 20), 0.5});
}
