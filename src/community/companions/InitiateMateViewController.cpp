#include "community/companions/InitiateMateViewController.h"

void InitiateMateViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(kTitle);
    view()->accessibilityIdentifier = typeName();
}
