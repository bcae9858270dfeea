#include "points/ScoreRecordlViewController.h"

void ScoreRecordlViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
