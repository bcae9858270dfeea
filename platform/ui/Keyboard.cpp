#include "platform/ui/Keyboard.h"

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"
#include "platform/ui/Window.h"

namespace pf {
namespace {

// The accessory's window: as large as the screen, it takes only the touches that land on the bar
// and passes on the rest to the windows below, and never takes the key.
class AccessoryWindow : public Window {
public:
    using Window::Window;
    bool canBecomeKeyWindow() const override { return false; }
    std::shared_ptr<View> hitTest(Point p) override {
        auto hit = Window::hitTest(p);
        return hit.get() == this ? nullptr : hit;
    }
    std::string typeName() const override { return "KeyboardWindow"; }
};

}  // namespace

Keyboard& Keyboard::shared() {
    static Keyboard* k = [] {
        auto* kb = new Keyboard();
        registerReset([kb] { kb->reset(); });
        return kb;
    }();
    return *k;
}

void Keyboard::reset() {
    visible_ = false;
    input_ = nullptr;
    type_ = KeyboardType::Default;
    returnKey_ = ReturnKeyType::Default;
    handOver_ = 0;
    language_ = kDefaultLanguage;
    accessory_.reset();
    accessoryWindow_.reset();
    ++generation_;  // "did" notifications still queued are dropped
}

Size Keyboard::screenSize() {
    if (auto w = Window::keyWindow()) return w->bounds().size;
    return {375, 667};
}

Rect Keyboard::frame() const {
    Size s = screenSize();
    double h = heightForScreenWidth(s.width) + (accessory_ ? accessory_->frame().height() : 0);
    return Rect(0, visible_ ? s.height - h : s.height, s.width, h);
}

Value Keyboard::valueFromRect(const Rect& r) {
    return Value::makeDict({{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}});
}

Rect Keyboard::rectFromValue(const Value& v) {
    return Rect(v["x"].toDouble(), v["y"].toDouble(), v["width"].toDouble(), v["height"].toDouble());
}

void Keyboard::post(bool showing, const Rect& begin, const Rect& end) {
    Value info;
    info.set(kFrameBeginKey, valueFromRect(begin));
    info.set(kFrameEndKey, valueFromRect(end));
    info.set(kAnimationDurationKey, kAnimationDuration);
    info.set(kAnimationCurveKey, kAnimationCurve);
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(kWillChangeFrameNotification, nullptr, info);
    nc.post(showing ? kWillShowNotification : kWillHideNotification, nullptr, info);
    // A change that starts before the last one finished supersedes its "did" notifications.
    unsigned gen = ++generation_;
    dispatchAfter(kAnimationDuration, [this, gen, showing, info] {
        if (gen != generation_) return;
        auto& center = NotificationCenter::defaultCenter();
        center.post(kDidChangeFrameNotification, nullptr, info);
        center.post(showing ? kDidShowNotification : kDidHideNotification, nullptr, info);
    });
}

void Keyboard::showAccessory(const std::shared_ptr<View>& accessory) {
    if (accessory_ != accessory) {
        if (accessory_ && accessoryWindow_ && accessory_->superviewPtr() == accessoryWindow_.get()) {
            accessory_->removeFromSuperview();
        }
        accessory_ = accessory;
    }
    if (!accessory_) {
        // Released, so no hidden window stays in the application's list.
        if (accessoryWindow_) accessoryWindow_->hidden = true;
        accessoryWindow_.reset();
        return;
    }
    const Size s = screenSize();
    if (!accessoryWindow_) {
        accessoryWindow_ = std::make_shared<AccessoryWindow>(Rect(0, 0, s.width, s.height));
        accessoryWindow_->windowLevel = kAccessoryWindowLevel;
    }
    accessoryWindow_->setFrame(Rect(0, 0, s.width, s.height));
    const double height = accessory_->frame().height();
    accessory_->setFrame(Rect(0, s.height - heightForScreenWidth(s.width) - height, s.width, height));
    accessoryWindow_->addSubview(accessory_);
    accessoryWindow_->makeKeyAndVisible();  // shown; it never takes the key
}

void Keyboard::inputDidBegin(Responder* input, KeyboardType type, ReturnKeyType returnKey,
                             const std::shared_ptr<View>& accessory) {
    const bool wasVisible = visible_;
    Rect begin = frame();
    input_ = input;
    type_ = type;
    returnKey_ = returnKey;
    visible_ = true;
    showAccessory(accessory);
    const Rect end = frame();
    // Coming up, the keyboard starts below the screen with the new input's accessory on it.
    if (!wasVisible) begin = Rect(end.x(), begin.y(), end.width(), end.height());
    post(true, begin, end);
}

void Keyboard::hide() {
    const Rect begin = frame();
    visible_ = false;
    showAccessory(nullptr);
    // The keyboard leaves the screen whole, the accessory on its top.
    post(false, begin, Rect(begin.x(), screenSize().height, begin.width(), begin.height()));
}

void Keyboard::inputDidEnd(Responder* input) {
    if (input_ != input) return;
    input_ = nullptr;
    if (handOver_ > 0 || !visible_) return;
    hide();
}

void Keyboard::endHandOver() {
    if (handOver_ > 0) --handOver_;
    if (handOver_ == 0 && visible_ && !input_) hide();
}

}  // namespace pf
