#include "friends/PCMInviteFriendViewController.h"

void PCMInviteFriendViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
