#include "hotel/HotelDetailViewController.h"

void HotelDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
