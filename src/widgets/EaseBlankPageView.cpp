#include "widgets/EaseBlankPageView.h"

#include <algorithm>
#include <map>

#include "core/DisplayHelpers.h"
#include "platform/foundation/Dispatch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kPictureWidth = 160;  // when the catalogue has no size for the picture
constexpr double kPictureHeight = 130;
constexpr double kBlankPageGap = 20;
constexpr double kSideMargin = 20;
constexpr double kButtonWidth = 130;
constexpr double kButtonHeight = 40;

const std::map<long, const char*>& kindTexts() {
    static const std::map<long, const char*> texts = {
        {0, "暂无收货地址"},
        {1, "暂无常用旅客"},
        {2, "暂无常用联系人"},
        {3, "暂无代金券"},
        {4, "暂无积分抽奖"},
        {5, "暂无机票订单"},
        {6, "暂无酒店订单"},
        {11, "当日航班已售罄，请选择其它日期"},
        {12, "暂无酒店列表"},
        {14, "暂无消息"},
        {15, "暂无抽奖纪录"},
        {16, "暂无反馈信息"},
        {17, "未找到符合您筛选条件的航班"},
        {18, "暂无积分时时乐抽奖"},
        {19, "暂无消息数据"},
        {20, "暂无约伴"},
        {21, "暂无问答"},
        {22, "暂无评论"},
        {23, "暂无炫炫"},
        {24, "暂无关注"},
        {25, "暂无评价"},
        {26, "暂无关注"},
        {27, "暂无报名"},
        {28, "暂无粉丝"},
        {29, "暂无勋章"},
        {30, "暂无炫炫消息"},
    };
    return texts;
}

}  // namespace

std::shared_ptr<EaseBlankPageView> EaseBlankPageView::create(const pf::Rect& frame) {
    auto page = std::make_shared<EaseBlankPageView>(frame);
    page->button_->addTarget(page, &EaseBlankPageView::buttonTapped, pf::ControlEvents::TouchUpInside);
    return page;
}

EaseBlankPageView::EaseBlankPageView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();

    picture_ = std::make_shared<pf::ImageView>();
    picture_->setImage(pf::Image::named(kPictureName));
    picture_->contentMode = pf::ContentMode::ScaleAspectFit;
    addSubview(picture_);

    tip_ = std::make_shared<pf::Label>();
    tip_->setFont(pf::Font::system(17));
    tip_->setTextColor(pf::Color::lightGray());
    tip_->setTextAlignment(pf::TextAlignment::Center);
    tip_->numberOfLines = 0;
    addSubview(tip_);

    button_ = std::make_shared<pf::Button>(pf::ButtonType::Custom);
    button_->backgroundColor = pf::Color::rgb255(240, 60, 70);
    button_->layer().cornerRadius = 5;
    button_->layer().masksToBounds = true;
    button_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    button_->titleLabel()->setFont(pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen()));
    button_->hidden = true;
    addSubview(button_);

    layoutSubviews();
}

std::string EaseBlankPageView::textForKind(long kind) {
    auto it = kindTexts().find(kind);
    return it != kindTexts().end() ? it->second : kGeneralText;
}

void EaseBlankPageView::configWithType(long kind, bool hasError, std::function<void()> reloadButtonBlock) {
    form_ = hasError ? Form::Error : Form::Empty;
    block_ = hasError ? std::move(reloadButtonBlock) : nullptr;
    tip_->setText(hasError ? kErrorText : textForKind(kind));
    button_->setTitle(kReloadTitle, pf::ControlState::Normal);
    button_->hidden = !hasError;
    layoutSubviews();
}

void EaseBlankPageView::configLogin(std::function<void()> loginButtonBlock) {
    form_ = Form::Login;
    block_ = std::move(loginButtonBlock);
    tip_->setText(kLoginText);
    button_->setTitle(kLoginTitle, pf::ControlState::Normal);
    button_->hidden = false;
    layoutSubviews();
}

void EaseBlankPageView::buttonTapped() {
    if (form_ == Form::Login) {
        if (block_) {
            auto block = block_;  // the block may reconfigure or remove the page
            block();
        }
        return;
    }
    if (form_ != Form::Error) return;
    auto reload = block_;
    hidden = true;
    removeFromSuperview();
    if (reload) pf::dispatchAfter(kReloadDelay, std::move(reload));
}

void EaseBlankPageView::setFrame(const pf::Rect& frame) {
    pf::View::setFrame(frame);
    layoutSubviews();
}

void EaseBlankPageView::layoutSubviews() {
    const pf::Rect b = bounds();
    pf::Size picture{kPictureWidth, kPictureHeight};
    if (picture_->image()) picture = picture_->image()->size();
    const double textWidth = std::max(0.0, b.width() - 2 * kSideMargin);
    const double textHeight = tip_->text().empty() ? 0 : tip_->sizeThatFits({textWidth, 0}).height;
    const bool withButton = !button_->hidden;
    const double blockHeight = picture.height + kBlankPageGap + textHeight + (withButton ? kBlankPageGap + kButtonHeight : 0);
    // The block sits a little above the middle, where the eye expects it.
    double y = std::max(0.0, (b.height() - blockHeight) / 2 - 30);
    picture_->setFrame({(b.width() - picture.width) / 2, y, picture.width, picture.height});
    y += picture.height + kBlankPageGap;
    tip_->setFrame({kSideMargin, y, textWidth, textHeight});
    y += textHeight + kBlankPageGap;
    button_->setFrame({(b.width() - kButtonWidth) / 2, y, kButtonWidth, kButtonHeight});
}
