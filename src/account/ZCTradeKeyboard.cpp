#include "account/ZCTradeKeyboard.h"

#include "account/ZCAudioTool.h"
#include "core/Amounts.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"

namespace {
const char* const kTitles[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "隐藏", "0", "删除"};
}

ZCTradeKeyboard::ZCTradeKeyboard() { backgroundColor = pf::Color::white(); }

std::shared_ptr<ZCTradeKeyboard> ZCTradeKeyboard::create() {
    auto keyboard = std::make_shared<ZCTradeKeyboard>();
    keyboard->setUp();
    return keyboard;
}

void ZCTradeKeyboard::setUp() {
    double w = pf::Screen::main().bounds().size.width;
    auto self = sharedSelf(this);
    for (int i = 0; i < 12; ++i) {
        auto key = pf::Button::create(pf::ButtonType::Custom);
        std::string title = kTitles[i];
        bool digit = i != 9 && i != 11;
        key->setTitle(title, pf::ControlState::Normal);
        key->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
        key->setTitleColor(pf::Color::white(), pf::ControlState::Highlighted);
        key->setBackgroundImage(pf::Image::named("trade.bundle/number_bg"), pf::ControlState::Normal);
        key->titleLabel()->setFont(digit ? pf::Font::named("HelveticaNeue-Light", 0.06875 * w)
                                         : pf::Font::system(0.046875 * w));
        if (digit) key->tag = Amounts::leadingInteger(title);
        key->addTarget(self, &ZCTradeKeyboard::keyTouchedDown, pf::ControlEvents::TouchDown);
        key->addTarget(self, &ZCTradeKeyboard::keyReleased, pf::ControlEvents::TouchUpInside);
        addSubview(key);
        keys_.push_back(key);
    }
    setNeedsLayout();
}

void ZCTradeKeyboard::layoutSubviews() {
    double w = pf::Screen::main().bounds().size.width;
    double g = w / 64;
    double keyW = 0.3125 * w, keyH = 0.14375 * w;
    for (size_t i = 0; i < keys_.size(); ++i) {
        keys_[i]->setFrame({g + (g + keyW) * double(i % 3), g + (g + keyH) * double(i / 3), keyW, keyH});
    }
}

void ZCTradeKeyboard::keyTouchedDown() {
    auto tool = ZCAudioTool::shared();
    tool->initSystemSoundWithName("Tock", "caf");
    tool->play();
}

void ZCTradeKeyboard::keyReleased(pf::Button& key) {
    auto& center = pf::NotificationCenter::defaultCenter();
    std::string title = key.currentTitle();
    if (title == kHideTitle) {
        center.post(kOkButtonClick, shared_from_this());
    } else if (title == kDeleteTitle) {
        center.post(kDeleteButtonClick, shared_from_this());
    } else {
        pf::Value info = pf::Value::Dict{};
        info.set(kNumberKey, pf::Value(int64_t(key.tag)));
        center.post(kNumberButtonClick, shared_from_this(), info);
    }
}
