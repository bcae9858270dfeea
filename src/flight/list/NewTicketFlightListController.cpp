#include "flight/list/NewTicketFlightListController.h"

void NewTicketFlightListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
