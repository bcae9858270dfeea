#include "community/companions/AddJoinerMessageController.h"

std::shared_ptr<AddJoinerMessageController> AddJoinerMessageController::create() {
    return std::make_shared<AddJoinerMessageController>();
}

void AddJoinerMessageController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
