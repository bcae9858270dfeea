#include "hotel/HotelDetailWriteViewController.h"

void HotelDetailWriteViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(kTitle);
    view()->accessibilityIdentifier = typeName();
}
