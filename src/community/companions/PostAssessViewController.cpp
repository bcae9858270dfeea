#include "community/companions/PostAssessViewController.h"

std::shared_ptr<PostAssessViewController> PostAssessViewController::create() {
    return std::make_shared<PostAssessViewController>();
}

void PostAssessViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
