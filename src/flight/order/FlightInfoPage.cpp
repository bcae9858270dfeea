#include "flight/order/FlightInfoPage.h"

#include "base/BaseViewController.h"
#include "flight/order/FlightOrderStyle.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/WebView.h"

namespace FlightInfoPage {

void push(pf::ViewController& from, const std::string& title, const std::string& file) {
    auto nav = from.navigationController();
    if (!nav) return;
    const double sw = FlightOrderStyle::screenWidth();
    const double sh = FlightOrderStyle::screenHeight();
    auto page = std::make_shared<BaseViewController>();
    auto root = page->view();
    auto web = std::make_shared<pf::WebView>(pf::Rect{0, 44, sw, sh - 44});
    web->backgroundColor = pf::Color::white();
    web->scalesPageToFit = true;
    const std::string path = pf::Sandbox::bundlePath() + "/" + file + ".html";
    web->loadHTMLString(pf::FileManager::readFile(path).value_or(""), "file://" + pf::Sandbox::bundlePath() + "/");
    root->addSubview(web);
    auto bar = std::make_shared<pf::View>(pf::Rect{0, 0, sw, 64});
    bar->backgroundColor = FlightOrderStyle::kRed;
    auto back = pf::Button::create();
    back->setImage(pf::Image::named("fanhui"), pf::ControlState::Normal);
    back->setFrame({10, 42 - 20, 40, 40});
    back->accessibilityLabel = "返回";
    std::weak_ptr<BaseViewController> weak = page;
    back->addAction(
        [weak](pf::Control&) {
            auto shown = weak.lock();
            auto stack = shown ? shown->navigationController() : nullptr;
            if (!stack) return;
            stack->setNavigationBarHidden(false);
            stack->popViewController(true);
        },
        pf::ControlEvents::TouchUpInside);
    auto label = std::make_shared<pf::Label>(pf::Rect{60, 42 - 15, sw - 120, 30});
    label->setText(title);
    label->setTextColor(pf::Color::white());
    label->setTextAlignment(pf::TextAlignment::Center);
    bar->addSubview(back);
    bar->addSubview(label);
    root->addSubview(bar);
    nav->setNavigationBarHidden(true);
    nav->pushViewController(page, true);
}

}  // namespace FlightInfoPage
