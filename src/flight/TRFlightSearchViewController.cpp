#include "flight/TRFlightSearchViewController.h"

void TRFlightSearchViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
