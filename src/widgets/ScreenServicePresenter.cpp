#include "widgets/ScreenServicePresenter.h"

#include "platform/controllers/AlertView.h"
#include "widgets/ProgressOverlayPCM.h"

void ScreenServicePresenter::install() { ServicePresenter::install(std::make_shared<ScreenServicePresenter>()); }

void ScreenServicePresenter::showUploadBusy(const std::string& text) {
    ProgressOverlayPCM::hideHUDPCM();
    ProgressOverlayPCM::showMessagePCM(text);
}

void ScreenServicePresenter::showServerMessage(const std::string& message) {
    pf::AlertView::create("提示", message, {}, "确定")->show();
}
