#include "community/ZQQuestionDetailViewController.h"

void ZQQuestionDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
}
