#include "redenvelope/RedEnvelopeViewController.h"

#include "base/Contracts.h"
#include "base/Router.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "redenvelope/MyRedEnvelopeListViewController.h"
#include "redenvelope/NormalRedEnvelopeViewController.h"
#include "redenvelope/PickMyRedEnvelopeTypeView.h"
#include "redenvelope/RedEnvelopeTopBar.h"
#include "redenvelope/RiskyRedEnvelopeViewController.h"

namespace {

std::shared_ptr<pf::Button> actionButton(const pf::Rect& frame, const std::string& title) {
    auto button = std::make_shared<pf::Button>(frame);
    button->backgroundColor = pf::Color::white();
    button->layer().cornerRadius = 8;
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(pf::Color::rgb255(190, 30, 45), pf::ControlState::Normal);
    button->titleLabel()->setFont(pf::Font::boldSystem(18));
    return button;
}

}  // namespace

void RedEnvelopeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    view()->backgroundColor = pf::Color(1.0, 0.4806, 0.4368, 1.0);
    const double W = pf::Screen::main().bounds().width();
    auto self = sharedSelf(this);

    // The top band: clear, its title dark on the home's light red.
    topView_ = RedEnvelopeTopBar::make(*this, pf::Color::white().withAlpha(0), pf::Color::rgb255(51, 51, 51));
    view()->addSubview(topView_);

    normalRedEnvelopeButton_ = actionButton(pf::Rect(40, 140, W - 80, 60), "普通红包");
    normalRedEnvelopeButton_->addTarget(self, &RedEnvelopeViewController::normalRedEnvelopeAction,
                                        pf::ControlEvents::TouchUpInside);
    view()->addSubview(normalRedEnvelopeButton_);
    riskyRedEnvelopeButton_ = actionButton(pf::Rect(40, 230, W - 80, 60), "拼手气红包");
    riskyRedEnvelopeButton_->addTarget(self, &RedEnvelopeViewController::riskyRedEnvelopeAction,
                                       pf::ControlEvents::TouchUpInside);
    view()->addSubview(riskyRedEnvelopeButton_);
    auto mine = actionButton(pf::Rect(40, 320, W - 80, 60), "我的红包");
    mine->addTarget(self, &RedEnvelopeViewController::myRedEnvelopeAction, pf::ControlEvents::TouchUpInside);
    view()->addSubview(mine);
}

void RedEnvelopeViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
}

void RedEnvelopeViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

void RedEnvelopeViewController::asMember(std::function<void(RedEnvelopeViewController&)> action) {
    if (GlobalUtils::isUserLogin()) {
        action(*this);
        return;
    }
    // The forms and lists name the member in every request: nobody logged in, the login first.
    std::weak_ptr<RedEnvelopeViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak, action](const Contracts::LoggedIn&) {
        if (auto s = weak.lock()) action(*s);
    });
}

void RedEnvelopeViewController::normalRedEnvelopeAction() {
    pf::Analytics::shared().event("submit_common_redpaper");
    asMember([](RedEnvelopeViewController& s) {
        if (auto nav = s.navigationController()) nav->pushViewController(std::make_shared<NormalRedEnvelopeViewController>(), true);
    });
}

void RedEnvelopeViewController::riskyRedEnvelopeAction() {
    pf::Analytics::shared().event("submit_random_redpaper");
    asMember([](RedEnvelopeViewController& s) {
        if (auto nav = s.navigationController()) nav->pushViewController(std::make_shared<RiskyRedEnvelopeViewController>(), true);
    });
}

void RedEnvelopeViewController::myRedEnvelopeAction() {
    asMember([](RedEnvelopeViewController& s) {
        auto nav = s.navigationController();
        if (!nav) return;
        auto sheet = PickMyRedEnvelopeTypeView::create();
        std::weak_ptr<RedEnvelopeViewController> weak = sharedSelf(&s);
        sheet->setDidTapButtonAtIndex([weak](unsigned long index) {
            if (auto home = weak.lock()) home->openList(index);
        });
        sheet->showOnView(nav->view(), true);
    });
}

void RedEnvelopeViewController::openList(unsigned long index) {
    if (index != 1 && index != 2) return;
    pf::Analytics::shared().event(index == 1 ? "receive_redpaper_list" : "send_redpaper_list");
    std::shared_ptr<pf::ViewController> list;
    if (index == 1) list = std::make_shared<MyReceivedRedEnvelopeViewController>();
    else list = std::make_shared<MySendedRedEnvelopeViewController>();
    if (auto nav = navigationController()) nav->pushViewController(list, true);
}
