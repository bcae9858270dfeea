#pragma once
// ZQSubmitTrendsViewController: the photo post composer ("发布炫炫"), made with the plain
// initialiser and pushed by the photo feed.
#include "base/BaseViewController.h"

class ZQSubmitTrendsViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "ZQSubmitTrendsViewController"; }
};
