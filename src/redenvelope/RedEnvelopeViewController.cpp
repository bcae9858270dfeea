#include "redenvelope/RedEnvelopeViewController.h"

void RedEnvelopeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
