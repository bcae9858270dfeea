#include "widgets/NoticeCommon.h"

#include <deque>
#include <memory>

#include "platform/controllers/Screen.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Reset.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "widgets/ProgressOverlay.h"

namespace NoticeCommon {
namespace {

constexpr double kShowSeconds = 1.0;
constexpr double kTipSeconds = 1.0;
constexpr double kStatusBarHeight = 20;
constexpr double kStatusBarLevel = 1000;

struct NoticeQueue {
    std::deque<std::string> waiting;
    std::shared_ptr<pf::Window> window;
    std::shared_ptr<pf::Label> label;
    unsigned generation = 0;  // bumped by reset, so a pending hide of an old slate does nothing
};

NoticeQueue& queue() {
    static NoticeQueue* q = [] {
        auto* nq = new NoticeQueue();
        pf::registerReset([nq] {
            nq->waiting.clear();
            nq->window.reset();
            nq->label.reset();
            ++nq->generation;
        });
        return nq;
    }();
    return *q;
}

void showNext();

void hideCurrent(unsigned generation) {
    auto& q = queue();
    if (generation != q.generation) return;
    if (q.window) q.window->hidden = true;
    q.window.reset();
    q.label.reset();
    showNext();
}

void showNext() {
    auto& q = queue();
    if (q.window || q.waiting.empty()) return;
    std::string text = q.waiting.front();
    q.waiting.pop_front();
    double width = pf::Screen::main().bounds().width();
    q.window = std::make_shared<pf::Window>(pf::Rect(0, 0, width, kStatusBarHeight));
    q.window->windowLevel = kStatusBarLevel;
    q.window->backgroundColor = pf::Color::black();
    q.window->userInteractionEnabled = false;
    q.label = std::make_shared<pf::Label>(pf::Rect(0, 0, width, kStatusBarHeight));
    q.label->setText(text);
    q.label->setFont(pf::Font::system(12));
    q.label->setTextColor(pf::Color::white());
    q.label->setTextAlignment(pf::TextAlignment::Center);
    q.window->addSubview(q.label);
    // Shown without taking the key from the application's window.
    auto key = pf::Window::keyWindow();
    q.window->makeKeyAndVisible();
    if (key) key->makeKeyWindow();
    unsigned generation = q.generation;
    pf::dispatchAfter(kShowSeconds, [generation] { hideCurrent(generation); });
}

}  // namespace

void showStatusBarSuccessStr(const std::string& text) {
    queue().waiting.push_back(text);
    showNext();
}

void showHudTipStr(const std::string& text) {
    if (text.empty()) return;
    auto window = pf::Window::keyWindow();
    if (!window) return;
    // The same tip already showing is not shown again over itself.
    if (ProgressOverlay::noticeShowing(*window, ProgressOverlayMode::Text, text, "")) return;
    auto overlay = ProgressOverlay::showAddedTo(window, true);
    overlay->setMode(ProgressOverlayMode::Text);
    overlay->setLabelText(text);
    overlay->setBlocksTouches(false);
    ProgressOverlay::hideNoticesBut(*overlay);
    overlay->hide(true, kTipSeconds);
}

std::string statusBarText() {
    auto& q = queue();
    return q.label ? q.label->text() : std::string();
}

std::vector<std::string> pendingStatusBarTexts() {
    auto& q = queue();
    return {q.waiting.begin(), q.waiting.end()};
}

}  // namespace NoticeCommon
