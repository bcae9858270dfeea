#include "hotel/HotelMainViewController.h"

void HotelMainViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
