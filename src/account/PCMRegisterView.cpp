#include "account/PCMRegisterView.h"

#include "account/LoginRecord.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Timer.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

std::shared_ptr<PCMRegisterView> PCMRegisterView::initWithNSString(const std::string& registrationNumber) {
    auto card = std::make_shared<PCMRegisterView>(registrationNumber);
    card->start();
    return card;
}

PCMRegisterView::PCMRegisterView(const std::string& registrationNumber)
    : View(pf::Device::current().screenBounds()) {
    backgroundColor = pf::Color::black().withAlpha(0.5);
    pf::Rect screen = bounds();
    pf::Rect native = pf::Device::current().nativeBounds();
    double width = screen.width();
    double height = screen.height();
    auto mode = [&](double w, double h) { return native.width() == w && native.height() == h; };
    if (mode(640, 1136)) {
        screenwidth_ = width;
        screenHight_ = height;
    } else if (mode(750, 1334)) {
        screenwidth_ = width * 320 / 375;
        screenHight_ = height * 568 / 667;
    } else if (mode(1242, 2208)) {
        screenwidth_ = width * 320 / 414;
        screenHight_ = height * 568 / 736;
    } else {
        screenwidth_ = width;
        screenHight_ = height * 568 / 480;
    }
    rulerWidth_ = screenwidth_ / width;
    rulerHeight_ = screenHight_ / height;

    double contentWidth = 208 / rulerWidth_;
    double contentHeight = 0.8 * contentWidth;
    mainView_ = std::make_shared<pf::ScrollView>(
        pf::Rect(56.25 / rulerWidth_, 150 / rulerHeight_, contentWidth, contentHeight));
    mainView_->showsVerticalScrollIndicator = true;
    mainView_->bounces = false;
    addSubview(mainView_);

    auto picture = std::make_shared<pf::ImageView>(pf::Rect(0, 0, contentWidth, contentHeight));
    picture->setImage(pf::Image::named("形状-47"));
    mainView_->addSubview(picture);

    countdown_ = std::make_shared<pf::Label>(pf::Rect(contentWidth - 35, 5, 30, 20));
    countdown_->setTextColor(pf::Color::rgb255(128, 128, 128));
    mainView_->addSubview(countdown_);

    double fontScale = width / 320;
    const pf::Color red = pf::Color::rgb255(253, 55, 96);
    auto title = std::make_shared<pf::Label>(
        pf::Rect(0, contentHeight * 0.45 - contentHeight * 0.125, contentWidth, contentHeight * 0.25));
    title->setText("注册成功");
    title->setFont(pf::Font::boldSystem(18 * fontScale));
    title->setTextColor(red);
    title->setTextAlignment(pf::TextAlignment::Center);
    mainView_->addSubview(title);

    number_ = std::make_shared<pf::Label>(pf::Rect(0, contentHeight * 0.65, contentWidth, contentHeight * 0.25));
    pf::AttributedString text(pf::format("您是第 %s 位注册用户", registrationNumber.c_str()));
    text.addFont(pf::Font::boldSystem(18 * fontScale), pf::Range{0, text.length()});
    text.addForegroundColor(red, pf::Range{0, text.length()});
    pf::Range numberRange{4, pf::utf16Length(registrationNumber)};
    text.addForegroundColor(pf::Color::rgb255(66, 193, 234), numberRange);
    text.addFont(pf::Font::boldSystem(17 * fontScale), numberRange);
    number_->setAttributedText(text);
    number_->setTextAlignment(pf::TextAlignment::Center);
    mainView_->addSubview(number_);
}

PCMRegisterView::~PCMRegisterView() {
    if (timer_) timer_->invalidate();
}

void PCMRegisterView::start() {
    auto self = sharedSelf(this);
    timer_ = pf::Timer::scheduled(1.0, true, self, &PCMRegisterView::tick, pf::RunLoopMode::Common);
    timer_->fire();
}

void PCMRegisterView::tick(pf::Timer&) {
    if (remaining_ > 0) {
        countdown_->setText(pf::format("%.1ds", remaining_));
        --remaining_;
        return;
    }
    if (timer_) timer_->invalidate();
    timer_.reset();
    closeView();
}

void PCMRegisterView::showInView() {
    if (auto host = LoginRecord::sheetHost()) host->addSubview(shared_from_this());
}

void PCMRegisterView::closeView() { removeFromSuperview(); }
