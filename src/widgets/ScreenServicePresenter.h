#pragma once
// ScreenServicePresenter: the service client's presenter on the application's screen: the
// upload busy text in the progress overlay of the key window, and a "3005" message in the alert
// "提示" / message / "确定".
#include "core/ServicePresenter.h"

class ScreenServicePresenter : public ServicePresenter {
public:
    // Installs a ScreenServicePresenter as the service client's presenter.
    static void install();

    void showUploadBusy(const std::string& text) override;
    void showServerMessage(const std::string& message) override;
};
