#include "platform/automation/ScreenDriver.h"

#include <sstream>

#include <algorithm>

#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/controllers/ViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/TimeZone.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Responder.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TouchSynth.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"

namespace pf {

using pf::View;

namespace {

bool matches(const View& v, const std::string& text) {
    if (text.empty()) return false;
    return v.displayText() == text || v.placeholderText() == text || v.accessibilityIdentifier == text ||
           v.accessibilityLabel == text;
}

bool onScreen(const View& v, const pf::Window& w) {
    if (!v.isVisibleOnScreen()) return false;
    pf::Rect r = v.convertRectTo(v.bounds(), nullptr);
    if (r.width() <= 0 && r.height() <= 0) return false;
    // Clipping ancestors hide what lies outside them.
    for (const View* a = v.superviewPtr(); a; a = a->superviewPtr()) {
        if (a->clipsToBounds || a->layer().masksToBounds) {
            pf::Rect ar = a->convertRectTo(a->bounds(), nullptr);
            if (!r.intersects(ar)) return false;
        }
    }
    pf::Rect wr = w.bounds();
    return r.intersects(wr) || (r.width() == 0 || r.height() == 0);
}

// Front-most first: windows from the top, subviews from the last.
void collectFrontToBack(const std::shared_ptr<View>& v, const pf::Window& w, std::vector<std::shared_ptr<View>>& out) {
    if (v->hidden || v->alpha < 0.01) return;
    const auto& subs = v->subviews();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) collectFrontToBack(*it, w, out);
    if (onScreen(*v, w)) out.push_back(v);
}

std::vector<std::shared_ptr<View>> visibleViews() {
    std::vector<std::shared_ptr<View>> out;
    auto windows = pf::Window::windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->hidden) continue;
        collectFrontToBack(*it, **it, out);
    }
    return out;
}

std::string frameText(const View& v) {
    pf::Rect r = v.convertRectTo(v.bounds(), nullptr);
    std::ostringstream os;
    os << "[" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << "]";
    return os.str();
}

bool describeTree(const std::shared_ptr<View>& v, const pf::Window& w, int depth, std::ostringstream& os) {
    if (v->hidden || v->alpha < 0.01) return false;
    std::ostringstream children;
    bool any = false;
    for (const auto& s : v->subviews()) any = describeTree(s, w, depth + 1, children) || any;
    std::string text = v->displayText();
    std::string placeholder = v->placeholderText();
    bool interesting = !text.empty() || !placeholder.empty() || v->typeName() != "View" ||
                       !v->accessibilityIdentifier.empty();
    if (!any && !(interesting && onScreen(*v, w))) return false;
    os << std::string(size_t(depth) * 2, ' ') << v->typeName() << " " << frameText(*v);
    if (!text.empty()) os << " \"" << text << "\"";
    if (!placeholder.empty()) os << " placeholder=\"" << placeholder << "\"";
    if (!v->accessibilityIdentifier.empty()) os << " id=" << v->accessibilityIdentifier;
    os << "\n" << children.str();
    return true;
}

}  // namespace

ScreenDriver::ScreenDriver() : ScreenDriver(Options{}) {}

ScreenDriver::ScreenDriver(const Options& options) : options_(options) {
    pf::resetAll();
    if (options_.virtualClock) pf::Clock::useVirtual();
    if (options_.temporarySandbox) {
        pf::Sandbox::useTemporaryHome();
        pf::Keychain::useTemporaryDirectory();
    }
    pf::TimeZone::setDeviceZone(options_.timeZone);
    pf::Device::use(options_.device);
    pf::RunLoop::main().adoptCurrentThread();
    if (!options_.makeWindow) return;
    window_ = std::make_shared<pf::Window>(pf::Device::current().screenBounds());
    window_->backgroundColor = pf::Color::white();
    window_->makeKeyAndVisible();
}

std::shared_ptr<pf::Window> ScreenDriver::window() const { return window_ ? window_ : pf::Window::keyWindow(); }

ScreenDriver::~ScreenDriver() {
    if (window_) window_->setRootViewController(nullptr);
    window_.reset();
    pf::resetAll();
}

void ScreenDriver::showScreen(const std::shared_ptr<pf::ViewController>& vc, bool inNavigation) {
    if (inNavigation) {
        window()->setRootViewController(std::make_shared<pf::NavigationController>(vc));
    } else {
        window()->setRootViewController(vc);
    }
    pump(0);
}

std::vector<std::shared_ptr<View>> ScreenDriver::findAll(const std::string& text) const {
    std::vector<std::shared_ptr<View>> out;
    for (auto& v : visibleViews()) {
        if (matches(*v, text)) out.push_back(v);
    }
    return out;
}

std::shared_ptr<View> ScreenDriver::find(const std::string& text) const {
    auto all = findAll(text);
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<View> ScreenDriver::findContaining(const std::string& part) const {
    if (part.empty()) return nullptr;
    for (auto& v : visibleViews()) {
        if (pf::contains(v->displayText(), part) || pf::contains(v->placeholderText(), part)) return v;
    }
    return nullptr;
}

std::vector<std::string> ScreenDriver::visibleTexts() const {
    std::vector<std::string> out;
    for (auto& v : visibleViews()) {
        if (!v->displayText().empty()) out.push_back(v->displayText());
    }
    return out;
}

bool ScreenDriver::fail(const std::string& message) {
    lastError_ = message;
    return false;
}

bool ScreenDriver::tapAt(pf::Point p) {
    auto windows = pf::Window::windows();
    std::shared_ptr<pf::Window> target;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (!(*it)->hidden && (*it)->hitTest((*it)->convertPointFrom(p, nullptr))) {
            target = *it;
            break;
        }
    }
    if (!target) return fail("nothing to tap at that point");
    auto touch = std::make_shared<pf::Touch>();
    touch->phase = pf::TouchPhase::Began;
    touch->windowLocation = touch->previousWindowLocation = p;
    touch->window = target;
    touch->timestamp = pf::Clock::now();
    target->sendTouch(touch);
    pump(0.05);
    touch->phase = pf::TouchPhase::Ended;
    touch->timestamp = pf::Clock::now();
    target->sendTouch(touch);
    pump(0);
    return true;
}

bool ScreenDriver::tapView(const std::shared_ptr<View>& view) {
    if (!view) return fail("no view to tap");
    if (!view->isVisibleOnScreen()) return fail("view is not visible: " + view->typeName());
    pf::Rect r = view->convertRectTo(view->bounds(), nullptr);
    // The centre of the part of the view that lies on screen.
    if (auto w = view->window()) r = r.intersection(w->bounds()).isEmpty() ? r : r.intersection(w->bounds());
    return tapAt({r.midX(), r.midY()});
}

bool ScreenDriver::tap(const std::string& text) {
    auto v = find(text);
    if (!v) return fail("no visible view shows \"" + text + "\"");
    return tapView(v);
}

bool ScreenDriver::typeInto(const std::string& field, const std::string& text) {
    std::shared_ptr<View> target;
    for (auto& v : findAll(field)) {
        if (std::dynamic_pointer_cast<pf::TextField>(v) || std::dynamic_pointer_cast<pf::TextView>(v)) {
            target = v;
            break;
        }
    }
    if (!target) return fail("no text field shows \"" + field + "\"");
    if (!target->isFirstResponder()) {
        tapView(target);
        if (!target->isFirstResponder()) return fail("the field \"" + field + "\" does not take the focus");
    }
    return type(text);
}

bool ScreenDriver::type(const std::string& text) {
    auto* fr = dynamic_cast<View*>(pf::Responder::currentFirstResponder());
    if (auto* tf = dynamic_cast<pf::TextField*>(fr)) {
        tf->typeText(text);
    } else if (auto* tv = dynamic_cast<pf::TextView*>(fr)) {
        tv->typeText(text);
    } else {
        return fail("no field has the keyboard focus");
    }
    pump(0);
    return true;
}

bool ScreenDriver::pressReturn() {
    auto* tf = dynamic_cast<pf::TextField*>(pf::Responder::currentFirstResponder());
    if (!tf) return fail("no text field has the keyboard focus");
    tf->pressReturn();
    pump(0);
    return true;
}

bool ScreenDriver::deleteBackward(int count) {
    auto* fr = pf::Responder::currentFirstResponder();
    auto* tf = dynamic_cast<pf::TextField*>(fr);
    auto* tv = dynamic_cast<pf::TextView*>(fr);
    if (!tf && !tv) return fail("no field has the keyboard focus");
    for (int i = 0; i < count; ++i) {
        if (tf) tf->deleteBackward();
        else tv->deleteBackward();
    }
    pump(0);
    return true;
}

bool ScreenDriver::pressAlertButton(const std::string& title) {
    // The front-most alert, sheet or alert controller first; then any button in a window above
    // the application's.
    if (auto alert = pf::ShownAlert::front()) {
        auto titles = alert->buttonTitles();
        if (std::find(titles.begin(), titles.end(), title) != titles.end()) {
            bool ok = alert->pressButton(title);
            pump(0);
            return ok ? true : fail("the alert refused the button \"" + title + "\"");
        }
    }
    for (auto& v : findAll(title)) {
        if (std::dynamic_pointer_cast<pf::Button>(v)) {
            auto* w = v->window();
            if (w && w->windowLevel > 0) return tapView(v);
        }
    }
    return fail("no alert shows a button \"" + title + "\"");
}

bool ScreenDriver::swipe(SwipeDirection direction, const std::shared_ptr<View>& view) {
    auto keyWindow = window();
    if (!keyWindow) return fail("no window to swipe on");
    pf::Rect r = view ? view->convertRectTo(view->bounds(), nullptr) : keyWindow->bounds();
    pf::Point c{r.midX(), r.midY()};
    double dx = 0, dy = 0;
    switch (direction) {
    case SwipeDirection::Left: dx = -r.width() * 0.4; break;
    case SwipeDirection::Right: dx = r.width() * 0.4; break;
    case SwipeDirection::Up: dy = -r.height() * 0.4; break;
    case SwipeDirection::Down: dy = r.height() * 0.4; break;
    }
    pf::Point from{c.x - dx / 2, c.y - dy / 2};
    // The front-most window under the finger takes the swipe.
    std::shared_ptr<pf::Window> target = keyWindow;
    auto windows = pf::Window::windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (!(*it)->hidden && (*it)->hitTest((*it)->convertPointFrom(c, nullptr))) {
            target = *it;
            break;
        }
    }
    // A scrolling list under the finger follows the drag, as on the phone.
    if (auto hit = target->hitTest(target->convertPointFrom(c, nullptr))) {
        for (auto v = hit; v; v = v->superview()) {
            auto list = std::dynamic_pointer_cast<pf::ScrollView>(v);
            if (list && list->scrollEnabled) {
                list->simulateDrag(dx, dy, 8, /*fling=*/true);  // a swipe is a quick flick
                pump(0);
                return true;
            }
        }
    }
    pf::TouchSynth::drag(target, from, {from.x + dx, from.y + dy}, 8, 0.16);
    pump(0);
    return true;
}

bool ScreenDriver::dragList(double dx, double dy, const std::string& text) {
    std::shared_ptr<pf::ScrollView> list;
    if (!text.empty()) {
        for (auto v = find(text); v; v = v->superview()) {
            if ((list = std::dynamic_pointer_cast<pf::ScrollView>(v))) break;
        }
    } else {
        for (auto& v : visibleViews()) {
            if ((list = std::dynamic_pointer_cast<pf::ScrollView>(v))) break;
        }
    }
    if (!list) return fail("no list to drag");
    list->simulateDrag(dx, dy);
    pump(0);
    return true;
}

bool ScreenDriver::back() {
    for (auto& v : visibleViews()) {
        if (auto bar = std::dynamic_pointer_cast<pf::NavigationBar>(v)) {
            if (auto b = bar->backButton()) return tapView(b);
        }
    }
    return fail("no back button on screen");
}

void ScreenDriver::pump(double seconds) { pf::RunLoop::main().pump(seconds); }

bool ScreenDriver::runUntil(const std::function<bool()>& cond, double seconds) {
    return pf::RunLoop::main().runUntil(cond, seconds);
}

bool ScreenDriver::waitFor(const std::string& text, double seconds) {
    if (runUntil([&] { return sees(text); }, seconds)) return true;
    return fail("\"" + text + "\" did not appear within " + std::to_string(seconds) + " s");
}

std::string ScreenDriver::describe() const {
    std::ostringstream os;
    for (auto& w : pf::Window::windows()) {
        if (w->hidden) continue;
        describeTree(w, *w, 0, os);
    }
    return os.str();
}

}  // namespace pf
