#include "hotel/HotelMainViewController.h"

#include "base/Router.h"
#include "base/screens/HotelScreens.h"

void HotelMainViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    Router::markReturnPoint(*this, Routes::kReturnHotelSearch);
}
