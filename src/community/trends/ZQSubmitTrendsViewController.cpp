#include "community/trends/ZQSubmitTrendsViewController.h"

void ZQSubmitTrendsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle("发布炫炫");
}
