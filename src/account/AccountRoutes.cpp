#include "account/AccountRoutes.h"

#include "account/CSMaskView.h"
#include "account/CSRegisterView.h"
#include "account/PCMNewPSWViewController.h"
#include "account/PCMPSWCMViewController.h"
#include "account/PCMRegisterView.h"
#include "account/PCMSetAccountPSWViewController.h"
#include "account/PCMTouchLockModifyViewController.h"
#include "account/PCMTouchLockSetViewController.h"
#include "account/SetPasswordWarnAlertView.h"
#include "account/ZCTradeView.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/AccountScreens.h"
#include "core/ProcessValue.h"
#include "platform/foundation/Dispatch.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/Reset.h"

namespace {

// The registration sheet that is up (one at a time); it lives while it is.
ProcessValue<std::shared_ptr<CSRegisterView>> registerSheetUp;

std::shared_ptr<CSRegisterView>& registerSheet() { return *registerSheetUp; }

using LoginDone = std::function<void(const Contracts::LoggedIn&)>;

void showLoginSheet(const std::shared_ptr<pf::ViewController>& from, LoginDone done) {
    auto sheet = CSMaskView::initWithMaskViewWithVc(from);
    sheet->showLoginView();
    sheet->setLoginSuccessBlock([done = std::move(done)](const std::shared_ptr<PCMAccountModel>& member) {
        if (done) done({member});
    });
}

void showRegisterSheet(const Contracts::RegisterSheet& params, const std::shared_ptr<pf::ViewController>& from,
                       LoginDone done) {
    auto& sheet = registerSheet();
    if (!sheet) {
        sheet = CSRegisterView::initWithMaskViewWithVc(from, params.status);
        sheet->setRemoveFromeSuperAndSetNullBlock([](CSRegisterView&) {
            // Runs from inside the sheet: let it finish before it is released.
            auto keep = std::move(registerSheet());
            pf::dispatchMain([keep] {});
        });
    }
    sheet->showView();
    sheet->setLoginSuccessBlock([done = std::move(done)](const std::shared_ptr<PCMAccountModel>& member) {
        if (done) done({member});
    });
}

void showSetPasswordWarn(const std::shared_ptr<pf::ViewController>& from, std::function<void(const NoParams&)> done) {
    auto nav = from ? from->navigationController() : nullptr;
    auto host = nav ? nav->view() : from ? from->view() : nullptr;
    if (!host) return;
    auto prompt = SetPasswordWarnAlertView::create();
    prompt->setTapConfirmButtonHandle([done = std::move(done)](SetPasswordWarnAlertView& shown) {
        shown.hideWithAnimated(true);
        if (done) done({});
    });
    prompt->showInView(host, true);
}

}  // namespace

namespace AccountRoutes {

void registerRoutes() {
    Router::registerAction(Contracts::kLogin, [](const NoParams&, const auto& from, auto done) {
        showLoginSheet(from, std::move(done));
    });
    Router::registerAction(Contracts::kRegisterSheet, [](const Contracts::RegisterSheet& params, const auto& from,
                                                         auto done) { showRegisterSheet(params, from, std::move(done)); });
    Router::registerAction(Contracts::kRegistrationCard, [](const Contracts::RegistrationCard& params, const auto&,
                                                            auto) {
        PCMRegisterView::initWithNSString(params.number)->showInView();
    });
    Router::registerAction(Contracts::kSetPasswordWarn, [](const NoParams&, const auto& from, auto done) {
        showSetPasswordWarn(from, std::move(done));
    });
    Router::registerAction(Contracts::kPayPasswordKeypad, [](const Contracts::PayPassword& params, const auto&,
                                                             auto done) {
        auto sheet = params.titleType == 0 ? ZCTradeView::create() : ZCTradeView::tradeViewWithTitleType(params.titleType);
        sheet->setOutcomeHandler(std::move(done));
        sheet->show();
    });
    Router::registerScreen(Routes::kSetPayPassword, [](const Routes::SetPayPassword& params) {
        auto screen = std::make_shared<PCMSetAccountPSWViewController>();
        screen->setTitleName(params.titleName);
        return screen;
    });
    Router::registerScreen(Routes::kGestureSettings,
                           [](const NoParams&) { return std::make_shared<PCMTouchLockModifyViewController>(); });
    Router::registerScreen(Routes::kSetLoginPassword, [](const Routes::SetLoginPassword& params) {
        auto screen = std::make_shared<PCMNewPSWViewController>();
        screen->setTitleName(params.titleName);
        return screen;
    });
    Router::registerScreen(Routes::kChangeLoginPassword, [](const Routes::ChangeLoginPassword& params) {
        auto screen = std::make_shared<PCMPSWCMViewController>();
        screen->setTitleName(params.titleName);
        return screen;
    });
    Router::registerScreen(Routes::kGestureSetUp, [](const Routes::GestureSetUp& params) {
        auto screen = std::make_shared<PCMTouchLockSetViewController>();
        screen->setTitleName(params.titleName);
        return screen;
    });
}

}  // namespace AccountRoutes
