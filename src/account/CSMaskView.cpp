#include "account/CSMaskView.h"

#include "account/LoginRecord.h"
#include "core/SharedSelf.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Device.h"
#include "core/PCMAccountModel.h"
#include "account/PCMNWE+Account.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

bool isScreenMode(double w, double h) {
    pf::Rect native = pf::Device::current().nativeBounds();
    return native.width() == w && native.height() == h;
}

}  // namespace

std::shared_ptr<CSMaskView> CSMaskView::initWithMaskViewWithVc(const std::shared_ptr<pf::ViewController>&) {
    auto sheet = std::make_shared<CSMaskView>();
    sheet->setUp();
    return sheet;
}

CSMaskView::CSMaskView() : View(pf::Device::current().screenBounds()) {}

void CSMaskView::setUp() {
    auto self = sharedSelf(this);
    pf::Rect screen = pf::Device::current().screenBounds();
    auto card = LoginView::create(pf::Rect(25, 60, screen.width() - 50, screen.width() / 320 * 200));
    card->setCenter(pf::Point(screen.width() / 2, LoginRecord::cardCenterY()));
    card->delegate = std::static_pointer_cast<LoginViewDelegate>(self);
    myLoginView_ = card;

    mask_ = std::make_shared<pf::Button>(screen);
    mask_->backgroundColor = pf::Color::rgb255(100, 100, 100, 0.5);
    mask_->accessibilityIdentifier = "CSMaskView.mask";
    mask_->accessibilityLabel = "关闭";  // a tap on it closes the sheet
    mask_->addTarget(self, &CSMaskView::dissmissMask, pf::ControlEvents::TouchUpInside);
    mask_->addSubview(card);
    addSubview(mask_);
}

void CSMaskView::showLoginView() {
    if (auto host = LoginRecord::sheetHost()) host->addSubview(shared_from_this());
}

void CSMaskView::dissmissMask() { removeFromSuperview(); }

void CSMaskView::dimViewClick() {
    if (auto card = myLoginView_.lock()) card->removeFromSuperview();
}

void CSMaskView::clickLoginBtn(LoginView&, pf::Button&, const std::string& phoneNo, const std::string& passWord) {
    pf::Analytics::shared().event("menu_login");
    auto& defaults = pf::UserDefaults::standard();
    defaults.setBool("logintype", true);
    defaults.synchronize();
    ProgressOverlayPCM::showMessagePCM(kBusyText);
    std::weak_ptr<CSMaskView> weak = sharedSelf(this);
    requests_.add(PCMNWE::login(phoneNo, passWord, std::string("0"), std::nullopt, [weak](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        if (auto self = weak.lock()) self->handleLoginReply(reply);
    }));
}

void CSMaskView::handleLoginReply(const ServiceReply& reply) {
    if (reply.failed()) {
        ProgressOverlayPCM::showError(LoginRecord::kConnectionError);
        return;
    }
    if (reply.code.empty()) return;
    if (!reply.accepted()) {
        // A refusal is not a success: the server's text goes with the error icon.
        ProgressOverlayPCM::showError(reply.message, kRefusalSeconds);
        return;
    }
    auto keep = shared_from_this();
    auto member = LoginRecord::storeLoginData(reply.data);
    setCucceedData(*member);
    dimViewClick();
    dissmissMask();
    SuccessBlock block = std::move(loginSuccessBlock_);
    loginSuccessBlock_ = nullptr;
    if (block) block(member);
    registerMachinewith(GlobalUtils::deviceIdentifier());
}

void CSMaskView::setCucceedData(const PCMAccountModel& member) {
    LoginRecord::saveMember(member);
    getInForMation();
}

void CSMaskView::getInForMation() { LoginRecord::fetchSecurityDetails(); }

void CSMaskView::registerMachinewith(const std::string&) {
    // The device identifier is the one the service client also sends; the registration reads it.
    Router::perform(Routes::kRegisterMachine, {}, nullptr);
}

void CSMaskView::clickRegistBtn(LoginView&, pf::Button&) {
    pf::Analytics::shared().event("menu_register");
    auto keep = shared_from_this();
    dissmissMask();
    pf::NotificationCenter::defaultCenter().post(kRegisterNotification, nullptr,
                                                 pf::Value::makeDict({{"status", "0"}}));
}

void CSMaskView::findBtnClick(LoginView&, pf::Button&) {
    pf::Analytics::shared().event("center_forget_password");
    auto keep = shared_from_this();
    dissmissMask();
    pf::NotificationCenter::defaultCenter().post(kRegisterNotification, nullptr,
                                                 pf::Value::makeDict({{"status", "1"}}));
}

void CSMaskView::moveCardCenterTo(double y) {
    auto card = myLoginView_.lock();
    if (!card) return;
    pf::animate(0.2, [card, y] { card->setCenter(pf::Point(card->center().x, y)); });
}

void CSMaskView::loginView(LoginView&) {
    double h = pf::Device::current().screenBounds().height();
    moveCardCenterTo(isScreenMode(640, 1136) ? h / 3 : h * 0.25);
}

void CSMaskView::returnBtnClick() {
    double h = pf::Device::current().screenBounds().height();
    moveCardCenterTo(isScreenMode(640, 1136) ? h / 2.5 : h * 0.5 - 20);
}
