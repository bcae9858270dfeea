#include "points/ExchangeCouponHelpViewController.h"

#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr const char* kRules =
    "1.国际机票单程兑换券仅限集团员工兑换，每位员工每年可兑换的张数以系统发放的额度为准。\n"
    "2.每张兑换券需消耗相应积分，兑换时从积分账户中扣除，兑换成功后不退回积分。\n"
    "3.兑换券可用于兑换国际航线单程机票一张，具体航线以客服确认为准。\n"
    "4.兑换券不可转让、不可提现，过期作废。\n"
    "5.如有疑问，请致电客服热线：";

void setBarBackground(const std::shared_ptr<pf::NavigationController>& nav, const char* image) {
    if (nav) nav->navigationBar()->setBackgroundImage(pf::Image::named(image));
}

}  // namespace

void ExchangeCouponHelpViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    view()->backgroundColor = pf::Color::hex(0xefeff4);
    auto self = sharedSelf(this);

    auto back = std::make_shared<pf::Button>(pf::Rect(0, 0, 20, 20));
    back->setImage(pf::Image::named("leftNavArrow"), pf::ControlState::Normal);
    back->accessibilityLabel = "返回";
    std::weak_ptr<ExchangeCouponHelpViewController> weak = self;
    back->addAction(
        [weak](pf::Control&) {
            auto s = weak.lock();
            if (auto nav = s ? s->navigationController() : nullptr) nav->popViewController(true);
        },
        pf::ControlEvents::TouchUpInside);
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(back));
    auto title = std::make_shared<pf::Label>(pf::Rect(0, 0, 200, 20));
    title->setText(kTitle);
    title->setTextColor(pf::Color::white());
    title->setFont(pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen()));
    title->setTextAlignment(pf::TextAlignment::Center);
    navigationItem()->setTitleView(title);
    setTitle(kTitle);

    const double w = pf::Screen::main().bounds().size.width;
    const pf::Font font = pf::Font::system(14);
    const double height = pf::TextMetrics::current().measure(kRules, font, w - 30).height;
    auto rules = std::make_shared<pf::Label>(pf::Rect(15, 15, w - 30, height));
    rules->numberOfLines = 0;
    rules->setFont(font);
    rules->setTextColor(pf::Color::hex(0x333333));
    rules->setText(kRules);
    view()->addSubview(rules);
    phoneButton_ = std::make_shared<pf::Button>(pf::Rect(15, 25 + height, w - 30, 30));
    phoneButton_->setTitle(AppSettings::shared().serviceTelephone(), pf::ControlState::Normal);
    phoneButton_->setTitleColor(pf::Color::hex(0x0483bd), pf::ControlState::Normal);
    phoneButton_->addTarget(self, &ExchangeCouponHelpViewController::callButton, pf::ControlEvents::TouchUpInside);
    view()->addSubview(phoneButton_);
}

void ExchangeCouponHelpViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    setBarBackground(navigationController(), "navBgRed");
}

void ExchangeCouponHelpViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    setBarBackground(navigationController(), "navBg");
}

void ExchangeCouponHelpViewController::callButton() {
    const std::string number = phoneButton_->titleForState(pf::ControlState::Normal);
    if (!number.empty()) pf::Application::shared().openURL("tel:" + number);
}
