#include "account/ZCTradeInputView.h"

#include <cmath>

#include "core/SharedSelf.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/StringCommon.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Timer.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "account/ZCTradeKeyboard.h"

namespace {

constexpr const char* kDatePattern = "yyyy-MM-dd HH:mm:ss";

using DisplayHelpers::screenWidth;

pf::UserDefaults& defaults() { return pf::UserDefaults::standard(); }

// A stored text that is present: not missing, not empty, not null.
std::optional<std::string> storedText(const char* key) {
    pf::Value v = defaults().objectForKey(key);
    if (!v.isString() || v.asString().empty()) return std::nullopt;
    return v.asString();
}

// Whole seconds (truncated) from the stored date text to now; nullopt when it does not read.
std::optional<long> secondsSince(const std::string& text) {
    auto date = pf::DateFormatter::parse(text, kDatePattern);
    if (!date) return std::nullopt;
    return long(std::trunc(pf::Clock::now() - *date));
}

std::string nowText() { return pf::DateFormatter::format(pf::Clock::now(), kDatePattern); }

}  // namespace

ZCTradeInputView::ZCTradeInputView(unsigned long titleType) : titleType_(titleType) {
    backgroundColor = pf::Color::clear();
}

ZCTradeInputView::~ZCTradeInputView() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (timer_) timer_->invalidate();
}

std::shared_ptr<ZCTradeInputView> ZCTradeInputView::create(unsigned long titleType) {
    auto card = std::make_shared<ZCTradeInputView>(titleType);
    card->setUp();
    return card;
}

void ZCTradeInputView::setUp() {
    double w = screenWidth();
    background_ = std::make_shared<pf::ImageView>(pf::Image::named("trade.bundle/pssword_bg"));
    addSubview(background_);
    boxes_ = std::make_shared<pf::ImageView>(pf::Image::named("trade.bundle/password_in"));
    boxes_->setFrame({0.0484375 * w, 0.203125 * w, 0.846875 * w, 0.121875 * w});
    addSubview(boxes_);
    titleLabel_ = std::make_shared<pf::Label>();
    titleLabel_->setFont(pf::Font::system(0.053125 * w));
    titleLabel_->setTextColor(pf::Color::rgba(0.4, 0.4, 0.4));
    titleLabel_->setTextAlignment(pf::TextAlignment::Center);
    titleLabel_->setText(titleType_ == 1 ? kWalletTitle : kPointsTitle);
    addSubview(titleLabel_);
    double side = 0.05 * w, gap = 0.045578125 * w;
    for (int i = 0; i < 6; ++i) {
        auto dot = std::make_shared<pf::ImageView>(pf::Image::named("trade.bundle/yuan"));
        dot->setFrame({0.0484375 * w + gap + i * (side + 2 * gap), 0.24 * w, side, side});
        dot->hidden = true;
        addSubview(dot);
        dots_.push_back(dot);
    }

    pf::Font font = pf::Font::system(15 + DisplayHelpers::fontStepForScreen());
    findBtn_ = pf::Button::create(pf::ButtonType::System);
    findBtn_->setTitle(kFindTitle, pf::ControlState::Normal);
    findBtn_->setTitleColor(pf::Color::red(), pf::ControlState::Normal);
    findBtn_->titleLabel()->setFont(font);
    findBtn_->hidden = true;
    findBtn_->tag = kFindButtonTag;
    auto self = sharedSelf(this);
    findBtn_->addTarget(self, &ZCTradeInputView::findAction, pf::ControlEvents::TouchUpInside);
    addSubview(findBtn_);
    adviceLabel_ = std::make_shared<pf::Label>();
    adviceLabel_->setFont(font);
    adviceLabel_->setTextColor(pf::Color::black());
    addSubview(adviceLabel_);
    timeLabel_ = std::make_shared<pf::Label>();
    timeLabel_->setFont(font);
    timeLabel_->setTextAlignment(pf::TextAlignment::Center);
    timeLabel_->setTextColor(pf::Color::rgba(0.4, 0.4, 0.4));
    addSubview(timeLabel_);

    readStoredState();
    setNeedsLayout();
}

void ZCTradeInputView::listenTo(const std::shared_ptr<pf::View>& keyboard, const std::shared_ptr<pf::View>& sheet) {
    auto& center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this);
    std::weak_ptr<ZCTradeInputView> weak = sharedSelf(this);
    center.addObserver(
        this, ZCTradeKeyboard::kNumberButtonClick,
        [weak](const pf::Notification& n) {
            if (auto self = weak.lock()) self->addDigit(int(n.userInfo[ZCTradeKeyboard::kNumberKey].toInt()));
        },
        keyboard.get());
    center.addObserver(
        this, ZCTradeKeyboard::kDeleteButtonClick,
        [weak](const pf::Notification&) {
            if (auto self = weak.lock()) self->deleteDigit();
        },
        keyboard.get());
    center.addObserver(
        this, ZCTradeKeyboard::kOkButtonClick,
        [weak](const pf::Notification&) {
            if (auto self = weak.lock()) self->stop();
        },
        keyboard.get());
    center.addObserver(
        this, kDisAppear,
        [weak](const pf::Notification&) {
            if (auto self = weak.lock()) self->stop();
        },
        sheet.get());
}

void ZCTradeInputView::readStoredState() {
    if (storedText(kCountdownKey)) {
        // Still locked: digits are ignored until the lock ends.
        showTries(0);
        findBtn_->hidden = false;
        isGoAhead_ = true;
        index_ = 0;
        countdownStep();
        if (isGoAhead_) startCountdown();
        return;
    }
    if (auto time = storedText(kTimeKey)) {
        auto elapsed = secondsSince(*time);
        if (!elapsed || *elapsed > kLockSeconds) {
            defaults().setString(kTimeKey, "");
            defaults().setInteger(kFrequencyKey, 0);
        }
    }
    long f = long(defaults().integerForKey(kFrequencyKey));
    if (f > 0 && f <= 3) {
        showTries(f);
        findBtn_->hidden = false;
        index_ = f - 1;
    } else {
        adviceLabel_->setText("");
        index_ = 3;
    }
}

void ZCTradeInputView::showTries(long tries) {
    pf::AttributedString s(pf::format("您还有%ld次机会", tries), {});
    s.addFont(adviceLabel_->font(), {0, s.length()});
    s.addForegroundColor(pf::Color::black(), {0, s.length()});
    s.addForegroundColor(pf::Color::red(), {3, 1});
    adviceLabel_->setAttributedText(s);
}

void ZCTradeInputView::addDigit(int digit) {
    if (isGoAhead_ || nums_.size() >= 6 || digit < 0 || digit > 9) return;
    nums_.push_back(digit);
    setNeedsDisplay();
    if (nums_.size() == 6) {
        uint64_t generation = ++checkGeneration_;
        std::weak_ptr<ZCTradeInputView> weak = sharedSelf(this);
        pf::dispatchAfter(kCheckDelay, [weak, generation] {
            auto self = weak.lock();
            if (self && self->checkGeneration_ == generation) self->check();
        });
    }
}

void ZCTradeInputView::deleteDigit() {
    if (nums_.empty()) return;
    nums_.pop_back();
    ++checkGeneration_;  // a pending check is cancelled
    setNeedsDisplay();
}

void ZCTradeInputView::clearNums() {
    nums_.clear();
    ++checkGeneration_;
    setNeedsDisplay();
}

void ZCTradeInputView::stop() {
    ++checkGeneration_;
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
}

void ZCTradeInputView::check() {
    if (nums_.size() != 6) return;
    std::string text;
    for (int d : nums_) text += char('0' + d);
    auto self = shared_from_this();  // the delegate may take the sheet away
    pf::Value info = pf::Value::Dict{};
    info.set(kPwdKey, text);
    pf::NotificationCenter::defaultCenter().post(kOkButtonClick, self, info);

    auto digest = GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey);
    auto target = delegate.lock();
    if (digest && !digest->empty() && *digest == StringCommon::md5(text)) {
        lockEnd();
        if (target) target->tradeInputView(text, -1);
        return;
    }

    findBtn_->hidden = false;
    clearNums();
    if (index_ != 0) {
        long reported = index_;
        isGoAhead_ = false;
        showTries(reported);
        defaults().setString(kTimeKey, nowText());
        defaults().setInteger(kFrequencyKey, reported);
        defaults().synchronize();
        --index_;
        if (target) target->tradeInputView(text, reported);
    } else {
        isGoAhead_ = true;
        showTries(0);
        defaults().setString(kTimeKey, "");
        defaults().setInteger(kFrequencyKey, 0);
        defaults().setString(kCountdownKey, nowText());
        defaults().synchronize();
        countdownStep();
        if (isGoAhead_) startCountdown();
    }
}

void ZCTradeInputView::startCountdown() {
    if (timer_) timer_->invalidate();
    auto self = sharedSelf(this);
    timer_ = pf::Timer::scheduled(1, true, self, &ZCTradeInputView::countdownTick);
}

void ZCTradeInputView::countdownTick(pf::Timer&) { countdownStep(); }

void ZCTradeInputView::countdownStep() {
    auto start = storedText(kCountdownKey);
    auto elapsed = start ? secondsSince(*start) : std::nullopt;
    if (!elapsed || *elapsed > kLockSeconds) {
        lockEnd();
        return;
    }
    timeIndex_ = kLockSeconds - *elapsed;
    if (timeIndex_ < 0) {
        lockEnd();
        return;
    }
    long minutes = timeIndex_ / 60, seconds = timeIndex_ % 60;
    timeLabel_->setText(pf::format(timeIndex_ >= 600 ? "%ld:" : "0%ld:", minutes) +
                        pf::format(seconds > 9 ? "%ld" : "0%ld", seconds));
}

void ZCTradeInputView::lockEnd() {
    defaults().setString(kTimeKey, "");
    defaults().setString(kCountdownKey, "");
    defaults().setInteger(kFrequencyKey, 0);
    defaults().synchronize();
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    adviceLabel_->setText("");
    timeLabel_->setText("");
    findBtn_->hidden = true;
    isGoAhead_ = false;
    index_ = 3;
}

void ZCTradeInputView::findAction() {
    if (auto target = delegate.lock()) target->tradeInputView(std::nullopt, 0);
}

void ZCTradeInputView::setNeedsDisplay() {
    for (size_t i = 0; i < dots_.size(); ++i) dots_[i]->hidden = i >= nums_.size();
}

void ZCTradeInputView::layoutSubviews() {
    double w = screenWidth();
    pf::Rect b = bounds();
    background_->setFrame(b);
    titleLabel_->setFrame({0, 0.03125 * w, b.size.width, titleLabel_->sizeThatFits({0, 0}).height});
    double labelW = 0.34 * w, labelH = 0.0881 * w, margin = 0.047 * w;
    double top = b.size.height - labelH - 0.05 * w;
    adviceLabel_->setFrame({margin, top, labelW, labelH});
    double findW = 0.2125 * w;
    findBtn_->setFrame({b.size.width - findW - margin, top, findW, labelH});
    double left = margin + labelW;
    timeLabel_->setFrame({left, top, 2 * (b.size.width / 2 - left), labelH});
}
