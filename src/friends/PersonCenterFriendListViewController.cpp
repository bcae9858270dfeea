#include "friends/PersonCenterFriendListViewController.h"

void PersonCenterFriendListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
