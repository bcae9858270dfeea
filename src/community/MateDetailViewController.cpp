#include "community/MateDetailViewController.h"

void MateDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
