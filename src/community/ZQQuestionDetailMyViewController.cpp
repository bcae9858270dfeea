#include "community/ZQQuestionDetailMyViewController.h"

void ZQQuestionDetailMyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
