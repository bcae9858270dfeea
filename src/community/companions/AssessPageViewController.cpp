#include "community/companions/AssessPageViewController.h"

std::shared_ptr<AssessPageViewController> AssessPageViewController::create() {
    return std::make_shared<AssessPageViewController>();
}

void AssessPageViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
