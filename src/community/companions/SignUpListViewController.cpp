#include "community/companions/SignUpListViewController.h"

std::shared_ptr<SignUpListViewController> SignUpListViewController::create() {
    return std::make_shared<SignUpListViewController>();
}

void SignUpListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
