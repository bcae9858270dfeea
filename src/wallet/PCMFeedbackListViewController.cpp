#include "wallet/PCMFeedbackListViewController.h"

void PCMFeedbackListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
