#include "common_info/PCMPassengerViewController.h"

void PCMPassengerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
