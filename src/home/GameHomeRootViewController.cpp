#include "home/GameHomeRootViewController.h"

void GameHomeRootViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}

void GameHomeRootViewController::requestGameHomeData() { ++reloads_; }
