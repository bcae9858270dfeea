#include "messages/PCMNotificationCenterViewController.h"

void PCMNotificationCenterViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
