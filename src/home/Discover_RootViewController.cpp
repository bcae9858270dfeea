#include "home/Discover_RootViewController.h"

void Discover_RootViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}

void Discover_RootViewController::requestDiscoverData() { ++reloads_; }
