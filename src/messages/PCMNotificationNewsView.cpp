#include "messages/PCMNotificationNewsView.h"

#include "core/DisplayHelpers.h"
#include "messages/MessengerDefaults.h"
#include "platform/controllers/Screen.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

std::shared_ptr<PCMNotificationNewsView> PCMNotificationNewsView::create(const std::shared_ptr<pf::ViewController>& host) {
    auto popup = std::make_shared<PCMNotificationNewsView>(host);
    popup->build();
    return popup;
}

PCMNotificationNewsView::PCMNotificationNewsView(std::weak_ptr<pf::ViewController> host)
    : pf::View(pf::Screen::main().bounds()), viewController_(std::move(host)) {}

std::vector<std::string> PCMNotificationNewsView::taskTexts() {
    const std::string name = MessengerDefaults::stored(MessengerDefaults::kOneselfNickNameKey);
    return {pf::format("1、完善%s信息奖励50积分", name.empty() ? "小喵" : name.c_str()),
            "2、完善用户自己信息奖励50积分",
            "3、完善乘机人奖励50积分",
            "4、参加一次抽奖奖励50积分",
            "5、玩一次游戏奖励50积分",
            "6、看一个企业信息奖励50积分",
            "7、查询机票奖励50积分",
            "8、查询酒店奖励50积分",
            "9、邀请一个朋友奖励50积分"};
}

void PCMNotificationNewsView::build() {
    const pf::Rect screen = pf::Screen::main().bounds();
    const double W = screen.width(), C = W - 50, r = W / 320;
    const int s = DisplayHelpers::fontStepForScreen();

    maskBtn_ = pf::Button::create();
    maskBtn_->setFrame(screen);
    maskBtn_->backgroundColor = pf::Color::white(100 / 255.0, 0.5);
    addSubview(maskBtn_);

    registerView_ = std::make_shared<pf::View>(pf::Rect{25, 60, C, r * 260 + 110});
    registerView_->backgroundColor = pf::Color::white();
    registerView_->layer().borderWidth = 0.6;
    registerView_->layer().borderColor = pf::Color::white(215 / 255.0);
    registerView_->layer().cornerRadius = 6;
    registerView_->clipsToBounds = true;
    maskBtn_->addSubview(registerView_);

    const pf::Font taskFont = pf::Font::system(14 + s);
    double y = 20;
    for (const auto& text : taskTexts()) {
        const double t = pf::TextMetrics::current().measure(text, taskFont, C - 40).height;
        auto label = std::make_shared<pf::Label>(pf::Rect{20, y, C - 40, t + 5});
        label->numberOfLines = 0;
        label->setFont(taskFont);
        label->setText(text);
        registerView_->addSubview(label);
        y += label->frame().height() + 10;
    }
    auto footer = std::make_shared<pf::Label>(pf::Rect{20, y, C - 40, r * 20});
    footer->setText(kFooter);
    footer->setTextColor(pf::Color::rgb255(240, 60, 70));
    footer->setFont(pf::Font::system(12 + s));
    registerView_->addSubview(footer);

    std::weak_ptr<PCMNotificationNewsView> weak = std::static_pointer_cast<PCMNotificationNewsView>(self());
    auto button = [&](const char* title, const char* image, double top, void (PCMNotificationNewsView::*action)()) {
        auto b = pf::Button::create(pf::ButtonType::System);
        b->setFrame({25, top, C - 50, r * 35});
        b->setBackgroundImage(pf::Image::named(image), pf::ControlState::Normal);
        b->setTitle(title, pf::ControlState::Normal);
        b->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
        b->titleLabel()->setFont(pf::Font::boldSystem(14 + s));
        b->addAction([weak, action](pf::Control&) { if (auto p = weak.lock()) ((*p).*action)(); },
                     pf::ControlEvents::TouchUpInside);
        registerView_->addSubview(b);
        return b;
    };
    auto start = button(kStartTitle, "register_enable", footer->frame().maxY() + 15, &PCMNotificationNewsView::dealTopBtn);
    auto ignore = button(kIgnoreTitle, "register_unenable", start->frame().maxY() + 15, &PCMNotificationNewsView::dealBottomBtn);

    const double height = ignore->frame().maxY() + 15;
    const pf::Rect mask = maskBtn_->frame();
    registerView_->setFrame({mask.midX() - C / 2, mask.midY() - height / 2, C, height});
}

void PCMNotificationNewsView::showInView() {
    auto host = viewController_.lock();
    if (!host) return;
    host->view()->addSubview(self());
}

void PCMNotificationNewsView::closeView() { removeFromSuperview(); }

void PCMNotificationNewsView::dealTopBtn() {
    pf::NotificationCenter::defaultCenter().post(kTaskNotification);
    closeView();
}

void PCMNotificationNewsView::dealBottomBtn() { closeView(); }
