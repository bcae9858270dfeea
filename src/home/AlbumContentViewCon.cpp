#include "home/AlbumContentViewCon.h"

#include "platform/controllers/NavigationController.h"

void AlbumContentViewCon::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    view()->backgroundColor = pf::Color::rgb255(220, 220, 220);
    setTitle(kTitle);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void AlbumContentViewCon::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void AlbumContentViewCon::backHome() {
    if (auto nav = navigationController()) nav->popViewController(false);
}
