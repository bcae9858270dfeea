#include "community/ZQTrendMyViewController.h"

void ZQTrendMyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
