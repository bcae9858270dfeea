#include "points/ZQCoponViewController.h"

void ZQCoponViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
