#pragma once
// Application: the process-wide application object. It holds the delegate, the icon badge,
// the URLs the application opened or asked about, and the application state.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

namespace pf {

enum class ApplicationState { Active, Inactive, Background };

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

    // Outgoing URLs: recorded; canOpenURL answers from the set of installed schemes.
    bool openURL(const std::string& url);
    bool canOpenURL(const std::string& url) const;
    void setInstalledSchemes(std::set<std::string> schemes) { installed_ = std::move(schemes); }
    const std::vector<std::string>& openedURLs() const { return opened_; }

    long applicationIconBadgeNumber = 0;
    bool idleTimerDisabled = false;
    bool networkActivityIndicatorVisible = false;
    bool statusBarHidden = false;

    void reset();

private:
    std::shared_ptr<ApplicationDelegate> delegate_;
    ApplicationState state_ = ApplicationState::Active;
    std::set<std::string> installed_;
    std::vector<std::string> opened_;
};

}  // namespace pf
