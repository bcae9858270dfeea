#include "points/PCMFreePSWViewController.h"

#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "points/PCMFreeScoreViewController.h"

void PCMFreePSWViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    const double w = pf::Screen::main().bounds().size.width;
    auto change = std::make_shared<pf::Button>(pf::Rect(10, 20, w - 20, 44));
    change->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    change->setTitle(kChangeTitle, pf::ControlState::Normal);
    change->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    change->titleLabel()->setFont(pf::Font::boldSystem(18));
    change->addTarget(sharedSelf(this), &PCMFreePSWViewController::changePassword, pf::ControlEvents::TouchUpInside);
    view()->addSubview(change);
}

void PCMFreePSWViewController::changePassword() {
    if (auto nav = navigationController()) nav->pushViewController(std::make_shared<PCMFreeScoreViewController>(), true);
}
