#include "common_info/PCMAddressViewController.h"

#include "base/Router.h"
#include "base/screens/CommonInfoScreens.h"

void PCMAddressViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    Router::markReturnPoint(*this, Routes::kReturnAddressList);
}
