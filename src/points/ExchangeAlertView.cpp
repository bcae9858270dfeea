#include "points/ExchangeAlertView.h"

#include "core/DisplayHelpers.h"
#include "core/IntegerTexts.h"
#include "core/SharedSelf.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "points/PointsFigures.h"

namespace {

const pf::Color kInk = pf::Color::hex(0x1a1a1a);
const pf::Color kRose = pf::Color::hex(0xfa4364);

pf::Font sheetFont(double size, bool bold = false) {
    const double points = size + DisplayHelpers::fontStepForScreen();
    return bold ? pf::Font::boldSystem(points) : pf::Font::system(points);
}

std::shared_ptr<pf::Label> sheetLabel(const pf::Rect& frame, const std::string& text, const pf::Color& color,
                                      pf::TextAlignment alignment = pf::TextAlignment::Left) {
    auto label = std::make_shared<pf::Label>(frame);
    label->setText(text);
    label->setFont(sheetFont(14, true));
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

std::shared_ptr<ExchangeAlertView> ExchangeAlertView::create(unsigned long couponCount, std::string perScore,
                                                             std::function<void()> help,
                                                             std::function<void(long)> exchangeHandle) {
    auto sheet = std::make_shared<ExchangeAlertView>(couponCount, std::move(perScore));
    sheet->helpHandle_ = std::move(help);
    sheet->exchangeHandle_ = std::move(exchangeHandle);
    sheet->setup();
    return sheet;
}

ExchangeAlertView::ExchangeAlertView(unsigned long couponCount, std::string perScore)
    : pf::View(pf::Rect()), couponCount_(couponCount), perScore_(std::move(perScore)) {}

void ExchangeAlertView::setup() {
    auto self = sharedSelf(this);
    contentView_ = std::make_shared<pf::View>(pf::Rect(0, 0, kCardWidth, kCardHeight));
    contentView_->backgroundColor = pf::Color::white();
    contentView_->layer().cornerRadius = 5;
    addSubview(contentView_);

    auto monkey = std::make_shared<pf::ImageView>(pf::Rect(0, -85, kCardWidth, kCardWidth * 372 / 449));
    monkey->setImage(pf::Image::named("small_monkey_backgroundView"));
    contentView_->addSubview(monkey);

    auto title = sheetLabel(pf::Rect(0, 0, kCardWidth, 20), "选择兑换数量", pf::Color::white(), pf::TextAlignment::Center);
    title->setFont(sheetFont(16, true));
    title->userInteractionEnabled = true;
    contentView_->addSubview(title);
    auto help = std::make_shared<pf::Button>(pf::Rect(kCardWidth - 50, -5, 50, 30));
    help->setImage(pf::Image::named("exchange_help_bt"), pf::ControlState::Normal);
    help->accessibilityIdentifier = kHelpId;
    help->accessibilityLabel = "使用规则";
    help->addTarget(self, &ExchangeAlertView::helpButtonAction, pf::ControlEvents::TouchUpInside);
    title->addSubview(help);

    auto lower = std::make_shared<pf::View>(pf::Rect(0, 35, kCardWidth, kCardHeight - 45));
    lower->backgroundColor = pf::Color::white();
    lower->layer().masksToBounds = true;
    contentView_->addSubview(lower);
    const double mid = kCardWidth / 2;
    auto sepLine = std::make_shared<pf::View>(pf::Rect(mid, 10, 1, 65));
    sepLine->backgroundColor = pf::Color::rgb255(217, 217, 217);
    lower->addSubview(sepLine);
    auto makeCount = [&](const char* text, double x, void (ExchangeAlertView::*action)()) {
        auto button = std::make_shared<pf::Button>(pf::Rect(x, 10 + 65.0 / 2 - 25, 50, 50));
        button->setTitle(text, pf::ControlState::Normal);
        button->titleLabel()->setFont(pf::Font::system(18 + DisplayHelpers::fontStepForScreen()));
        button->setTitleColor(kInk, pf::ControlState::Normal);
        button->addTarget(self, action, pf::ControlEvents::TouchUpInside);
        lower->addSubview(button);
        return button;
    };
    button1_ = makeCount("1张", mid - 50 - 50, &ExchangeAlertView::button1Action);
    button1_->setTitleColor(pf::Color::hex(0x666666), pf::ControlState::Disabled);
    button2_ = makeCount("2张", mid + 50, &ExchangeAlertView::button2Action);
    button2_->setTitleColor(pf::Color::gray(), pf::ControlState::Disabled);
    button1_->setEnabled(couponCount_ > 0);
    button2_->setEnabled(couponCount_ >= 2);

    auto strip = std::make_shared<pf::View>(pf::Rect(8, 10 + 65 + 12, kCardWidth - 16, 70));
    strip->backgroundColor = pf::Color::hex(0xefeff4);
    strip->layer().cornerRadius = 5;
    lower->addSubview(strip);
    const double stripWidth = strip->frame().size.width;
    strip->addSubview(sheetLabel(pf::Rect(10, 12, stripWidth - 80, 20), "国际机票单程兑换券呢", kInk));
    strip->addSubview(sheetLabel(pf::Rect(10, 38, stripWidth - 80, 20), "积分", kInk));
    countLabel_ = sheetLabel(pf::Rect(stripWidth - 110, 12, 100, 20), "x1", kInk, pf::TextAlignment::Right);
    strip->addSubview(countLabel_);
    scoreLabel_ = sheetLabel(pf::Rect(stripWidth - 110, 38, 100, 20), "", pf::Color::hex(0x0483bd), pf::TextAlignment::Right);
    scoreLabel_->accessibilityIdentifier = kCostId;
    strip->addSubview(scoreLabel_);

    const double buttonsY = strip->frame().maxY() + 10;
    auto exchange = std::make_shared<pf::Button>(pf::Rect(18, buttonsY, 100, 30));
    exchange->backgroundColor = kRose;
    exchange->setTitle(kExchangeTitle, pf::ControlState::Normal);
    exchange->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    exchange->titleLabel()->setFont(pf::Font::system(15 + DisplayHelpers::fontStepForScreen()));
    exchange->layer().cornerRadius = 5;
    exchange->addTarget(self, &ExchangeAlertView::exchangeButtonAction, pf::ControlEvents::TouchUpInside);
    lower->addSubview(exchange);
    auto cancel = std::make_shared<pf::Button>(pf::Rect(kCardWidth - 118, buttonsY, 100, 30));
    cancel->setTitle(kCancelTitle, pf::ControlState::Normal);
    cancel->setTitleColor(kRose, pf::ControlState::Normal);
    cancel->titleLabel()->setFont(pf::Font::system(15 + DisplayHelpers::fontStepForScreen()));
    cancel->layer().cornerRadius = 5;
    cancel->layer().borderWidth = 1;
    cancel->layer().borderColor = kRose;
    cancel->addTarget(self, &ExchangeAlertView::cancelAction, pf::ControlEvents::TouchUpInside);
    lower->addSubview(cancel);

    button1Action();
}

void ExchangeAlertView::layoutSubviews() {
    pf::View::layoutSubviews();
    const pf::Size size = bounds().size;
    contentView_->setCenter(pf::Point(size.width / 2, size.height / 2));
}

void ExchangeAlertView::choose(long count) {
    if (chosen_ == count) return;
    chosen_ = count;
    auto& picked = count == 1 ? button1_ : button2_;
    auto& other = count == 1 ? button2_ : button1_;
    picked->setSelected(true);
    picked->setTitleColor(kRose, pf::ControlState::Normal);
    picked->setTitleColor(kRose, pf::ControlState::Selected);
    picked->layer().borderColor = kRose;
    picked->layer().borderWidth = 1;
    other->setSelected(false);
    other->setTitleColor(kInk, pf::ControlState::Normal);
    other->layer().borderColor = pf::Color::white();
    other->layer().borderWidth = 0;
    countLabel_->setText(pf::format("x%ld", count));
    // The cost of the count chosen, as the balance moves by it; a cost not known shows none.
    const std::string cost = count == 1 ? perScore_ : IntegerTexts::product(perScore_, 2);
    scoreLabel_->setText(perScore_.empty() ? std::string() : PointsFigures::negated(cost));
}

void ExchangeAlertView::button1Action() { choose(1); }
void ExchangeAlertView::button2Action() { choose(2); }

void ExchangeAlertView::helpButtonAction() {
    if (helpHandle_) helpHandle_();
}

void ExchangeAlertView::exchangeButtonAction() {
    // The block may open screens over the host; the sheet goes either way.
    auto self = sharedSelf(this);
    if (exchangeHandle_) exchangeHandle_(chosen_ == 2 ? 2 : 1);
    dismiss();
}

void ExchangeAlertView::cancelAction() { dismiss(); }

void ExchangeAlertView::showInView(const std::shared_ptr<pf::View>& host) {
    if (!host) return;
    setFrame(host->bounds());
    layoutIfNeeded();
    host->addSubview(sharedSelf(this));
    backgroundColor = pf::Color::clear();
    contentView_->setTransform(pf::AffineTransform::scale(0.001, 0.001));
    std::weak_ptr<ExchangeAlertView> weak = sharedSelf(this);
    pf::animate(0.22, [weak] {
        if (auto s = weak.lock()) s->backgroundColor = pf::Color::black().withAlpha(0.4);
    });
    pf::animateWithSpring(0.6, 0, 0.7, 0.5, pf::AnimationOptions::None, [weak] {
        if (auto s = weak.lock()) s->contentView_->setTransform(pf::AffineTransform());
    });
}

void ExchangeAlertView::dismiss() {
    std::weak_ptr<ExchangeAlertView> weak = sharedSelf(this);
    pf::animate(
        0.3,
        [weak] {
            auto s = weak.lock();
            if (!s) return;
            s->contentView_->setTransform(pf::AffineTransform::scale(0.001, 0.001));
            s->backgroundColor = pf::Color::clear();
        },
        [weak](bool) {
            auto s = weak.lock();
            if (!s) return;
            s->exchangeHandle_ = nullptr;
            s->removeFromSuperview();
        });
}
