#include "messages/PersonCenterChatViewController.h"

void PersonCenterChatViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
