#include "community/ZQPartersListViewController.h"

void ZQPartersListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
