#include "community/companions/PartnerTableViewCell.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kPartnerMargin = 10;

pf::Font partnerFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }
double partnerLine(double base) { return pf::TextMetrics::current().lineHeight(partnerFont(base)); }

std::shared_ptr<pf::Label> partnerLabel(const pf::Font& font, const pf::Color& colour) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(font);
    label->setTextColor(colour);
    return label;
}

std::shared_ptr<pf::Button> framedButton(const char* title, const pf::Color& titleColour, const pf::Color& border, long tag) {
    auto button = pf::Button::create();
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(titleColour, pf::ControlState::Normal);
    button->titleLabel()->setFont(partnerFont(14));
    button->clipsToBounds = true;
    button->layer().cornerRadius = 3;
    button->layer().borderWidth = 1;
    button->layer().borderColor = border;
    button->tag = tag;
    return button;
}

}  // namespace

std::shared_ptr<PartnerTableViewCell> PartnerTableViewCell::create() {
    auto cell = std::make_shared<PartnerTableViewCell>();
    cell->cancel_->addTarget(cell, &PartnerTableViewCell::cancelButttonClick, pf::ControlEvents::TouchUpInside);
    cell->look_->addTarget(cell, &PartnerTableViewCell::cancelButttonClick, pf::ControlEvents::TouchUpInside);
    cell->signupButton_->addTarget(cell, &PartnerTableViewCell::signupButtonClick, pf::ControlEvents::TouchUpInside);
    return cell;
}

void PartnerTableViewCell::registerIn(pf::TableView& tableView) {
    tableView.registerClass(kReuseIdentifier, [] { return PartnerTableViewCell::create(); });
}

PartnerTableViewCell::PartnerTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    const pf::Color grey = pf::Color::rgb255(105, 105, 105);
    title_ = partnerLabel(pf::Font::boldSystem(15 + DisplayHelpers::fontStepForScreen()), pf::Color::rgb255(26, 26, 26));
    title_->numberOfLines = 0;
    circle_ = std::make_shared<pf::View>();
    circle_->backgroundColor = pf::Color::rgb255(255, 55, 96);
    circle_->clipsToBounds = true;
    circle_->layer().cornerRadius = 4;
    circle_->accessibilityLabel = "未读";
    time_ = partnerLabel(partnerFont(14), pf::Color::rgb255(153, 153, 153));
    like_ = partnerLabel(partnerFont(14), grey);
    likeState_ = partnerLabel(partnerFont(13), grey);
    likeState_->setText("喜欢");
    signup_ = partnerLabel(partnerFont(14), grey);
    signupState_ = partnerLabel(partnerFont(14), grey);
    signupState_->setText("报名");
    signupButton_ = pf::Button::create();
    signupButton_->titleLabel()->setFont(partnerFont(13));
    signupButton_->accessibilityLabel = "报名人数";
    state_ = partnerLabel(partnerFont(14), pf::Color::rgb255(253, 55, 96));
    state_->setTextAlignment(pf::TextAlignment::Right);
    cancel_ = framedButton(kCancelTitle, pf::Color::rgb255(76, 76, 76), pf::Color::rgb255(153, 153, 153), 1);
    look_ = framedButton(kApplicantsTitle, pf::Color::rgb255(253, 55, 96), pf::Color::rgb255(253, 55, 96), 0);
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{title_, circle_, time_, like_, likeState_, signup_,
                                                                signupState_, signupButton_, state_, cancel_, look_}) {
        contentView()->addSubview(v);
    }
}

void PartnerTableViewCell::cancelButttonClick(pf::Button& sender) {
    if (cancelButtonClick) cancelButtonClick(sender.tag);
}

void PartnerTableViewCell::signupButtonClick() {
    if (signuoButtonClick) signuoButtonClick();
}

void PartnerTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double w = b.width();
    const auto& metrics = pf::TextMetrics::current();
    const double titleHeight = metrics.measure(title_->attributedText(), title_->font(), w - 2 * kPartnerMargin).height;
    title_->setFrame({kPartnerMargin, kPartnerMargin, w - 2 * kPartnerMargin - 10, titleHeight});
    circle_->setFrame({w - kPartnerMargin - 8, kPartnerMargin, 8, 8});

    const double line = partnerLine(14);
    double y = kPartnerMargin + titleHeight + 8;
    time_->setFrame({kPartnerMargin, y, 100, line});
    state_->setFrame({w - kPartnerMargin - 80, y, 80, line});
    y += line + 8;
    like_->setFrame({kPartnerMargin, y, 30, line});
    likeState_->setFrame({kPartnerMargin + 30, y, 40, line});
    signup_->setFrame({kPartnerMargin + 80, y, 30, line});
    signupState_->setFrame({kPartnerMargin + 110, y, 40, line});
    signupButton_->setFrame({kPartnerMargin + 80, y, 70, line});

    const double buttonWidth = DisplayHelpers::widthScale(60);
    const double buttonHeight = 28;
    const double buttonsY = std::max(y, b.height() - kPartnerMargin - buttonHeight);
    look_->setFrame({w - kPartnerMargin - buttonWidth, buttonsY, buttonWidth, buttonHeight});
    cancel_->setFrame({w - 2 * kPartnerMargin - 2 * buttonWidth, buttonsY, buttonWidth, buttonHeight});
}
