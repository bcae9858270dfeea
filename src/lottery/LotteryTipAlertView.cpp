#include "lottery/LotteryTipAlertView.h"

#include "core/SharedSelf.h"
#include "lottery/LotteryDetailTexts.h"
#include "platform/controllers/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace {

// The message's highlight starts at this character and leaves out the last kTail characters.
constexpr size_t kHighlightStart = 7;
constexpr size_t kHighlightTail = 11;

std::shared_ptr<pf::Button> cardButton(const std::string& title, const pf::Rect& frame) {
    auto button = std::make_shared<pf::Button>(frame, pf::ButtonType::System);
    button->setTitle(title, pf::ControlState::Normal);
    button->titleLabel()->setFont(LotteryDetailTexts::font(19));
    return button;
}

std::shared_ptr<pf::View> separator(const pf::Rect& frame) {
    auto line = std::make_shared<pf::View>(frame);
    line->backgroundColor = pf::Color::rgb255(219, 217, 217);
    return line;
}

}  // namespace

std::shared_ptr<LotteryTipAlertView> LotteryTipAlertView::create(const std::string& message,
                                                                 const std::string& leftTitle,
                                                                 const std::string& rightTitle) {
    auto view = std::make_shared<LotteryTipAlertView>(message, leftTitle, rightTitle);
    view->setUp();
    return view;
}

pf::AttributedString LotteryTipAlertView::highlighted(const std::string& message) {
    pf::AttributedString text(message);
    const size_t length = text.length();
    if (length >= kHighlightStart + kHighlightTail) {
        pf::TextAttributes run;
        run.foregroundColor = pf::Color::rgb255(1, 125, 253);
        run.font = LotteryDetailTexts::boldFont(20);
        text.addAttributes(run, {kHighlightStart, length - kHighlightStart - kHighlightTail});
    }
    return text;
}

LotteryTipAlertView::LotteryTipAlertView(const std::string& message, const std::string& leftTitle,
                                         const std::string& rightTitle)
    : View(pf::Device::current().screenBounds()) {
    const pf::Rect b = bounds();
    backgroundColor = pf::Color::rgb255(100, 100, 100, 0.5);
    backdrop_ = std::make_shared<pf::View>(b);
    addSubview(backdrop_);

    imageView_ = std::make_shared<pf::ImageView>(pf::Rect(40, (b.height() - kCardHeight) / 2, b.width() - 80, kCardHeight));
    imageView_->setImage(pf::Image::named(kCardImage));
    imageView_->userInteractionEnabled = true;  // touches on the card do not reach the backdrop
    addSubview(imageView_);

    delBtnView_ = std::make_shared<pf::Button>();
    const auto close = pf::Image::named(kCloseImage);
    delBtnView_->setBackgroundImage(close, pf::ControlState::Normal);
    const pf::Size closeSize = close ? close->size() : pf::Size{30, 30};
    delBtnView_->setFrame(pf::Rect(imageView_->bounds().width() - closeSize.width, 0, closeSize.width, closeSize.height));
    delBtnView_->accessibilityLabel = "关闭";
    imageView_->addSubview(delBtnView_);

    addLabelAndBtnCont(message, leftTitle, rightTitle);
}

void LotteryTipAlertView::addLabelAndBtnCont(const std::string& message, const std::string& leftTitle,
                                             const std::string& rightTitle) {
    const double W = imageView_->bounds().width();
    const double H = imageView_->bounds().height();
    const double top = H * 115 / 325;
    const double h = H - top;
    const double band = h * 64 / 140;
    contentView_ = std::make_shared<pf::View>(pf::Rect(0, top, W, h));
    leftButton_ = cardButton(leftTitle, pf::Rect(0, h - band, W / 2, band));
    contentView_->addSubview(leftButton_);
    rightButton_ = cardButton(rightTitle, pf::Rect(W / 2, h - band, W / 2, band));
    contentView_->addSubview(rightButton_);
    contentView_->addSubview(separator(pf::Rect(3, h - band, W - 6, 1)));
    contentView_->addSubview(separator(pf::Rect(W / 2, h - band, 1, band - 3)));

    const double m = h * 100 / 140 + 20;
    conLable_ = std::make_shared<pf::Label>(pf::Rect(10, h - band - m - 10, W - 20, m));
    conLable_->setTextColor(pf::Color::black());
    conLable_->setTextAlignment(pf::TextAlignment::Center);
    conLable_->setFont(LotteryDetailTexts::font(15));
    conLable_->numberOfLines = 0;
    conLable_->setAttributedText(highlighted(message));
    contentView_->addSubview(conLable_);
    imageView_->addSubview(contentView_);
}

void LotteryTipAlertView::setUp() {
    auto self = sharedSelf(this);
    leftButton_->addTarget(self, &LotteryTipAlertView::leftBtnClick, pf::ControlEvents::TouchUpInside);
    rightButton_->addTarget(self, &LotteryTipAlertView::rightBtnClick, pf::ControlEvents::TouchUpInside);
    delBtnView_->addTarget(self, &LotteryTipAlertView::removeViewFromSuper, pf::ControlEvents::TouchUpInside);
    std::weak_ptr<LotteryTipAlertView> weak = self;
    backdrop_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->removeViewFromSuper();
    }));
}

void LotteryTipAlertView::leftBtnClick() { runThenRemove(leftButtonClick_); }

void LotteryTipAlertView::rightBtnClick() { runThenRemove(rightButtonClick_); }

void LotteryTipAlertView::runThenRemove(const std::function<void()>& block) {
    if (!block) return;  // a button without a block ignores presses
    auto keep = shared_from_this();
    auto run = block;  // the block may replace itself
    run();
    removeViewFromSuper();
}

void LotteryTipAlertView::removeViewFromSuper() { removeFromSuperview(); }
