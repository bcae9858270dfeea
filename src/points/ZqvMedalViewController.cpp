#include "points/ZqvMedalViewController.h"

void ZqvMedalViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
