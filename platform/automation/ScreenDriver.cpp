#include "platform/automation/ScreenDriver.h"

#include <algorithm>
#include <sstream>

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationItem.h"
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
#include "platform/lists/CollectionViewCell.h"
#include "platform/lists/PickerView.h"
#include "platform/lists/ScrollView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Responder.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TouchSynth.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Touch.h"
#include "platform/ui/Window.h"

namespace pf {

using pf::View;

namespace {

// The words or symbol the picture a view shows carries, as its catalogue entry says ("✓", "⚙");
// "" when it shows no such picture. (A button's foreground picture is its image view's.)
std::string pictureShows(const View& v) {
    if (auto* iv = dynamic_cast<const pf::ImageView*>(&v)) {
        auto image = iv->currentImage();
        return image ? image->shows() : std::string();
    }
    if (auto* button = dynamic_cast<const pf::Button*>(&v)) {
        auto image = button->currentBackgroundImage();
        return image ? image->shows() : std::string();
    }
    return {};
}

// A text matches without the blanks a layout pads it with ("购票须知  ").
bool matches(const View& v, const std::string& text) {
    if (text.empty()) return false;
    auto shows = [&](const std::string& shown) { return shown == text || (!shown.empty() && pf::trim(shown) == text); };
    return shows(v.displayText()) || shows(v.placeholderText()) || v.accessibilityIdentifier == text ||
           v.accessibilityLabel == text || shows(pictureShows(v));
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

std::vector<std::shared_ptr<View>> frontToBack() {
    std::vector<std::shared_ptr<View>> out;
    auto windows = pf::Window::windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->hidden) continue;
        collectFrontToBack(*it, **it, out);
    }
    return out;
}

std::string number(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

std::string frameText(const View& v) {
    pf::Rect r = v.convertRectTo(v.bounds(), nullptr);
    return "[" + number(r.x()) + "," + number(r.y()) + " " + number(r.width()) + "x" + number(r.height()) + "]";
}

// The front-most window that takes a touch at `p` (window coordinates) and the view hit there;
// `passedOver`, when given, is a window the touch goes through.
std::pair<std::shared_ptr<pf::Window>, std::shared_ptr<View>> hitAt(pf::Point p, const pf::Window* passedOver = nullptr) {
    auto windows = pf::Window::windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if ((*it)->hidden || it->get() == passedOver) continue;
        if (auto hit = (*it)->hitTest((*it)->convertPointFrom(p, nullptr))) return {*it, hit};
    }
    return {};
}

// The window of the bar on the keyboard, for a view outside it. The keyboard is not drawn and
// takes no touches, so a test reaches what lies under it; the bar standing on it is passed over
// alike by a tap aimed at a view of the screen, and takes the taps aimed at its own controls.
const pf::Window* keyboardBarOver(const View& target) {
    const auto& bar = pf::Keyboard::shared().accessoryWindow();
    return bar && target.window() != bar.get() ? bar.get() : nullptr;
}

// The part of the view a touch can land on: a touch only reaches a view inside every one of
// its ancestors and the window.
pf::Rect touchableRect(const View& v) {
    pf::Rect own = v.convertRectTo(v.bounds(), nullptr);
    pf::Rect r = own;
    for (const View* a = v.superviewPtr(); a; a = a->superviewPtr()) {
        r = r.intersection(a->convertRectTo(a->bounds(), nullptr));
    }
    return r.isEmpty() ? own : r;
}

// Whether a touch that lands on `hit` reaches `target`: the target itself or a view inside it
// (with `handledByTarget`, only one that passes its touches on: nothing between them takes
// touches of its own); for a view that takes no touches itself (a label, a plain picture), also
// a view holding it.
// Whether `a` is drawn above `b`: later among the subviews of the view that holds both, or in a
// window in front of b's.
bool drawnAbove(const View& a, const View& b) {
    std::vector<const View*> up;
    for (const View* v = &b; v; v = v->superviewPtr()) up.push_back(v);
    const View* childOfCommonA = &a;
    for (const View* v = &a; v; v = v->superviewPtr()) {
        for (size_t i = 1; i < up.size(); ++i) {
            if (up[i] != v) continue;
            const View* childOfCommonB = up[i - 1];
            if (childOfCommonA == v) return false;  // b is inside a
            for (const auto& sub : v->subviews()) {
                if (sub.get() == childOfCommonA) return false;  // a comes first: below
                if (sub.get() == childOfCommonB) return true;
            }
            return false;
        }
        childOfCommonA = v;
    }
    // Different windows: the one further to the front is above.
    auto windows = pf::Window::windows();
    const View* windowA = childOfCommonA;
    const View* windowB = up.back();
    for (const auto& w : windows) {
        if (w.get() == windowA) return false;
        if (w.get() == windowB) return true;
    }
    return false;
}

// Whether `hit` is the tap area of a box that holds `target`: an unnamed control drawn over the
// whole of the box it lies in (a calendar day's button over its number), a box that is neither a
// window nor a screen's own view (a cover over a whole screen is no one caption's tap area).
bool isTapAreaOver(const View& hit, const View& target) {
    const View* box = hit.superviewPtr();
    if (!box || !box->superviewPtr() || box->viewController() || !target.isDescendantOf(box)) return false;
    if (!dynamic_cast<const pf::Control*>(&hit) || !ScreenDriver::takesTouches(hit)) return false;
    if (!hit.displayText().empty() || !hit.accessibilityLabel.empty() || !hit.accessibilityIdentifier.empty()) return false;
    const pf::Rect area = hit.frame(), whole = box->bounds();  // both in the box's own space
    constexpr double kSlack = 1;
    return area.minX() <= whole.minX() + kSlack && area.minY() <= whole.minY() + kSlack &&
           area.maxX() >= whole.maxX() - kSlack && area.maxY() >= whole.maxY() - kSlack;
}

bool reaches(const View& target, const View& hit, bool handledByTarget = false) {
    if (&hit == &target) return true;
    if (hit.isDescendantOf(&target)) {
        if (!handledByTarget) return true;
        for (const View* v = &hit; v && v != &target; v = v->superviewPtr()) {
            if (ScreenDriver::takesTouches(*v)) return false;
        }
        return true;
    }
    if (ScreenDriver::takesTouches(target)) return false;
    // A touch passes through a view that takes none (a caption over a button) to what lies
    // beneath it; the view is covered only by what is drawn above it, unless that is the tap area
    // of the box that holds both.
    return target.isDescendantOf(&hit) || !drawnAbove(hit, target) || isTapAreaOver(hit, target);
}

// The outermost view of what lies over `target` at the hit: the highest ancestor of `hit` that
// does not hold the target (below the window when the cover is a window of its own).
std::shared_ptr<View> coverBranch(const std::shared_ptr<View>& hit, const View& target) {
    std::shared_ptr<View> c = hit;
    for (;;) {
        auto up = c->superview();
        if (!up || target.isDescendantOf(up.get())) break;
        if (!up->superview() && dynamic_cast<pf::Window*>(up.get())) break;  // keep the window's child
        c = up;
    }
    return c;
}

// The alert shown in the window of `view`, if any.
std::shared_ptr<pf::ShownAlert> alertHolding(const View& view) {
    for (auto& alert : pf::ShownAlert::visible()) {
        auto content = alert->contentView();
        if (content && content->window() && content->window() == view.window()) return alert;
    }
    return nullptr;
}

std::string coverName(const View& cover) {
    if (auto alert = alertHolding(cover)) {
        std::string title = alert->alertTitle().empty() ? alert->alertMessage() : alert->alertTitle();
        return "the alert \"" + title + "\"";
    }
    return ScreenDriver::name(cover);
}

// Why `view` cannot be reached: "<its text or name> is covered by <the cover>".
std::string coveredText(const View& view, const View& cover) {
    std::string shown = view.displayText().empty() ? ScreenDriver::name(view) : "\"" + view.displayText() + "\"";
    return pf::visibleText(shown + " is covered by " + coverName(cover));
}

// A view that is the way back of its navigation bar: the back button or the first left item.
bool isBarWayBack(const View& v) {
    for (const View* a = v.superviewPtr(); a; a = a->superviewPtr()) {
        auto* bar = dynamic_cast<const pf::NavigationBar*>(a);
        if (!bar) continue;
        if (auto back = bar->backButton(); back && back.get() == &v) return true;
        auto item = bar->topItem();
        auto left = item ? item->leftBarButtonItem() : nullptr;
        return left && left->customView().get() == &v;
    }
    return false;
}

bool isWayBack(const View& v) {
    return v.accessibilityLabel == ScreenDriver::kBackLabel || v.accessibilityLabel == ScreenDriver::kCloseLabel ||
           isBarWayBack(v);
}

bool describeTree(const std::shared_ptr<View>& v, const pf::Window& w, int depth, const ScreenDriver& driver,
                  std::ostringstream& os) {
    if (v->hidden || v->alpha < 0.01) return false;
    std::ostringstream children;
    bool any = false;
    // A list's rows as they read, top to bottom (its cells are held in the order they were reused).
    auto subs = v->subviews();
    if (dynamic_cast<const pf::ScrollView*>(v.get())) {
        std::stable_sort(subs.begin(), subs.end(), [](const auto& a, const auto& b) {
            return std::pair{a->frame().minY(), a->frame().minX()} < std::pair{b->frame().minY(), b->frame().minX()};
        });
    }
    for (const auto& s : subs) any = describeTree(s, w, depth + 1, driver, children) || any;
    std::string text = v->displayText();
    std::string placeholder = v->placeholderText();
    bool interesting = !text.empty() || !placeholder.empty() || v->typeName() != "View" ||
                       !v->accessibilityIdentifier.empty() || !v->accessibilityLabel.empty();
    bool shown = onScreen(*v, w);
    if (!any && !(interesting && shown)) return false;
    // One line a view: what the texts hold is written so that it cannot break the line or drive
    // the terminal it is printed on.
    os << std::string(size_t(depth) * 2, ' ') << v->typeName() << " " << frameText(*v);
    if (!text.empty()) os << " \"" << pf::visibleText(text) << "\"";
    if (!placeholder.empty()) os << " placeholder=\"" << pf::visibleText(placeholder) << "\"";
    if (!v->accessibilityIdentifier.empty()) os << " id=" << pf::visibleText(v->accessibilityIdentifier);
    if (!v->accessibilityLabel.empty() && v->accessibilityLabel != text) {
        os << " label=" << pf::visibleText(v->accessibilityLabel);
    }
    if (shown && interesting) {
        if (ScreenDriver::takesTouches(*v)) os << " tappable";
        if (auto cover = driver.coverOf(v)) os << " covered by " << pf::visibleText(coverName(*cover));
    }
    os << "\n" << children.str();
    return true;
}

}  // namespace

ScreenDriver::ScreenDriver() : ScreenDriver(Options{}) {}

ScreenDriver::ScreenDriver(const Options& options) : options_(options) {
    pf::resetAll();
    if (options_.virtualClock) {
        pf::Clock::useVirtual(options_.virtualStart > 0 ? options_.virtualStart : pf::Clock::kDefaultVirtualStart);
    }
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
    for (auto& v : frontToBack()) {
        if (matches(*v, text)) out.push_back(v);
    }
    return out;
}

namespace {

std::function<void(const std::string&)>& ambiguityReporter() {
    static std::function<void(const std::string&)> reporter;
    return reporter;
}

bool isTextInput(const View& v) {
    return dynamic_cast<const pf::TextField*>(&v) || dynamic_cast<const pf::TextView*>(&v);
}

// Top to bottom, then left to right, in window coordinates.
void sortByReadingOrder(std::vector<std::shared_ptr<View>>& views) {
    std::stable_sort(views.begin(), views.end(), [](const auto& a, const auto& b) {
        const pf::Rect ra = a->convertRectTo(a->bounds(), nullptr), rb = b->convertRectTo(b->bounds(), nullptr);
        return std::pair{ra.minY(), ra.minX()} < std::pair{rb.minY(), rb.minX()};
    });
}

}  // namespace

void ScreenDriver::setAmbiguityReporter(std::function<void(const std::string& message)> reporter) {
    ambiguityReporter() = std::move(reporter);
}

// The matches a finder may mean, in reading order: those in the front-most window that holds
// any, a match inside another counted once (the inner one), and when several remain, those a
// touch would reach.
static std::vector<std::shared_ptr<View>> candidatesFor(const ScreenDriver& driver, const std::string& text,
                                                        const View* container, bool inputsOnly) {
    std::vector<std::shared_ptr<View>> all;
    for (auto& v : driver.findAll(text)) {
        if (container && v.get() != container && !v->isDescendantOf(container)) continue;
        if (inputsOnly && !isTextInput(*v)) continue;
        all.push_back(v);
    }
    if (all.size() <= 1) return all;
    const auto* front = all.front()->window();
    std::vector<std::shared_ptr<View>> inFront;
    for (auto& v : all) {
        if (v->window() == front) inFront.push_back(v);
    }
    std::vector<std::shared_ptr<View>> inner;
    for (auto& v : inFront) {
        const bool holdsAnother = std::any_of(inFront.begin(), inFront.end(), [&](const auto& other) {
            return other != v && other->isDescendantOf(v.get());
        });
        if (!holdsAnother) inner.push_back(v);
    }
    if (inner.size() > 1) {
        std::vector<std::shared_ptr<View>> reached;
        for (auto& v : inner) {
            if (!driver.coverOf(v)) reached.push_back(v);
        }
        if (!reached.empty()) inner = std::move(reached);
    }
    sortByReadingOrder(inner);
    return inner;
}

std::shared_ptr<View> ScreenDriver::findOne(const std::string& text, const View* container, bool inputsOnly) const {
    auto found = candidatesFor(*this, text, container, inputsOnly);
    if (found.empty()) return nullptr;
    if (found.size() == 1) return found.front();
    std::string message = "\"" + pf::visibleText(text) + "\" matches " + std::to_string(found.size()) +
                          (inputsOnly ? " text inputs" : " views") + "; say which (nth, or within a container):";
    // One line a view; what the views show is written as visible text, so that the line breaks
    // are the message's own.
    for (size_t i = 0; i < found.size(); ++i) {
        message += "\n  " + std::to_string(i) + ": " + pf::visibleText(name(*found[i]));
    }
    fail(message);
    if (auto& reporter = ambiguityReporter()) reporter(message);
    return nullptr;
}

std::shared_ptr<View> ScreenDriver::findNthIn(const std::string& text, size_t nth, const View* container) const {
    auto found = candidatesFor(*this, text, container, false);
    if (nth < found.size()) return found[nth];
    fail("\"" + pf::visibleText(text) + "\" matches " + std::to_string(found.size()) + " view(s), no match " +
         std::to_string(nth));
    return nullptr;
}

std::shared_ptr<View> ScreenDriver::find(const std::string& text) const { return findOne(text, nullptr, false); }

std::shared_ptr<View> ScreenDriver::findNth(const std::string& text, size_t nth) const {
    return findNthIn(text, nth, nullptr);
}

ScreenDriver::Within ScreenDriver::within(const std::shared_ptr<View>& container) { return Within(*this, container); }

ScreenDriver::Within ScreenDriver::within(const std::string& containerText) {
    pf::Window::layoutAll();
    return Within(*this, find(containerText));
}

std::shared_ptr<View> ScreenDriver::Within::find(const std::string& text) const {
    if (!container_) return nullptr;
    return driver_.findOne(text, container_.get(), false);
}

std::shared_ptr<View> ScreenDriver::Within::findNth(const std::string& text, size_t nth) const {
    if (!container_) return nullptr;
    return driver_.findNthIn(text, nth, container_.get());
}

bool ScreenDriver::Within::sees(const std::string& text) const {
    return container_ && !candidatesFor(driver_, text, container_.get(), false).empty();
}

bool ScreenDriver::Within::tap(const std::string& text) {
    if (!container_) return driver_.fail("no container to find \"" + text + "\" in");
    return driver_.tapIn(text, container_.get());
}

bool ScreenDriver::Within::typeInto(const std::string& field, const std::string& text) {
    if (!container_) return driver_.fail("no container to find \"" + field + "\" in");
    return driver_.typeIntoIn(field, text, container_.get());
}

std::shared_ptr<View> ScreenDriver::findContaining(const std::string& part) const {
    if (part.empty()) return nullptr;
    for (auto& v : frontToBack()) {
        if (pf::contains(v->displayText(), part) || pf::contains(v->placeholderText(), part)) return v;
    }
    return nullptr;
}

std::vector<std::string> ScreenDriver::visibleTexts() const {
    std::vector<std::string> out;
    for (auto& v : frontToBack()) {
        if (!v->displayText().empty()) out.push_back(v->displayText());
    }
    return out;
}

std::vector<std::shared_ptr<View>> ScreenDriver::visibleViews() const { return frontToBack(); }

bool ScreenDriver::fail(const std::string& message) const {
    lastError_ = message;
    return false;
}

// ---- Touches ----

bool ScreenDriver::takesTouches(const View& v) {
    if (!v.userInteractionEnabled) return false;
    if (auto* control = dynamic_cast<const pf::Control*>(&v)) return control->isEnabled();
    if (dynamic_cast<const pf::TextView*>(&v) || dynamic_cast<const pf::TableViewCell*>(&v) ||
        dynamic_cast<const pf::CollectionViewCell*>(&v)) {
        return true;
    }
    for (const auto& g : v.gestureRecognizers()) {
        if (g->enabled) return true;
    }
    return false;
}

namespace {

// Whether a person taps the view: an enabled control, a text input, a list cell, or a view with an
// enabled tap recogniser (a list that scrolls, a swipe or a long press is no tap).
bool isTappable(const View& v) {
    if (!v.userInteractionEnabled || dynamic_cast<const pf::Window*>(&v)) return false;
    if (auto* control = dynamic_cast<const pf::Control*>(&v)) return control->isEnabled();
    if (dynamic_cast<const pf::TextView*>(&v) || dynamic_cast<const pf::TableViewCell*>(&v) ||
        dynamic_cast<const pf::CollectionViewCell*>(&v)) {
        return true;
    }
    for (const auto& g : v.gestureRecognizers()) {
        if (g->enabled && dynamic_cast<const pf::TapGestureRecognizer*>(g.get())) return true;
    }
    return false;
}

// Whether the view has a name a script can find it by that is not a picture's catalogue name
// (which nothing on screen shows): its text, placeholder, the symbol its picture shows, its
// accessibility id or label.
bool hasFindableName(const View& v) {
    if (!dynamic_cast<const pf::ImageView*>(&v) && !pf::trim(v.displayText()).empty()) return true;
    return !pf::trim(v.placeholderText()).empty() || !pf::trim(pictureShows(v)).empty() ||
           !v.accessibilityIdentifier.empty() || !v.accessibilityLabel.empty();
}

// Whether the control, or something shown inside it that passes its touches on to it, has such a
// name (a cell by the texts it holds, a button by its caption).
bool isFindable(const View& v) {
    if (hasFindableName(v)) return true;
    for (const auto& sub : v.subviews()) {
        if (sub->hidden || sub->alpha < 0.01 || isTappable(*sub)) continue;
        if (isFindable(*sub)) return true;
    }
    return false;
}

// Whether the view or anything inside it shows something: a text or a picture. (A control that
// shows neither is a tap area over what lies beside or under it, or a blank row, which a person
// taps by what lies there.)
bool showsAnything(const View& v) {
    if (v.hidden || v.alpha < 0.01) return false;
    if (!v.displayText().empty()) return true;
    if (auto* iv = dynamic_cast<const pf::ImageView*>(&v); iv && iv->currentImage()) return true;
    if (auto* button = dynamic_cast<const pf::Button*>(&v); button && button->currentBackgroundImage()) return true;
    for (const auto& sub : v.subviews()) {
        if (showsAnything(*sub)) return true;
    }
    return false;
}

// Whether a tappable view holds other tappable views (a row of buttons, a cell holding a list):
// those are the controls a person taps, each checked on its own.
bool holdsControls(const View& v) {
    for (const auto& sub : v.subviews()) {
        if (sub->hidden || sub->alpha < 0.01) continue;
        if (isTappable(*sub) || holdsControls(*sub)) return true;
    }
    return false;
}

// The catalogue names of the pictures a control shows (its own and those inside it), for messages.
void pictureNames(const View& v, std::vector<std::string>& out) {
    std::shared_ptr<pf::Image> image;
    if (auto* iv = dynamic_cast<const pf::ImageView*>(&v)) image = iv->currentImage();
    if (auto* button = dynamic_cast<const pf::Button*>(&v)) image = button->currentBackgroundImage();
    if (image && !image->name().empty()) out.push_back(image->name());
    for (const auto& sub : v.subviews()) {
        if (!sub->hidden) pictureNames(*sub, out);
    }
}

}  // namespace

std::vector<std::string> ScreenDriver::unfindableControls() const {
    std::vector<std::shared_ptr<View>> found;
    for (auto& v : frontToBack()) {
        if (!isTappable(*v) || isFindable(*v) || holdsControls(*v)) continue;
        const pf::Rect frame = v->convertRectTo(v->bounds(), nullptr);
        if (frame.width() < 1 || frame.height() < 1 || !showsAnything(*v) || coverOf(v)) continue;
        found.push_back(v);
    }
    sortByReadingOrder(found);
    std::vector<std::string> out;
    for (const auto& v : found) {
        std::string line = name(*v);
        std::vector<std::string> pictures;
        pictureNames(*v, pictures);
        if (!pictures.empty()) {
            line += " showing";
            for (const auto& picture : pictures) line += " \"" + picture + "\"";
        }
        out.push_back(line);
    }
    return out;
}

std::string ScreenDriver::name(const View& v) {
    std::string out = v.typeName();
    std::string text = v.displayText();
    if (text.empty()) text = v.placeholderText();
    if (text.empty()) text = v.accessibilityLabel;
    if (!text.empty()) out += " \"" + text + "\"";
    if (!v.accessibilityIdentifier.empty()) out += " id=" + v.accessibilityIdentifier;
    if (text.empty() && v.accessibilityIdentifier.empty()) {
        // Known by what it holds: the first text inside it.
        std::vector<const View*> pending{&v};
        while (!pending.empty()) {
            const View* at = pending.front();
            pending.erase(pending.begin());
            if (at != &v && !at->hidden && !at->displayText().empty()) {
                out += " with \"" + at->displayText() + "\"";
                break;
            }
            for (const auto& sub : at->subviews()) pending.push_back(sub.get());
        }
    }
    return out + " " + frameText(v);
}

std::shared_ptr<View> ScreenDriver::viewAt(pf::Point p) const { return hitAt(p).second; }

std::shared_ptr<View> ScreenDriver::coverOf(const std::shared_ptr<View>& view) const {
    if (!view) return nullptr;
    pf::Rect r = touchableRect(*view);
    auto hit = hitAt({r.midX(), r.midY()}, keyboardBarOver(*view)).second;
    if (!hit || reaches(*view, *hit)) return nullptr;
    return coverBranch(hit, *view);
}

std::optional<pf::Point> ScreenDriver::reachablePoint(const std::shared_ptr<View>& view) const {
    pf::Rect r = touchableRect(*view);
    auto reachedAt = [&](pf::Point p) {
        auto hit = hitAt(p, keyboardBarOver(*view)).second;
        return hit && reaches(*view, *hit, /*handledByTarget=*/true);
    };
    if (reachedAt({r.midX(), r.midY()})) return pf::Point{r.midX(), r.midY()};
    // Elsewhere on it, as a finger would find an uncovered spot (a sheet's dimmed margin).
    constexpr int kSteps = 8;
    for (int j = 0; j < kSteps; ++j) {
        for (int i = 0; i < kSteps; ++i) {
            pf::Point p{r.x() + r.width() * (i + 0.5) / kSteps, r.y() + r.height() * (j + 0.5) / kSteps};
            if (reachedAt(p)) return p;
        }
    }
    return std::nullopt;
}

bool ScreenDriver::tapAt(pf::Point p) { return touchAt(p, nullptr); }

bool ScreenDriver::touchAt(pf::Point p, const pf::Window* passedOver) {
    auto [target, hit] = hitAt(p, passedOver);
    lastTapped_.reset();
    lastTappedName_.clear();
    if (!target) return fail("nothing takes a touch at " + number(p.x) + "," + number(p.y));
    lastTapped_ = hit;
    lastTappedName_ = name(*hit);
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
    pf::Window::layoutAll();
    if (auto cover = coverOf(view)) return fail(coveredText(*view, *cover));
    pf::Rect r = touchableRect(*view);
    return touchAt({r.midX(), r.midY()}, keyboardBarOver(*view));
}

bool ScreenDriver::tap(const std::string& text) { return tapIn(text, nullptr); }

bool ScreenDriver::tapIn(const std::string& text, const View* container) {
    pf::Window::layoutAll();
    lastError_.clear();
    auto v = findOne(text, container, false);
    if (!v) return lastError_.empty() ? fail("no visible view shows \"" + text + "\"") : false;
    return tapView(v);
}

bool ScreenDriver::tapNth(const std::string& text, size_t nth) {
    pf::Window::layoutAll();
    auto v = findNth(text, nth);
    return v ? tapView(v) : false;
}

namespace {

std::string textOf(const View& v) {
    if (auto* tf = dynamic_cast<const pf::TextField*>(&v)) return tf->text();
    if (auto* tv = dynamic_cast<const pf::TextView*>(&v)) return tv->text();
    return {};
}

// The text input that has the keyboard, if any.
View* focusedInput() {
    auto* fr = dynamic_cast<View*>(pf::Responder::currentFirstResponder());
    return dynamic_cast<pf::TextField*>(fr) || dynamic_cast<pf::TextView*>(fr) ? fr : nullptr;
}

}  // namespace

bool ScreenDriver::focusField(const std::string& field, const View* container) {
    pf::Window::layoutAll();
    lastError_.clear();
    auto fieldShowing = [&] { return findOne(field, container, /*inputsOnly=*/true); };
    auto target = fieldShowing();
    if (!target) return lastError_.empty() ? fail("no text field shows \"" + field + "\"") : false;
    if (target->isFirstResponder()) return true;
    // While a field has the keyboard a screen may lay a cover over itself that takes the next tap
    // to put the keyboard away: a person's first tap lands there, the second on the field.
    if (focusedInput() && coverOf(target)) {
        pf::Rect r = touchableRect(*target);
        tapAt({r.midX(), r.midY()});
        target = fieldShowing();
        if (!target) return lastError_.empty() ? fail("no text field shows \"" + field + "\"") : false;
    }
    if (!tapView(target)) return false;
    // The tap may open a screen whose own field of that name takes the keyboard.
    if (target->isFirstResponder() || runUntil([&] {
            View* focused = focusedInput();
            return focused && matches(*focused, field);
        }, 1)) {
        return true;
    }
    return fail("the field \"" + field + "\" does not take the focus");
}

bool ScreenDriver::typeInto(const std::string& field, const std::string& text) {
    return typeIntoIn(field, text, nullptr);
}

bool ScreenDriver::typeIntoIn(const std::string& field, const std::string& text, const View* container) {
    return focusField(field, container) && type(text);
}

bool ScreenDriver::clear(const std::string& field) {
    if (!focusField(field)) return false;
    auto* target = focusedInput();
    for (std::string before = textOf(*target); !before.empty(); before = textOf(*target)) {
        if (auto* tf = dynamic_cast<pf::TextField*>(target)) tf->deleteBackward();
        else if (auto* tv = dynamic_cast<pf::TextView*>(target)) tv->deleteBackward();
        if (textOf(*target) == before) {
            pump(0);
            return fail("the field \"" + field + "\" refused to delete its text");
        }
    }
    pump(0);
    return true;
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
    auto* fr = pf::Responder::currentFirstResponder();
    auto* tf = dynamic_cast<pf::TextField*>(fr);
    auto* tv = dynamic_cast<pf::TextView*>(fr);
    if (!tf && !tv) return fail("no field has the keyboard focus");
    if (tf) tf->pressReturn();
    else tv->pressReturn();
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
    // A scrolling list under the finger follows the drag, as on the phone: the innermost one that
    // scrolls the way of the swipe (a row that scrolls sideways leaves an upward swipe to its list;
    // a list that does not bounce, at the edge the swipe pushes against, leaves it to the touches).
    const auto follows = [dx, dy](const pf::ScrollView& list) {
        if (!(dy != 0 ? list.canScrollVertically() : list.canScrollHorizontally())) return false;
        if (list.bounces) return true;
        const pf::Point at = list.contentOffset(), lo = list.minimumContentOffset(), hi = list.maximumContentOffset();
        if (dy != 0) return dy > 0 ? at.y > lo.y : at.y < hi.y;
        return dx > 0 ? at.x > lo.x : at.x < hi.x;
    };
    if (auto hit = target->hitTest(target->convertPointFrom(c, nullptr))) {
        for (auto v = hit; v; v = v->superview()) {
            auto list = std::dynamic_pointer_cast<pf::ScrollView>(v);
            if (list && follows(*list)) {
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

bool ScreenDriver::pick(const std::string& text) {
    pf::Window::layoutAll();
    std::shared_ptr<pf::PickerView> picker;
    for (auto& v : frontToBack()) {
        if ((picker = std::dynamic_pointer_cast<pf::PickerView>(v))) break;
    }
    if (!picker) return fail("no picker on the screen");
    if (auto cover = coverOf(picker)) return fail(coveredText(*picker, *cover));
    const std::string wanted = pf::trim(text);
    std::vector<std::pair<long, long>> wheels;  // (component, row)
    std::vector<std::string> showing;
    const long components = picker->numberOfComponents();
    for (long c = 0; c < components; ++c) {
        const long rows = picker->numberOfRowsInComponent(c);
        const long selected = picker->selectedRowInComponent(c);
        for (long r = 0; r < rows; ++r) {
            if (pf::trim(picker->titleForRow(r, c)) != wanted) continue;
            if (r == selected) {
                showing.push_back(pf::format("wheel %ld", c + 1));
            } else {
                wheels.emplace_back(c, r);
            }
            break;
        }
    }
    if (wheels.empty()) {
        if (!showing.empty()) return fail("the picker already shows \"" + wanted + "\" (" + pf::join(showing, ", ") + ")");
        return fail("no wheel of the picker has a row \"" + wanted + "\" (it shows \"" + picker->displayText() + "\")");
    }
    if (wheels.size() > 1) {
        std::vector<std::string> names;
        for (const auto& [c, r] : wheels) names.push_back(pf::format("wheel %ld", c + 1));
        return fail("\"" + wanted + "\" is a row of several wheels: " + pf::join(names, ", "));
    }
    if (!picker->pickRow(wheels.front().second, wheels.front().first)) return fail("the picker did not turn");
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
        for (auto& v : frontToBack()) {
            if ((list = std::dynamic_pointer_cast<pf::ScrollView>(v))) break;
        }
    }
    if (!list) return fail("no list to drag");
    list->simulateDrag(dx, dy);
    pump(0);
    return true;
}

bool ScreenDriver::back() {
    pf::Window::layoutAll();
    for (auto& v : frontToBack()) {
        if (!isWayBack(*v) || !takesTouches(*v)) continue;
        if (auto p = reachablePoint(v)) return touchAt(*p, keyboardBarOver(*v));
    }
    return fail("no way back on this screen: no back button or close control that a touch reaches");
}

void ScreenDriver::pump(double seconds) {
    auto& loop = pf::RunLoop::main();
    // On the real clock the loop only turns for work that is due: lay out what is pending and
    // let the replies in flight arrive first, as a virtual-clock pump does. The time that takes
    // has passed on the clock: it is part of the `seconds`.
    if (!pf::Clock::isVirtual()) {
        const double from = pf::Clock::now();
        loop.settle();
        seconds = std::max(0.0, seconds - (pf::Clock::now() - from));
    }
    loop.pump(seconds);
}

bool ScreenDriver::runUntil(const std::function<bool()>& cond, double seconds) {
    return pf::RunLoop::main().runUntil(cond, seconds);
}

bool ScreenDriver::waitFor(const std::string& text, double seconds) {
    if (runUntil([&] { return sees(text); }, seconds)) return true;
    return fail("\"" + text + "\" did not appear within " + std::to_string(seconds) + " s");
}

std::string ScreenDriver::describe() const {
    pf::Window::layoutAll();
    std::ostringstream os;
    for (auto& w : pf::Window::windows()) {
        if (w->hidden) continue;
        describeTree(w, *w, 0, *this, os);
    }
    return os.str();
}

}  // namespace pf
