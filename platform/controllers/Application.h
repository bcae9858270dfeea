#pragma once
// Application: the process-wide application object. It holds the delegate, the icon badge,
// the URLs the application opened or asked about, and the application state.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

namespace pf {

class Timer;
class Window;

enum class ApplicationState { Active, Inactive, Background };

// Notification names posted by the application object (the phone's names).
inline constexpr const char* kApplicationDidFinishLaunchingNotification = "UIApplicationDidFinishLaunchingNotification";
inline constexpr const char* kApplicationWillResignActiveNotification = "UIApplicationWillResignActiveNotification";
inline constexpr const char* kApplicationDidEnterBackgroundNotification = "UIApplicationDidEnterBackgroundNotification";
inline constexpr const char* kApplicationWillEnterForegroundNotification = "UIApplicationWillEnterForegroundNotification";
inline constexpr const char* kApplicationDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
inline constexpr const char* kApplicationWillTerminateNotification = "UIApplicationWillTerminateNotification";

// A reminder scheduled with the system. `id` is given by scheduleLocalNotification.
struct LocalNotification {
    double fireDate = 0;        // seconds since 1970 (Clock time)
    std::string alertBody;
    std::string alertAction;
    std::string soundName;
    long applicationIconBadgeNumber = 0;
    Value userInfo;
    uint64_t id = 0;
};

class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual bool didFinishLaunching(const Value& launchOptions) { return true; }
    // A URL handed over by another application (payment and social apps return here).
    virtual bool openURL(const std::string& url, const std::string& sourceApplication) { return false; }
    virtual void didReceiveRemoteNotification(const Value& payload) {}
    virtual void didRegisterForRemoteNotifications(const std::string& deviceToken) {}
    virtual void didReceiveLocalNotification(const Value& userInfo) {}
    virtual void willEnterForeground() {}
    virtual void didEnterBackground() {}
    virtual void didBecomeActive() {}
    virtual void willTerminate() {}
    // The application's main window (nullptr until the delegate made one).
    virtual std::shared_ptr<Window> window() const { return nullptr; }
};

class Application {
public:
    static Application& shared();

    void setDelegate(std::shared_ptr<ApplicationDelegate> d) { delegate_ = std::move(d); }
    std::shared_ptr<ApplicationDelegate> delegate() const { return delegate_; }

    // Lifecycle, as the phone drives it (tests and the program call these).
    void launch(const Value& launchOptions = {});
    void enterBackground();
    void enterForeground();
    void terminate();
    ApplicationState state() const { return state_; }
    void setState(ApplicationState s) { state_ = s; }
    // Another application returns to this one with a URL.
    bool handleOpenURL(const std::string& url, const std::string& sourceApplication = "");
    // A push payload arrives (in the current application state).
    void receiveRemoteNotification(const Value& payload);
    // The member opens a push from the system's notifications: an active application first goes to
    // the background; then it comes forward, receives the payload while inactive, and becomes active.
    void openRemoteNotification(const Value& payload);

    // The windows on screen (see Window::windows) and the key window.
    std::shared_ptr<Window> keyWindow() const;
    std::vector<std::shared_ptr<Window>> windows() const;

    // Outgoing URLs: recorded; canOpenURL answers from the set of installed schemes.
    bool openURL(const std::string& url);
    bool canOpenURL(const std::string& url) const;
    void setInstalledSchemes(std::set<std::string> schemes) { installed_ = std::move(schemes); }
    const std::vector<std::string>& openedURLs() const { return opened_; }

    long applicationIconBadgeNumber = 0;
    bool idleTimerDisabled = false;
    bool networkActivityIndicatorVisible = false;
    bool statusBarHidden = false;

    // Local notifications. A scheduled notification fires when the clock passes its date:
    // while the application is active the delegate hears didReceiveLocalNotification; in the
    // background it is only delivered (shown by the system) and kept in deliveredLocalNotifications.
    uint64_t scheduleLocalNotification(LocalNotification n);
    std::vector<LocalNotification> scheduledLocalNotifications() const;
    const std::vector<LocalNotification>& deliveredLocalNotifications() const { return delivered_; }
    void cancelLocalNotification(const LocalNotification& n);  // matched by id
    void cancelAllLocalNotifications();

    void reset();

private:
    struct Scheduled {
        LocalNotification n;
        std::shared_ptr<Timer> timer;
    };
    void fireLocalNotification(uint64_t id);
    // Background → inactive → active; an opened push is received while inactive.
    void comeForward(const Value* openedPayload);

    std::shared_ptr<ApplicationDelegate> delegate_;
    ApplicationState state_ = ApplicationState::Active;
    std::set<std::string> installed_;
    std::vector<std::string> opened_;
    std::vector<Scheduled> scheduled_;
    std::vector<LocalNotification> delivered_;
    uint64_t nextId_ = 1;
};

}  // namespace pf
