#include "personal/PCMInfoViewController.h"

void PCMInfoViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
