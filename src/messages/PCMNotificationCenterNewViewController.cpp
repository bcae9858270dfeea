#include "messages/PCMNotificationCenterNewViewController.h"

void PCMNotificationCenterNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
