#include "points/ScoreRechargeCells.h"

#include <cmath>

#include "core/DisplayHelpers.h"
#include "points/ScoreRechargeModels.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/QRVCaptchaView.h"

namespace {

const pf::Color kRowGrey = pf::Color::rgb255(112, 112, 112);
const pf::Color kRowRed = pf::Color::rgb255(240, 60, 70);
const pf::Color kRowLine = pf::Color::rgb255(224, 224, 224);

double rowWidth() { return pf::Screen::main().bounds().size.width; }
pf::Font rowFont(double size) { return pf::Font::system(size + DisplayHelpers::fontStepForScreen()); }


std::shared_ptr<pf::View> rowLine(const pf::Rect& frame) {
    auto line = std::make_shared<pf::View>(frame);
    line->backgroundColor = kRowLine;
    return line;
}

std::shared_ptr<pf::TextField> rowField(const pf::Rect& frame, const std::string& placeholder, const char* id) {
    auto field = std::make_shared<pf::TextField>(frame);
    field->setPlaceholder(placeholder);
    field->setFont(rowFont(15));
    field->clearButtonMode = pf::TextFieldViewMode::WhileEditing;
    field->keyboardType = pf::KeyboardType::ASCIICapable;
    field->returnKeyType = pf::ReturnKeyType::Done;
    field->accessibilityIdentifier = id;
    return field;
}

// The grey top of the amount and card rows: "充入账户" and the member's mobile (returned) over a line.
std::shared_ptr<pf::Label> addAccountTop(pf::TableViewCell& cell, double fontSize) {
    cell.selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell.backgroundColor = pf::Color::rgb255(243, 243, 243);
    cell.contentView()->backgroundColor = pf::Color::rgb255(243, 243, 243);
    const double w = rowWidth();
    cell.contentView()->addSubview(pointsLabel(pf::Rect(15, 15, 70, 20), "充入账户", fontSize, kRowGrey));
    auto account = pointsLabel(pf::Rect(90, 15, w - 105, 20), "", fontSize, kRowRed);
    cell.contentView()->addSubview(account);
    cell.contentView()->addSubview(rowLine(pf::Rect(15, 50, w - 30, 1)));
    return account;
}

}  // namespace

std::shared_ptr<pf::Label> pointsLabel(const pf::Rect& frame, const std::string& text, double size, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>(frame);
    label->setText(text);
    label->setFont(rowFont(size));
    label->setTextColor(color);
    return label;
}

// ---- Section header ----

ScoreRechargeSectionHeader::ScoreRechargeSectionHeader(const pf::Rect& frame, long section)
    : pf::Button(frame), section_(section) {
    backgroundColor = pf::Color::white();
    auto icon = std::make_shared<pf::ImageView>(pf::Rect(12, 15, 20, 20));
    icon->setImage(pf::Image::named(section == 0 ? "wallet_moneyPay" : "wallet_cardPay"));
    addSubview(icon);
    addSubview(pointsLabel(pf::Rect(37, 15, 120, 20), section == 0 ? "现金充值" : "卡券充值", 16, pf::Color::black()));
    arrowImageView_ = std::make_shared<pf::ImageView>(pf::Rect(frame.size.width - 25, 20, 15, 10));
    arrowImageView_->setImage(pf::Image::named("arrDown"));
    addSubview(arrowImageView_);
    addSubview(rowLine(pf::Rect(0, 49, rowWidth(), 1)));
}

std::shared_ptr<ScoreRechargeSectionHeader> ScoreRechargeSectionHeader::create(const pf::Rect& frame, long section) {
    auto header = std::make_shared<ScoreRechargeSectionHeader>(frame, section);
    header->addTarget(header, &ScoreRechargeSectionHeader::tapped, pf::ControlEvents::TouchUpInside);
    return header;
}

void ScoreRechargeSectionHeader::layoutSubviews() {
    pf::Button::layoutSubviews();
    arrowImageView_->setTransform(isSelected() ? pf::AffineTransform::rotation(0.999 * M_PI) : pf::AffineTransform::identity());
}

void ScoreRechargeSectionHeader::tapped() {
    setSelected(!isSelected());
    std::weak_ptr<ScoreRechargeSectionHeader> weak = std::static_pointer_cast<ScoreRechargeSectionHeader>(shared_from_this());
    const bool selected = isSelected();
    pf::animate(
        0.25,
        [weak, selected] {
            if (auto s = weak.lock()) {
                s->arrowImageView_->setTransform(selected ? pf::AffineTransform::rotation(0.999 * M_PI)
                                                          : pf::AffineTransform::identity());
            }
        },
        [weak](bool) {
            auto s = weak.lock();
            if (s && s->tapHandle) s->tapHandle(*s);
        });
}

// ---- Amount row ----

ScoreRechargeCell::ScoreRechargeCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "ScoreRechargeCellIden") {
    const double w = rowWidth();
    accountLabel_ = addAccountTop(*this, 16);
    moneyTextField_ = rowField(pf::Rect(15, 60, w - 60, 30), "一元等于500积分，系统自动取整", kAmountId);
    moneyTextField_->keyboardType = pf::KeyboardType::NumberPad;
    moneyTextField_->setFont(rowFont(16));
    contentView()->addSubview(moneyTextField_);
    contentView()->addSubview(pointsLabel(pf::Rect(w - 35, 65, 20, 20), "元", 16, kRowGrey));
}

void ScoreRechargeCell::setMobile(const std::string& mobile) { accountLabel_->setText(mobile); }

// ---- Bonus rules ----

ScoreRechargeRulesCell::ScoreRechargeRulesCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "ScoreRechargeRulesCellIden") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void ScoreRechargeRulesCell::setRules(const std::vector<std::shared_ptr<ScoreRecoIntroduceModel>>& rules) {
    for (const auto& sub : std::vector<std::shared_ptr<pf::View>>(contentView()->subviews())) sub->removeFromSuperview();
    const double half = (rowWidth() - 30) / 2;
    auto addLine = [&](double y, const std::string& money, const std::string& score, const pf::Color& color) {
        auto left = pointsLabel(pf::Rect(15, y, half, kLineHeight), money, 14, color);
        left->setTextAlignment(pf::TextAlignment::Center);
        auto right = pointsLabel(pf::Rect(15 + half, y, half, kLineHeight), score, 14, color);
        right->setTextAlignment(pf::TextAlignment::Center);
        contentView()->addSubview(left);
        contentView()->addSubview(right);
        contentView()->addSubview(rowLine(pf::Rect(15, y + kLineHeight - 0.5, rowWidth() - 30, 0.5)));
    };
    addLine(3, "单次充值金额（元）", "赠送（积分）", pf::Color::black());
    double y = kTitleHeight;
    for (const auto& rule : rules) {
        addLine(y, DisplayHelpers::zeroIfNullText(pf::Value(rule->moneyMsg)),
                DisplayHelpers::zeroIfNullText(pf::Value(rule->scoreMsg)), kRowGrey);
        y += kLineHeight;
    }
}

// ---- Card-coupon row ----

double ScoreRechargeCardCell::height() { return (rowWidth() - 60) / 5 + 232; }

ScoreRechargeCardCell::ScoreRechargeCardCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "ScoreRechargeCardCellIden") {
    const double w = rowWidth();
    accountLabel_ = addAccountTop(*this, 15);
    contentView()->addSubview(pointsLabel(pf::Rect(15, 60, 60, 30), "密码", 15, kRowGrey));
    cardPasswordTextField_ = rowField(pf::Rect(80, 60, w - 95, 30), "输入卡券密码", kPasswordId);
    contentView()->addSubview(cardPasswordTextField_);
    contentView()->addSubview(rowLine(pf::Rect(15, 100, w - 30, 1)));
    contentView()->addSubview(pointsLabel(pf::Rect(15, 113, 60, 30), "验证码", 15, kRowGrey));
    codeTextField_ = rowField(pf::Rect(80, 113, w - 200, 30), "输入验证码", kCodeId);
    contentView()->addSubview(codeTextField_);
    contentView()->addSubview(rowLine(pf::Rect(w - 112, 113, 1, 35)));
    captchaView_ = QRVCaptchaView::create(pf::Rect(w - 105, 110, 90, 35));
    captchaView_->accessibilityIdentifier = kCaptchaId;
    contentView()->addSubview(captchaView_);

    // The partners' area, white, to the bottom of the row.
    auto area = std::make_shared<pf::View>(pf::Rect(0, 155, w, height() - 155));
    area->backgroundColor = pf::Color::white();
    auto desc = pointsLabel(pf::Rect(15, 10, w - 30, 32),
                         "温馨提示：现以下商户平台积分可兑换澜享汇卡券，详情请登录各大商户积分商城查询。", 12,
                         pf::Color::rgb255(102, 102, 102));
    desc->numberOfLines = 0;
    area->addSubview(desc);
    const double tile = (w - 60) / 5;
    logoStrip_ = std::make_shared<pf::ScrollView>(pf::Rect(0, 45, w, tile + 20));
    logoStrip_->backgroundColor = pf::Color::white();
    logoStrip_->showsHorizontalScrollIndicator = false;
    logoStrip_->accessibilityIdentifier = "partnerLogos";
    area->addSubview(logoStrip_);
    contentView()->addSubview(area);
    buildTiles();
}

void ScoreRechargeCardCell::setMobile(const std::string& mobile) { accountLabel_->setText(mobile); }

void ScoreRechargeCardCell::setPartners(const std::shared_ptr<const std::vector<std::shared_ptr<PartnerInfo>>>& partners) {
    if (tilesBuilt_ && partners == partners_) return;
    partners_ = partners;
    buildTiles();
}

void ScoreRechargeCardCell::buildTiles() {
    tilesBuilt_ = true;
    for (const auto& sub : std::vector<std::shared_ptr<pf::View>>(logoStrip_->subviews())) sub->removeFromSuperview();
    const double tile = (rowWidth() - 60) / 5;
    const size_t count = partners_ ? partners_->size() : 0;
    for (size_t i = 0; i <= count; ++i) {
        const double x = 15 + double(i) * (tile + 10);
        auto image = std::make_shared<pf::ImageView>(pf::Rect(x, 0, tile, tile));
        image->contentMode = pf::ContentMode::ScaleAspectFit;
        image->layer().cornerRadius = 8;
        image->clipsToBounds = true;
        image->layer().borderWidth = 1;
        image->layer().borderColor = pf::Color::rgb255(217, 217, 217);
        const std::string title = i < count ? (*partners_)[i]->title : kComingSoon;
        if (i < count) {
            pf::ImageLoader::shared().setImage(image, (*partners_)[i]->address, "default_monkey_gray");
        } else {
            image->setImage(pf::Image::named("default_monkey_gray"));
        }
        auto label = pointsLabel(pf::Rect(x, tile, tile, 20), title, 11, pf::Color::rgb255(26, 26, 26));
        label->setTextAlignment(pf::TextAlignment::Center);
        logoStrip_->addSubview(image);
        logoStrip_->addSubview(label);
    }
    logoStrip_->setContentSize(pf::Size(15 + double(count + 1) * (tile + 10) + 5, tile + 20));
}
