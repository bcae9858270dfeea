#pragma once
// ServicePresenter: what the service client shows on screen. The core draws nothing itself; the
// application installs a presenter at start-up (the widgets' ScreenServicePresenter), and without
// one the client shows nothing.
//   - showUploadBusy: an upload is about to be sent; any overlay goes and the busy text shows
//     (the caller hides it when the reply has been handled);
//   - showServerMessage: a "3005" reply's message, as the alert "提示" / message / "确定".
// The installed presenter is dropped by pf::resetAll().
#include <memory>
#include <string>

class ServicePresenter {
public:
    virtual ~ServicePresenter() = default;
    virtual void showUploadBusy(const std::string& text) = 0;
    virtual void showServerMessage(const std::string& message) = 0;

    static void install(std::shared_ptr<ServicePresenter> presenter);
    // The installed presenter; nullptr when none is.
    static std::shared_ptr<ServicePresenter> current();
};
