#include "messages/BackBarItem.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

std::shared_ptr<pf::BarButtonItem> BackBarItem::popping(const std::shared_ptr<pf::ViewController>& screen) {
    std::weak_ptr<pf::ViewController> weak = screen;
    auto back = pf::Button::create();
    back->setFrame({0, 0, 30, 30});
    back->setImage(pf::Image::named(kImage), pf::ControlState::Normal);
    back->setImage(pf::Image::named(kImage), pf::ControlState::Highlighted);
    back->accessibilityLabel = "返回";
    back->addAction(
        [weak](pf::Control&) {
            auto s = weak.lock();
            if (auto nav = s ? s->navigationController() : nullptr) nav->popViewController(true);
        },
        pf::ControlEvents::TouchUpInside);
    return pf::BarButtonItem::withCustomView(back);
}
