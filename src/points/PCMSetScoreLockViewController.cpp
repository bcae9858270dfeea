#include "points/PCMSetScoreLockViewController.h"

void PCMSetScoreLockViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
}
