#include "platform/ui/Keyboard.h"

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"
#include "platform/ui/Window.h"

namespace pf {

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
    ++generation_;  // "did" notifications still queued are dropped
}

Size Keyboard::screenSize() {
    if (auto w = Window::keyWindow()) return w->bounds().size;
    return {375, 667};
}

Rect Keyboard::frame() const {
    Size s = screenSize();
    double h = heightForScreenWidth(s.width);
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

void Keyboard::inputDidBegin(Responder* input, KeyboardType type, ReturnKeyType returnKey) {
    Rect begin = frame();
    input_ = input;
    type_ = type;
    returnKey_ = returnKey;
    visible_ = true;
    post(true, begin, frame());
}

void Keyboard::inputDidEnd(Responder* input) {
    if (input_ != input) return;
    input_ = nullptr;
    if (handOver_ > 0 || !visible_) return;
    Rect begin = frame();
    visible_ = false;
    post(false, begin, frame());
}

void Keyboard::endHandOver() {
    if (handOver_ > 0) --handOver_;
    if (handOver_ == 0 && visible_ && !input_) {
        Rect begin = frame();
        visible_ = false;
        post(false, begin, frame());
    }
}

}  // namespace pf
