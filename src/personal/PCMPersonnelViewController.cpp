#include "personal/PCMPersonnelViewController.h"

void PCMPersonnelViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
}
