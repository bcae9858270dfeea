#include "widgets/ScoreOprationCell.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

const pf::Color kCaptionGrey = pf::Color::rgb255(102, 102, 102);

std::shared_ptr<pf::Label> rowLabel(const std::string& text, double size, const pf::Color& colour) {
    auto label = std::make_shared<pf::Label>();
    label->setText(text);
    label->setFont(pf::Font::system(size + DisplayHelpers::screenFontStep()));
    label->setTextColor(colour);
    label->setTextAlignment(pf::TextAlignment::Center);
    label->userInteractionEnabled = false;
    return label;
}

std::shared_ptr<pf::Button> halfButton() {
    auto button = std::make_shared<pf::Button>();
    button->backgroundColor = pf::Color::white();
    button->layer().cornerRadius = 4;
    button->clipsToBounds = true;
    return button;
}

}  // namespace

std::shared_ptr<ScoreOprationCell> ScoreOprationCell::create(double height) {
    auto cell = std::make_shared<ScoreOprationCell>(height);
    std::weak_ptr<ScoreOprationCell> weak = cell;
    cell->loginButton_->addAction(
        [weak](pf::Control&) {
            if (auto s = weak.lock()) s->loginBtnClick();
        },
        pf::ControlEvents::TouchUpInside);
    return cell;
}

ScoreOprationCell::ScoreOprationCell(double height)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    setFrame(pf::Rect(0, 0, DisplayHelpers::screenWidth(), height));
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    left_view_width = (DisplayHelpers::screenWidth() - 20) / 2;
    left_icon_centery = height / 5;
    right_button_centery = height / 6;
    leftBgButton_ = halfButton();
    rightBgButton_ = halfButton();
    leftIcon_ = std::make_shared<pf::ImageView>(pf::Image::named("wallet_score_icon"));
    leftIcon_->userInteractionEnabled = false;
    leftLabel1_ = rowLabel("我的积分", 15, pf::Color::rgb255(51, 51, 51));
    leftLabel2_ = rowLabel("登录后查看积分余额", 12, kCaptionGrey);
    rightLabel_ = rowLabel("登录后查看现金余额", 12, kCaptionGrey);
    loginButton_ = std::make_shared<pf::Button>();
    loginButton_->backgroundColor = pf::Color::rgb255(240, 60, 70);
    loginButton_->setTitle(kLoginTitle, pf::ControlState::Normal);
    loginButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    loginButton_->titleLabel()->setFont(pf::Font::system(14 + DisplayHelpers::screenFontStep()));
    loginButton_->layer().cornerRadius = 4;
    loginButton_->clipsToBounds = true;
    for (const auto& v : std::initializer_list<std::shared_ptr<pf::View>>{
             leftBgButton_, rightBgButton_, leftIcon_, leftLabel1_, leftLabel2_, rightLabel_, loginButton_}) {
        contentView()->addSubview(v);
    }
}

void ScoreOprationCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double middle = b.height() / 2;
    leftBgButton_->setFrame(pf::Rect(10, 10, left_view_width - 5, b.height() - 20));
    rightBgButton_->setFrame(pf::Rect(15 + left_view_width, 10, b.width() - left_view_width - 25, b.height() - 20));
    const pf::Rect left = leftBgButton_->frame(), right = rightBgButton_->frame();
    leftLabel1_->setFrame(pf::Rect(left.minX(), middle - 44, left.width(), 22));
    leftIcon_->setFrame(pf::Rect(left.midX() - 15, middle + left_icon_centery - 15, 30, 30));
    leftLabel2_->setFrame(pf::Rect(left.minX(), middle - 18, left.width(), 18));
    rightLabel_->setFrame(pf::Rect(right.minX(), middle - 40, right.width(), 18));
    loginButton_->setFrame(pf::Rect(right.midX() - 45, middle + right_button_centery - 16, 90, 32));
}

void ScoreOprationCell::loginBtnClick() {
    if (auto d = delegate.lock()) d->loginClick(*loginButton_);
}
