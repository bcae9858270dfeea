#include "platform/controllers/Application.h"

#include <algorithm>

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Timer.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Window.h"

namespace pf {
namespace {

void post(const char* name) { NotificationCenter::defaultCenter().post(name); }

// "weixin://app/pay" → "weixin"; "weixin" and "weixin://" → "weixin".
std::string schemeOf(const std::string& url) {
    auto colon = url.find(':');
    return toLower(colon == std::string::npos ? url : url.substr(0, colon));
}

}  // namespace

Application& Application::shared() {
    static Application* app = [] {
        auto* a = new Application();
        registerReset([a] { a->reset(); });
        return a;
    }();
    return *app;
}

void Application::launch(const Value& launchOptions) {
    auto d = delegate_;
    state_ = ApplicationState::Inactive;
    if (d) d->didFinishLaunching(launchOptions);
    post(kApplicationDidFinishLaunchingNotification);
    state_ = ApplicationState::Active;
    if (d) d->didBecomeActive();
    post(kApplicationDidBecomeActiveNotification);
}

void Application::enterBackground() {
    if (state_ == ApplicationState::Background) return;
    auto d = delegate_;
    state_ = ApplicationState::Inactive;
    post(kApplicationWillResignActiveNotification);
    state_ = ApplicationState::Background;
    if (d) d->didEnterBackground();
    post(kApplicationDidEnterBackgroundNotification);
}

void Application::enterForeground() { comeForward(nullptr); }

void Application::comeForward(const Value* openedPayload) {
    if (state_ != ApplicationState::Background) return;
    auto d = delegate_;
    state_ = ApplicationState::Inactive;
    if (d) d->willEnterForeground();
    post(kApplicationWillEnterForegroundNotification);
    if (d && openedPayload) d->didReceiveRemoteNotification(*openedPayload);
    state_ = ApplicationState::Active;
    if (d) d->didBecomeActive();
    post(kApplicationDidBecomeActiveNotification);
}

void Application::terminate() {
    auto d = delegate_;
    if (d) d->willTerminate();
    post(kApplicationWillTerminateNotification);
    UserDefaults::standard().synchronize();  // what this turn changed is not lost with the process
}

bool Application::handleOpenURL(const std::string& url, const std::string& sourceApplication) {
    auto d = delegate_;
    return d ? d->openURL(url, sourceApplication) : false;
}

void Application::receiveRemoteNotification(const Value& payload) {
    if (auto d = delegate_) d->didReceiveRemoteNotification(payload);
}

void Application::openRemoteNotification(const Value& payload) {
    if (state_ != ApplicationState::Background) enterBackground();
    comeForward(&payload);
}

std::shared_ptr<Window> Application::keyWindow() const { return Window::keyWindow(); }

std::vector<std::shared_ptr<Window>> Application::windows() const { return Window::windows(); }

bool Application::openURL(const std::string& url) {
    opened_.push_back(url);
    return canOpenURL(url);
}

bool Application::canOpenURL(const std::string& url) const {
    std::string scheme = schemeOf(url);
    if (scheme.empty()) return false;
    if (scheme == "http" || scheme == "https") return true;
    return std::any_of(installed_.begin(), installed_.end(),
                       [&](const std::string& s) { return schemeOf(s) == scheme; });
}

uint64_t Application::scheduleLocalNotification(LocalNotification n) {
    n.id = nextId_++;
    uint64_t id = n.id;
    auto timer = Timer::create(0, false, [this, id](Timer&) { fireLocalNotification(id); });
    timer->setFireDate(n.fireDate);
    RunLoop::main().addTimer(timer, RunLoopMode::Common);
    scheduled_.push_back({std::move(n), timer});
    return id;
}

std::vector<LocalNotification> Application::scheduledLocalNotifications() const {
    std::vector<LocalNotification> out;
    for (const auto& s : scheduled_) out.push_back(s.n);
    return out;
}

void Application::cancelLocalNotification(const LocalNotification& n) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const Scheduled& s) { return s.n.id == n.id; });
    if (it == scheduled_.end()) return;
    it->timer->invalidate();
    scheduled_.erase(it);
}

void Application::cancelAllLocalNotifications() {
    for (auto& s : scheduled_) s.timer->invalidate();
    scheduled_.clear();
}

void Application::fireLocalNotification(uint64_t id) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const Scheduled& s) { return s.n.id == id; });
    if (it == scheduled_.end()) return;
    LocalNotification n = std::move(it->n);
    scheduled_.erase(it);
    if (state_ == ApplicationState::Active) {
        if (auto d = delegate_) d->didReceiveLocalNotification(n.userInfo);
    } else {
        delivered_.push_back(std::move(n));
    }
}

void Application::reset() {
    cancelAllLocalNotifications();
    delivered_.clear();
    delegate_.reset();
    state_ = ApplicationState::Active;
    installed_.clear();
    opened_.clear();
    applicationIconBadgeNumber = 0;
    idleTimerDisabled = false;
    networkActivityIndicatorVisible = false;
    statusBarHidden = false;
    nextId_ = 1;
}

}  // namespace pf
