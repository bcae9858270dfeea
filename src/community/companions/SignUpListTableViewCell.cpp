#include "community/companions/SignUpListTableViewCell.h"

#include <algorithm>

#include "community/companions/ZQBookingListModel.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"

namespace {

const pf::Color kSignUpGrey = pf::Color::rgb255(76, 76, 76);

pf::Font signUpFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

double signUpLine(double base) { return pf::TextMetrics::current().lineHeight(signUpFont(base)); }

// The avatar, name and time block.
double signUpTopHeight() { return signUpLine(15) + 31 + signUpLine(14); }
// The contact block.
double signUpCenterHeight() { return DisplayHelpers::widthScale(50); }
// The decision buttons.
double signUpBottomHeight() { return DisplayHelpers::widthScale(55); }

std::shared_ptr<pf::Label> signUpLabel(double fontSize, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(signUpFont(fontSize));
    label->setTextColor(color);
    return label;
}

std::shared_ptr<pf::Button> decisionButton(const pf::Color& color) {
    auto button = pf::Button::create();
    button->titleLabel()->setFont(signUpFont(16));
    button->setTitleColor(color, pf::ControlState::Normal);
    button->backgroundColor = pf::Color::white();
    return button;
}

}  // namespace

std::shared_ptr<SignUpListTableViewCell> SignUpListTableViewCell::cellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<SignUpListTableViewCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return cell;
    }
    return create();
}

std::shared_ptr<SignUpListTableViewCell> SignUpListTableViewCell::create() {
    auto cell = std::make_shared<SignUpListTableViewCell>();
    cell->headButton_->addTarget(cell, &SignUpListTableViewCell::iconImgClick, pf::ControlEvents::TouchUpInside);
    cell->agreeButton_->addTarget(cell, &SignUpListTableViewCell::agreeTapped, pf::ControlEvents::TouchUpInside);
    cell->refuseButton_->addTarget(cell, &SignUpListTableViewCell::refuseTapped, pf::ControlEvents::TouchUpInside);
    cell->mobilePhoneImgView_->addTarget(cell, &SignUpListTableViewCell::telephoneTapped,
                                         pf::ControlEvents::TouchUpInside);
    return cell;
}

SignUpListTableViewCell::SignUpListTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    backgroundColor = pf::Color::rgb255(243, 243, 243);
    user_head_image_ = std::make_shared<pf::ImageView>(pf::Image::named("set_news"));
    user_head_image_->clipsToBounds = true;
    contentView()->addSubview(user_head_image_);
    headButton_ = pf::Button::create();
    headButton_->accessibilityLabel = "头像";
    contentView()->addSubview(headButton_);
    name_label_ = signUpLabel(15, pf::Color::rgb255(26, 26, 26));
    contentView()->addSubview(name_label_);
    ageButton_ = pf::Button::create();
    ageButton_->titleLabel()->setFont(signUpFont(11));
    ageButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    ageButton_->layer().cornerRadius = 3;
    ageButton_->clipsToBounds = true;
    ageButton_->userInteractionEnabled = false;
    contentView()->addSubview(ageButton_);
    time_label_ = signUpLabel(14, pf::Color::rgb255(153, 153, 153));
    contentView()->addSubview(time_label_);
    describe_label_ = signUpLabel(14, kSignUpGrey);
    contentView()->addSubview(describe_label_);
    callheLabel_ = signUpLabel(17, kSignUpGrey);
    contentView()->addSubview(callheLabel_);
    number_label_ = signUpLabel(17, kSignUpGrey);
    contentView()->addSubview(number_label_);
    mobilePhoneImgView_ = pf::Button::create();
    mobilePhoneImgView_->setImage(pf::Image::named("telephone"), pf::ControlState::Normal);
    mobilePhoneImgView_->accessibilityLabel = "电话";
    contentView()->addSubview(mobilePhoneImgView_);
    refuseButton_ = decisionButton(kSignUpGrey);
    contentView()->addSubview(refuseButton_);
    agreeButton_ = decisionButton(pf::Color::rgb255(253, 55, 96));
    contentView()->addSubview(agreeButton_);
}

double SignUpListTableViewCell::rowHeight() {
    return signUpTopHeight() + signUpCenterHeight() + 10 + signUpBottomHeight();
}

void SignUpListTableViewCell::setApplicant(const ZQBookingListModel& applicant) {
    setStateWith(applicant.status);
    pf::ImageLoader::shared().setImage(user_head_image_, applicant.headUrl, "set_news");
    setAgeNumber(pf::format("%ld", long(applicant.age)), applicant.sex);
    // An applicant without a name or a mobile keeps the label as it was.
    if (!applicant.name.empty()) {
        name_label_->setText(applicant.name);
    } else if (!applicant.mobile.empty()) {
        name_label_->setText(DisplayHelpers::maskedMobile(applicant.mobile));
    }
    describe_label_->setText(applicant.content);
    time_label_->setText(pf::substringTo(applicant.createTime, 16));
    const bool masked = applicant.status == 0 || applicant.status == 2;
    number_label_->setText(masked ? DisplayHelpers::maskedMobile(applicant.mobile) : applicant.mobile);
    setNeedsLayout();
}

void SignUpListTableViewCell::setStateWith(long state) {
    stateNumber_ = state;
    switch (state) {
        case 0:
            refuseButton_->setTitle("残忍拒绝", pf::ControlState::Normal);
            agreeButton_->setTitle("爽快同意", pf::ControlState::Normal);
            agreeButton_->hidden = false;
            mobilePhoneImgView_->hidden = true;
            break;
        case 1:
            refuseButton_->setTitle("已同意", pf::ControlState::Normal);
            agreeButton_->hidden = true;
            mobilePhoneImgView_->hidden = false;
            break;
        case 2:
            refuseButton_->setTitle("已拒绝", pf::ControlState::Normal);
            agreeButton_->hidden = true;
            mobilePhoneImgView_->hidden = true;
            break;
        default:
            return;
    }
    setNeedsLayout();
}

void SignUpListTableViewCell::setAgeNumber(const std::string& age, const std::string& sex) {
    const bool man = sex == "0";
    ageButton_->setImage(pf::Image::named(man ? "nan" : "nv"), pf::ControlState::Normal);
    ageButton_->backgroundColor = man ? pf::Color::rgb255(56, 180, 229) : pf::Color::rgb255(255, 55, 96);
    ageButton_->setTitle(pf::format(" %s岁", age.c_str()), pf::ControlState::Normal);
    callheLabel_->setText(man ? "联系他：" : "联系她：");
}

void SignUpListTableViewCell::iconImgClick() {
    if (iconClick) iconClick();
}

void SignUpListTableViewCell::agreeTapped() {
    if (stateNumber_ == 0 && agreeButtonClick) agreeButtonClick();
}

void SignUpListTableViewCell::refuseTapped() {
    if (stateNumber_ == 0 && refuseButtonClick) refuseButtonClick();
}

void SignUpListTableViewCell::telephoneTapped() {
    if (telephoneButtonClick) telephoneButtonClick(number_label_->text());
}

void SignUpListTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = DisplayHelpers::screenWidth();
    const double side = DisplayHelpers::widthScale(30);
    const double top = signUpTopHeight();
    user_head_image_->setFrame({10, 10, side, side});
    user_head_image_->layer().cornerRadius = side / 2;
    headButton_->setFrame(user_head_image_->frame());
    const double nameWidth = std::min(pf::TextMetrics::current().widthOf(name_label_->text(), name_label_->font()) + 1,
                                      w - side - 150);
    name_label_->setFrame({side + 20, 10, nameWidth, signUpLine(15)});
    ageButton_->setFrame({name_label_->frame().maxX() + 6, 10, 44, signUpLine(15)});
    // The time ends 10 from the right, at least 120 wide, as wide as it is on a large screen's font.
    const double timeWidth =
        std::max(120.0, pf::TextMetrics::current().widthOf(time_label_->text(), time_label_->font()) + 1);
    time_label_->setFrame({w - 10 - timeWidth, 10, timeWidth, signUpLine(14)});
    describe_label_->setFrame({side + 20, 10 + signUpLine(15) + 11, w - side - 30, signUpLine(14)});
    // The contact block, on white.
    const double center = signUpCenterHeight();
    callheLabel_->setFrame({10, top, 80, center});
    number_label_->setFrame({90, top, w - 150, center});
    mobilePhoneImgView_->setFrame({w - 50, top + (center - 40) / 2, 40, 40});
    // The decision buttons, 10 below; a decided row has one button across the width.
    const double buttons = top + center + 10;
    const double bottom = signUpBottomHeight();
    if (agreeButton_->hidden) {
        refuseButton_->setFrame({0, buttons, w, bottom});
    } else {
        refuseButton_->setFrame({0, buttons, (w - 1) / 2, bottom});
        agreeButton_->setFrame({(w + 1) / 2, buttons, (w - 1) / 2, bottom});
    }
}
