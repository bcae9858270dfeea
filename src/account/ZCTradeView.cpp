#include "account/ZCTradeView.h"

#include "account/ZCTradeKeyboard.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"

ZCTradeView::ZCTradeView(unsigned long titleType) : titleType_(titleType) {
    setFrame(pf::Screen::main().bounds());
    backgroundColor = pf::Color::clear();
}

ZCTradeView::~ZCTradeView() { pf::NotificationCenter::defaultCenter().removeObserver(this); }

std::shared_ptr<ZCTradeView> ZCTradeView::tradeViewWithTitleType(unsigned long titleType) {
    auto sheet = std::make_shared<ZCTradeView>(titleType);
    sheet->setUp();
    return sheet;
}

std::shared_ptr<ZCTradeView> ZCTradeView::create(const pf::Rect&) { return tradeViewWithTitleType(0); }

void ZCTradeView::setUp() {
    auto self = sharedSelf(this);
    auto cover = pf::Button::create(pf::ButtonType::Custom);
    cover->backgroundColor = pf::Color::black();
    cover->alpha = 0.4;
    cover->setFrame(bounds());
    cover->accessibilityIdentifier = kCoverId;
    cover->addTarget(self, &ZCTradeView::coverClick, pf::ControlEvents::TouchUpInside);
    addSubview(cover);
    cover_ = cover;

    auto keyboard = ZCTradeKeyboard::create();
    addSubview(keyboard);
    keyboard_ = keyboard;

    auto card = ZCTradeInputView::create(titleType_);
    card->delegate = std::static_pointer_cast<ZCTradeInputViewDelegate>(self);
    card->listenTo(keyboard, self);
    addSubview(card);
    inputView_ = card;

    std::weak_ptr<ZCTradeView> weak = self;
    pf::NotificationCenter::defaultCenter().addObserver(
        this, ZCTradeKeyboard::kOkButtonClick,
        [weak](const pf::Notification&) {
            if (auto sheet = weak.lock()) sheet->hide();
        },
        keyboard.get());
}

void ZCTradeView::show() { showInView(pf::Window::keyWindow()); }

void ZCTradeView::showInView(const std::shared_ptr<pf::View>& view) {
    if (!view) return;
    view->addSubview(shared_from_this());
    double w = pf::Screen::main().bounds().size.width;
    double h = pf::Screen::main().bounds().size.height;
    auto keyboard = keyboard_.lock();
    auto card = inputView_.lock();
    keyboard->setTransform(pf::AffineTransform::identity());
    card->setTransform(pf::AffineTransform::identity());
    keyboard->setFrame({0, h, w, 0.65 * w});
    double cardW = 0.94375 * w, cardH = 0.5 * w;
    card->setFrame({(w - cardW) / 2, (bounds().size.height - cardH) / 2, cardW, cardH});
    hiding_ = false;
    answered_ = false;
    raise();
}

void ZCTradeView::raise() {
    double h = pf::Screen::main().bounds().size.height;
    double top = h == 480 ? 42 : h == 568 ? 100 : h == 667 ? 120 : 140;
    keyboardShow_ = true;
    auto keyboard = keyboard_.lock();
    auto card = inputView_.lock();
    double keyboardH = keyboard->bounds().size.height;
    double cardY = card->center().y - card->bounds().size.height / 2;
    pf::animate(kAnimationDuration, 0, pf::AnimationOptions::None, [keyboard, card, keyboardH, cardY, top] {
        keyboard->setTransform(pf::AffineTransform::translation(0, -keyboardH));
        card->setTransform(pf::AffineTransform::translation(0, top - cardY));
    });
}

void ZCTradeView::hide() {
    if (hiding_) return;
    hiding_ = true;
    auto self = sharedSelf(this);
    if (outcome_ && !answered_) {
        answered_ = true;
        outcome_(Contracts::PayPasswordOutcome{});  // Closed
    }
    pf::NotificationCenter::defaultCenter().post(kDisAppear, self);
    keyboardShow_ = false;
    auto keyboard = keyboard_.lock();
    auto card = inputView_.lock();
    std::weak_ptr<ZCTradeView> weak = self;
    pf::animate(
        kAnimationDuration, 0, pf::AnimationOptions::None,
        [keyboard, card] {
            keyboard->setTransform(pf::AffineTransform::identity());
            card->setTransform(pf::AffineTransform::identity());
        },
        [weak](bool) {
            auto sheet = weak.lock();
            if (!sheet) return;
            auto card = sheet->inputView_.lock();
            if (card) card->clearNums();
            sheet->removeFromSuperview();
        });
}

void ZCTradeView::coverClick() {
    if (hiding_) return;
    if (keyboardShow_) {
        hide();
    } else {
        raise();
    }
}

void ZCTradeView::tradeInputView(const std::optional<std::string>& digits, long index) {
    auto self = shared_from_this();  // the delegate may let go of the sheet
    if (auto target = delegate_.lock()) target->finish(digits, index);
    if (outcome_) {
        using Kind = Contracts::PayPasswordOutcome::Kind;
        Contracts::PayPasswordOutcome outcome;
        outcome.kind = index == -1 ? Kind::Accepted : index == 0 ? Kind::Forgotten : Kind::Wrong;
        outcome.digits = digits.value_or("");
        if (outcome.kind == Kind::Wrong) outcome.triesLeft = index;
        answered_ = outcome.kind != Kind::Wrong;
        // A copy: the completion may let go of the sheet.
        auto handler = outcome_;
        handler(outcome);
    }
    if (index == 0 || index == -1) hide();
}

void ZCTradeView::layoutSubviews() {
    if (auto cover = cover_.lock()) cover->setFrame(bounds());
}
