#include "community/ZQCommunityListViewController.h"

void ZQCommunityListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
